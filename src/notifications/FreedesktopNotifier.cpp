// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notifications/FreedesktopNotifier.h"

#include <QCoroDBusPendingCall>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QVariantMap>

namespace {
QDBusMessage methodCall(const QString& method) {
    return QDBusMessage::createMethodCall(FreedesktopNotifier::serviceName, FreedesktopNotifier::objectPath,
                                          FreedesktopNotifier::interfaceName, method);
}

QString appName() {
    return QStringLiteral("Brelta");
}
} // namespace

FreedesktopNotifier::FreedesktopNotifier(QObject* parent) : QObject(parent) {}

FreedesktopNotifier::~FreedesktopNotifier() {
    if (!m_connected)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.disconnect(serviceName, objectPath, interfaceName, QStringLiteral("ActionInvoked"), this,
                   SLOT(onActionInvoked(uint, QString)));
    bus.disconnect(serviceName, objectPath, interfaceName, QStringLiteral("NotificationClosed"), this,
                   SLOT(onNotificationClosed(uint, uint)));
}

QCoro::Task<QString> FreedesktopNotifier::initialize(ClickHandler onClick) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        const QString reason = bus.lastError().message();
        co_return reason.isEmpty() ? QStringLiteral("no session bus") : reason;
    }
    // Asking for the server's identity starts an activatable service, and fails when there is none.
    // Start-up waits for this answer, so a hung service must not hold the window back for D-Bus's
    // default 25 seconds.
    constexpr int kServerInfoTimeoutMs = 3000;
    const QDBusMessage reply =
        co_await bus.asyncCall(methodCall(QStringLiteral("GetServerInformation")), kServerInfoTimeoutMs);
    if (reply.type() == QDBusMessage::ErrorMessage)
        co_return reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage();

    // A service with "body-markup" reads the body (and some the title too) as markup: a decoded
    // "&lt;a href=...&gt;" in an alert would become a live link there. One without it shows text
    // as it is, and would show the escapes too. A service that does not answer is taken to read
    // markup: the safe side.
    const QDBusMessage capabilities =
        co_await bus.asyncCall(methodCall(QStringLiteral("GetCapabilities")), kServerInfoTimeoutMs);
    m_escape = capabilities.type() != QDBusMessage::ReplyMessage || capabilities.arguments().isEmpty() ||
               capabilities.arguments().constFirst().toStringList().contains(QLatin1String("body-markup"));

    m_onClick = std::move(onClick);
    if (!m_connected) {
        const bool actions =
            bus.connect(serviceName, objectPath, interfaceName, QStringLiteral("ActionInvoked"), this,
                        SLOT(onActionInvoked(uint, QString)));
        const bool closed =
            bus.connect(serviceName, objectPath, interfaceName, QStringLiteral("NotificationClosed"), this,
                        SLOT(onNotificationClosed(uint, uint)));
        if (!actions || !closed)
            co_return QStringLiteral("cannot listen to the notification service: ") +
                bus.lastError().message();
        m_connected = true;
    }
    co_return QString();
}

QCoro::Task<QString> FreedesktopNotifier::show(qint64 id, QString title, QString body, QString payload) {
    // The service numbers its notifications itself; ours is not used as "replaces_id", which would
    // replace whatever notification the service happens to know under that number.
    Q_UNUSED(id);
    QDBusMessage call = methodCall(QStringLiteral("Notify"));
    // The "default" action is what a click on the notification's body invokes.
    const QStringList actions =
        payload.isEmpty() ? QStringList{} : QStringList{QStringLiteral("default"), QStringLiteral("Abrir")};
    // The alert's texts come from outside: shown as text, never read as markup.
    const QString summary = m_escape ? escapeMarkup(title) : title;
    const QString text = m_escape ? escapeMarkup(body) : body;
    call << appName() << uint(0) << QString() << summary << text << actions << QVariantMap() << int(-1);
    const QDBusMessage reply = co_await QDBusConnection::sessionBus().asyncCall(call);
    if (reply.type() == QDBusMessage::ErrorMessage)
        co_return reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage();
    const QList<QVariant> args = reply.arguments();
    if (args.isEmpty())
        co_return QStringLiteral("the notification service gave no id");
    if (!payload.isEmpty())
        m_payloads.insert(args.first().toUInt(), payload);
    co_return QString();
}

QString FreedesktopNotifier::escapeMarkup(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'&')
            out += QLatin1String("&amp;");
        else if (c == u'<')
            out += QLatin1String("&lt;");
        else if (c == u'>')
            out += QLatin1String("&gt;");
        else
            out += c;
    }
    return out;
}

void FreedesktopNotifier::onActionInvoked(uint id, const QString& actionKey) {
    if (actionKey != QLatin1String("default"))
        return;
    const auto it = m_payloads.constFind(id);
    if (it == m_payloads.constEnd())
        return; // another program's notification
    // A copy, because the handler may change m_payloads, which would invalidate the iterator.
    const QString payload = it.value();
    if (m_onClick)
        m_onClick(payload);
}

void FreedesktopNotifier::onNotificationClosed(uint id, uint reason) {
    Q_UNUSED(reason);
    // Keeps the map from growing with every notification shown; removing an id that was not stored
    // does nothing.
    m_payloads.remove(id);
}
