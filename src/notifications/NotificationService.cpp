// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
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
#include <QCoroFuture>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QtConcurrent>
#include <limits>

Q_LOGGING_CATEGORY(lcNotifications, "brelta.notifications")

namespace {

constexpr int kSixHoursMs = 21600 * 1000;
// Both alerts requests give up after this, so a server that never answers does not hold a check
// (and its connection) until the next one six hours later.
constexpr int kRequestLimitMs = 30000;
int g_requestLimitMs = kRequestLimitMs;

int g_intervalMs = kSixHoursMs;
QPointer<QTimer> g_timer;

void logCheckError(const QString& reason);

// The alerts service's public token, kept until its "exp" (seconds since 1970; 0: not stated).
QByteArray g_token;
qint64 g_tokenExpiry = 0;

// The token to send, fetched when none is kept, it has expired, or the service refused it.
QCoro::Task<QByteArray> alertsToken(bool refresh) {
    const qint64 now = Clock::nowMs() / 1000;
    // Copies: QCoro's co_return moves from any lvalue it is given, globals included.
    if (!refresh && !g_token.isEmpty() && (g_tokenExpiry == 0 || now < g_tokenExpiry))
        co_return QByteArray(g_token);
    g_token.clear();
    // The token is only ever taken from the alerts host itself: a redirect elsewhere is refused.
    const HttpResponse answer =
        co_await HttpClient::get(QUrl(Origins::alerts() + QStringLiteral("/tokens/jwl-public.jwt")),
                                 g_requestLimitMs, BodyCap::kToken, {}, HttpClient::Redirects::SameOrigin);
    if (answer.overCap) // said already, once
        co_return QByteArray();
    if (!answer.transportOk() || answer.status != 200) {
        logCheckError(QStringLiteral("no alerts token: ") +
                      (answer.transportOk() ? QStringLiteral("status %1").arg(answer.status) : answer.error));
        co_return QByteArray();
    }
    const QByteArray token = answer.body.trimmed();
    if (!NotificationService::looksLikeToken(token)) {
        logCheckError(QStringLiteral("the alerts token is not a JWT"));
        co_return QByteArray();
    }
    g_token = token;
    g_tokenExpiry = NotificationService::tokenExpiry(token);
    co_return token;
}

// The token goes to the alerts host only: a redirect to another host is not followed.
QCoro::Task<HttpResponse> requestAlerts(QUrl url, QByteArray token) {
    return HttpClient::get(std::move(url), g_requestLimitMs, BodyCap::kAlerts,
                           {{QByteArrayLiteral("Authorization"), "Bearer " + token}},
                           HttpClient::Redirects::SameOrigin);
}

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

// What ends a tag's name: anything but an ASCII letter, digit or '_'.
bool isNameChar(QChar c) {
    return c.unicode() < 0x80 && (c.isLetterOrNumber() || c == u'_');
}

bool isAsciiSpace(QChar c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

// The end of the first "</name>" (any case, spaces before '>') at or after from; -1 when none.
qsizetype closingTagEnd(QStringView text, qsizetype from, QLatin1StringView name) {
    const QString opening = QStringLiteral("</") + name;
    for (qsizetype at = text.indexOf(opening, from, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(opening, at + 1, Qt::CaseInsensitive)) {
        qsizetype i = at + opening.size();
        while (i < text.size() && isAsciiSpace(text[i]))
            ++i;
        if (i < text.size() && text[i] == u'>')
            return i + 1;
    }
    return -1;
}

// Each <script ...>...</script> and <style ...>...</style> (names in any case) as one space. One
// pass over the text: once a name has no closing tag further on, none of its later opening tags
// can have one, so it is not looked for again (a search per opening tag would take time in the
// square of the length, minutes for an answer of a few megabytes).
QString withoutHiddenElements(const QString& html) {
    static constexpr QLatin1StringView kNames[] = {QLatin1StringView("script"), QLatin1StringView("style")};
    bool closable[] = {true, true};
    const QStringView text(html);
    QString out;
    qsizetype copied = 0;
    for (qsizetype at = text.indexOf(u'<'); at >= 0; at = text.indexOf(u'<', at + 1)) {
        const QStringView rest = text.sliced(at + 1);
        int which = -1;
        for (int i = 0; i < 2; ++i) {
            if (closable[i] && rest.startsWith(kNames[i], Qt::CaseInsensitive) &&
                (rest.size() == kNames[i].size() || !isNameChar(rest[kNames[i].size()]))) {
                which = i;
                break;
            }
        }
        if (which < 0)
            continue;
        const qsizetype openEnd = text.indexOf(u'>', at);
        if (openEnd < 0)
            break; // no tag ends anywhere after this
        const qsizetype end = closingTagEnd(text, openEnd + 1, kNames[which]);
        if (end < 0) {
            closable[which] = false;
            continue;
        }
        out += text.sliced(copied, at - copied);
        out += u' ';
        copied = end;
        at = end - 1;
    }
    if (copied == 0)
        return html;
    out += text.sliced(copied);
    return out;
}

} // namespace

QString NotificationService::plainTextFromHtml(const QString& html) {
    // What a browser would not show, then the rest.
    return plainTextOfShownHtml(withoutHiddenElements(html));
}

QString NotificationService::plainTextOfShownHtml(const QString& html) {
    // Every comment and tag; a tag ends a word.
    QString text = html;
    static const QRegularExpression comment(QStringLiteral("<!--.*?-->"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    text.replace(comment, QStringLiteral(" ")).replace(tag, QStringLiteral(" "));
    // Entities after the tags, so that "&lt;b&gt;" stays visible text.
    static const QRegularExpression entity(
        QStringLiteral("&(#[0-9]{1,7}|#[xX][0-9A-Fa-f]{1,6}|[A-Za-z][A-Za-z0-9]{1,31});"));
    static const QHash<QString, QString> named{
        {QStringLiteral("amp"), QStringLiteral("&")},    {QStringLiteral("lt"), QStringLiteral("<")},
        {QStringLiteral("gt"), QStringLiteral(">")},     {QStringLiteral("quot"), QStringLiteral("\"")},
        {QStringLiteral("apos"), QStringLiteral("'")},   {QStringLiteral("nbsp"), QStringLiteral(" ")},
        {QStringLiteral("ndash"), QStringLiteral("–")},  {QStringLiteral("mdash"), QStringLiteral("—")},
        {QStringLiteral("hellip"), QStringLiteral("…")}, {QStringLiteral("rsquo"), QStringLiteral("’")},
        {QStringLiteral("lsquo"), QStringLiteral("‘")},  {QStringLiteral("rdquo"), QStringLiteral("”")},
        {QStringLiteral("ldquo"), QStringLiteral("“")},  {QStringLiteral("laquo"), QStringLiteral("«")},
        {QStringLiteral("raquo"), QStringLiteral("»")},  {QStringLiteral("copy"), QStringLiteral("©")},
    };
    QString out;
    out.reserve(text.size());
    qsizetype last = 0;
    for (auto it = entity.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(text).mid(last, m.capturedStart() - last);
        const QString name = m.captured(1);
        QString replacement = m.captured(0); // unknown names stay as written
        if (name.startsWith(u'#')) {
            bool ok = false;
            const uint code = name.startsWith(QStringLiteral("#x"), Qt::CaseInsensitive)
                                  ? name.mid(2).toUInt(&ok, 16)
                                  : name.mid(1).toUInt(&ok, 10);
            if (ok && code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF)) {
                const char32_t c = code;
                replacement = QString::fromUcs4(&c, 1);
            }
        } else if (const auto n = named.constFind(name); n != named.constEnd()) {
            replacement = *n;
        }
        out += replacement;
        last = m.capturedEnd();
    }
    out += QStringView(text).mid(last);
    return out.simplified();
}

std::optional<NotificationService::Alert>
NotificationService::readNewestAlert(const QByteArray& answer, const QString& lastId, QString* error) {
    QJsonParseError parseError{};
    const QJsonDocument doc = QJsonDocument::fromJson(answer, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error = parseError.errorString();
        return std::nullopt;
    }
    if (!doc.isObject()) {
        *error = QStringLiteral("the alerts answer is not a JSON object");
        return std::nullopt;
    }
    const QJsonValue alerts = doc.object().value(QStringLiteral("alerts"));
    if (alerts.isUndefined() || alerts.isNull())
        return std::nullopt;
    if (!alerts.isArray()) {
        *error = QStringLiteral("\"alerts\" is not a list");
        return std::nullopt;
    }
    const QJsonArray list = alerts.toArray();
    if (list.isEmpty())
        return std::nullopt;
    if (!list.first().isObject()) {
        *error = QStringLiteral("an alert is not a JSON object");
        return std::nullopt;
    }
    const QJsonObject alert = list.first().toObject();

    // Older answers name the alert by "id", the service today by "guid".
    QString id = safeString(alert.value(QStringLiteral("id")));
    if (id.isEmpty())
        id = safeString(alert.value(QStringLiteral("guid")));
    if (id.isEmpty() || id == lastId)
        return std::nullopt;

    QString title, body;
    if (!readText(alert, QStringLiteral("title"), fallbackTitle(), title)) {
        *error = QStringLiteral("the alert's \"title\" is not text");
        return std::nullopt;
    }
    if (!readText(alert, QStringLiteral("description"), QString(), body)) {
        *error = QStringLiteral("the alert's \"description\" is not text");
        return std::nullopt;
    }
    if (!alert.contains(QStringLiteral("description")) ||
        alert.value(QStringLiteral("description")).isNull()) {
        QString html;
        if (!readText(alert, QStringLiteral("body"), QString(), html)) {
            *error = QStringLiteral("the alert's \"body\" is not text");
            return std::nullopt;
        }
        body = plainTextFromHtml(html);
    }
    return Alert{id, title, body, safeString(alert.value(QStringLiteral("url")))};
}

// A JWT is three base64url parts; anything else is not sent (it would end up in a header).
bool NotificationService::looksLikeToken(const QByteArray& text) {
    static const QRegularExpression shape(
        QStringLiteral("^[A-Za-z0-9_-]+\\.[A-Za-z0-9_-]+\\.[A-Za-z0-9_-]*$"));
    return text.size() < 16384 && shape.match(QString::fromLatin1(text)).hasMatch();
}

qint64 NotificationService::tokenExpiry(const QByteArray& jwt) {
    const QList<QByteArray> parts = jwt.split('.');
    const auto decoded = QByteArray::fromBase64Encoding(parts.value(1), QByteArray::Base64UrlEncoding);
    if (!decoded)
        return 0;
    const QJsonValue exp = QJsonDocument::fromJson(*decoded).object().value(QStringLiteral("exp"));
    // Cut and clamped to the 64-bit range: a number beyond it is a far future (or past).
    return exp.isDouble() ? safeInt(exp) : 0;
}

QString NotificationService::fallbackTitle() {
    return QCoreApplication::translate("NotificationService", "Nueva notificación de jw.org");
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

void NotificationService::setRequestLimitForTest(int ms) {
    g_requestLimitMs = ms > 0 ? ms : kRequestLimitMs;
}

int NotificationService::checkIntervalMs() {
    return g_intervalMs;
}

bool NotificationService::isPeriodicCheckRunning() {
    return g_timer && g_timer->isActive();
}

void NotificationService::resetForTest() {
    g_token.clear();
    g_tokenExpiry = 0;
    delete g_timer.data();
    dropNotifier();
    g_intervalMs = kSixHoursMs;
    g_requestLimitMs = kRequestLimitMs;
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

    QByteArray token = co_await alertsToken(false);
    if (token.isEmpty())
        co_return;
    HttpResponse response = co_await requestAlerts(url, token);
    if (response.transportOk() && response.status == 401) {
        // Replaced or revoked before its "exp": one fresh token, one more try.
        token = co_await alertsToken(true);
        if (token.isEmpty())
            co_return;
        response = co_await requestAlerts(url, token);
    }
    if (!response.transportOk()) {
        if (!response.overCap) // an answer over its cap has had its console line
            logCheckError(response.error);
        co_return;
    }
    if (response.status != 200)
        co_return;

    // Read on a worker: an answer of a megabyte or two takes a while to decode and clean.
    QString error;
    const auto read = [body = response.body, lastId = prefs->getString(lastIdKey), &error] {
        return readNewestAlert(body, lastId, &error);
    };
    const std::optional<Alert> alert = co_await QtConcurrent::run(read);
    if (!alert) {
        if (!error.isEmpty())
            logCheckError(error);
        co_return;
    }
    const QString payload = Origins::site() + alert->path;

    const QString showError = co_await _showNotification(alert->title, alert->body, payload);
    if (!showError.isEmpty()) {
        logCheckError(showError);
        co_return;
    }
    if (!co_await prefs->setString(lastIdKey, alert->id))
        logCheckError(QStringLiteral("could not store \"last_notification_id\""));
}

QCoro::Task<QString> NotificationService::_showNotification(QString title, QString body, QString payload) {
    DesktopNotifier* n = notifierSlot().get();
    if (!n)
        co_return QStringLiteral("desktop notifications are not initialized");
    const qint64 id = Clock::nowMs() / 1000;
    co_return co_await n->show(id, title, body, payload);
}

QCoro::Task<QString> NotificationService::showMessage(QString title, QString body) {
    co_return co_await _showNotification(std::move(title), std::move(body), QString());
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
