// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/DesktopNotifier.h"

#include <QHash>
#include <QObject>

// Desktop notifications through the freedesktop notification service on the session D-Bus
// (org.freedesktop.Notifications). A click arrives as the "default" action of the notification.
class FreedesktopNotifier : public QObject, public DesktopNotifier {
    Q_OBJECT
public:
    static inline const QString serviceName = QStringLiteral("org.freedesktop.Notifications");
    static inline const QString objectPath = QStringLiteral("/org/freedesktop/Notifications");
    static inline const QString interfaceName = QStringLiteral("org.freedesktop.Notifications");

    explicit FreedesktopNotifier(QObject* parent = nullptr);
    ~FreedesktopNotifier() override;

    QCoro::Task<QString> initialize(ClickHandler onClick) override;
    QCoro::Task<QString> show(qint64 id, QString title, QString body, QString payload) override;

    // Notifications shown and not yet closed (their payloads are kept until then).
    int pendingCount() const { return int(m_payloads.size()); }

    // A text as the notification service's markup shows it literally: "&", "<" and ">" escaped.
    static QString escapeMarkup(const QString& text);
    // Whether the service reads markup (its "body-markup" capability, assumed when it does not
    // say): the title and body are then sent escaped, else as they are.
    bool sendsEscaped() const { return m_escape; }

private slots:
    void onActionInvoked(uint id, const QString& actionKey);
    void onNotificationClosed(uint id, uint reason);

private:
    ClickHandler m_onClick;
    QHash<uint, QString> m_payloads;
    bool m_connected = false;
    bool m_escape = true;
};
