#include "notifications/NotificationService.h"

#include "catalog/CatalogJson.h"
#include "platform/Clock.h"
#include "platform/DesktopNotifier.h"
#include "platform/HttpClient.h"
#include "platform/Origins.h"
#include "platform/UrlOpener.h"
#include "settings/PreferencesStore.h"

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
#include "notifications/FreedesktopNotifier.h"
#endif

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>
#include <limits>

Q_LOGGING_CATEGORY(lcNotifications, "brelta.notifications")

namespace {

constexpr int kSixHoursMs = 21600 * 1000;
// The alerts request has no limit of its own beyond the platform's.
constexpr int kNoRequestLimitMs = std::numeric_limits<int>::max();

int g_intervalMs = kSixHoursMs;
QPointer<QTimer> g_timer;

std::unique_ptr<DesktopNotifier>& notifierSlot() {
    static std::unique_ptr<DesktopNotifier> n;
    return n;
}

void dropNotifier() {
    notifierSlot().reset();
}

std::unique_ptr<DesktopNotifier> platformNotifier() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return std::make_unique<FreedesktopNotifier>();
#else
    return nullptr;
#endif
}

void logCheckError(const QString& reason) {
    qCDebug(lcNotifications).noquote() << QStringLiteral("Error checking JW notifications: ") + reason;
}

// An optional text member: absent or null gives the fallback; any other non-text value is an error.
bool readText(const QJsonObject& o, const QString& key, const QString& fallback, QString& out) {
    const QJsonValue v = o.value(key);
    if (v.isUndefined() || v.isNull()) {
        out = fallback;
        return true;
    }
    if (!v.isString())
        return false;
    out = v.toString();
    return true;
}

} // namespace

QString NotificationService::fallbackTitle() {
    return QStringLiteral("Nueva notificación de jw.org");
}

bool NotificationService::isSiteAddress(const QUrl& url) {
    const QUrl site(Origins::site());
    return url.isValid() && !url.host().isEmpty() && url.scheme() == site.scheme() &&
           url.host() == site.host() && url.port() == site.port();
}

void NotificationService::setNotifier(std::unique_ptr<DesktopNotifier> notifier) {
    notifierSlot() = std::move(notifier);
}

DesktopNotifier* NotificationService::notifier() {
    return notifierSlot().get();
}

void NotificationService::setCheckIntervalForTest(int ms) {
    g_intervalMs = ms > 0 ? ms : kSixHoursMs;
}

int NotificationService::checkIntervalMs() {
    return g_intervalMs;
}

bool NotificationService::isPeriodicCheckRunning() {
    return g_timer && g_timer->isActive();
}

void NotificationService::resetForTest() {
    delete g_timer.data();
    dropNotifier();
    g_intervalMs = kSixHoursMs;
}

QCoro::Task<void> NotificationService::initialize() {
    if (!notifierSlot()) {
        notifierSlot() = platformNotifier();
        // The notifier talks to the session bus, which closes with the application.
        static bool cleanupAdded = false;
        if (!cleanupAdded) {
            qAddPostRoutine(dropNotifier);
            cleanupAdded = true;
        }
    }
    if (!notifierSlot()) {
        qCDebug(lcNotifications).noquote()
            << QStringLiteral("Error initializing notifications: no desktop notifications on this system");
        co_return;
    }
    const QString error = co_await notifierSlot()->initialize(&NotificationService::_onNotificationClicked);
    if (!error.isEmpty()) {
        qCDebug(lcNotifications).noquote() << QStringLiteral("Error initializing notifications: ") + error;
        co_return;
    }
    _startPeriodicCheck();
}

void NotificationService::_startPeriodicCheck() {
    if (!g_timer) {
        g_timer = new QTimer(QCoreApplication::instance());
        QObject::connect(g_timer, &QTimer::timeout, [] { _checkJWNotifications(); });
    }
    g_timer->start(g_intervalMs);
    _checkJWNotifications(); // not waited for
}

QCoro::Task<void> NotificationService::_checkJWNotifications() {
    PreferencesStore* prefs = PreferencesStore::open();
    const QString language = prefs->getString(languageKey, QStringLiteral("S"));
    const QUrl url(Origins::alerts() + QStringLiteral("/apis/alerts/list?type=news&lang=") +
                   QString::fromLatin1(QUrl::toPercentEncoding(language)) + QStringLiteral("&limit=5"));

    const HttpResponse response = co_await HttpClient::get(url, kNoRequestLimitMs);
    if (!response.transportOk()) {
        logCheckError(response.error);
        co_return;
    }
    if (response.status != 200)
        co_return;

    QJsonParseError parseError{};
    const QJsonDocument doc = QJsonDocument::fromJson(response.body, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        logCheckError(parseError.errorString());
        co_return;
    }
    if (!doc.isObject()) {
        logCheckError(QStringLiteral("the alerts answer is not a JSON object"));
        co_return;
    }
    const QJsonValue alerts = doc.object().value(QStringLiteral("alerts"));
    if (alerts.isUndefined() || alerts.isNull())
        co_return;
    if (!alerts.isArray()) {
        logCheckError(QStringLiteral("\"alerts\" is not a list"));
        co_return;
    }
    const QJsonArray list = alerts.toArray();
    if (list.isEmpty())
        co_return;
    if (!list.first().isObject()) {
        logCheckError(QStringLiteral("an alert is not a JSON object"));
        co_return;
    }
    const QJsonObject alert = list.first().toObject();

    const QString lastId = prefs->getString(lastIdKey);
    const QString id = safeString(alert.value(QStringLiteral("id")));
    if (id.isEmpty() || id == lastId)
        co_return;

    QString title, body;
    if (!readText(alert, QStringLiteral("title"), fallbackTitle(), title)) {
        logCheckError(QStringLiteral("the alert's \"title\" is not text"));
        co_return;
    }
    if (!readText(alert, QStringLiteral("description"), QString(), body)) {
        logCheckError(QStringLiteral("the alert's \"description\" is not text"));
        co_return;
    }
    const QString payload = Origins::site() + safeString(alert.value(QStringLiteral("url")));

    const QString showError = co_await _showNotification(title, body, payload);
    if (!showError.isEmpty()) {
        logCheckError(showError);
        co_return;
    }
    if (!co_await prefs->setString(lastIdKey, id))
        logCheckError(QStringLiteral("could not store \"last_notification_id\""));
}

QCoro::Task<QString> NotificationService::_showNotification(QString title, QString body, QString payload) {
    DesktopNotifier* n = notifierSlot().get();
    if (!n)
        co_return QStringLiteral("desktop notifications are not initialized");
    const qint64 id = Clock::nowMs() / 1000;
    co_return co_await n->show(id, title, body, payload);
}

void NotificationService::_onNotificationClicked(const QString& payload) {
    if (payload.isEmpty())
        return;
    const QUrl url(payload);
    // The alert's path is appended to the site's origin; a path that moves the address to another
    // host ("@other.host/...", ".other.host/...") opens nothing.
    if (!isSiteAddress(url)) {
        qCDebug(lcNotifications).noquote() << QStringLiteral("Notification address not opened: ") + payload;
        return;
    }
    UrlOpener::open(url);
}
