// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoroTask>
#include <QString>
#include <QUrl>
#include <memory>
#include <optional>

class DesktopNotifier;

// Checks the publisher's news alerts at start and every six hours, and shows the newest one as a
// desktop notification when it has not been shown before (static state, no fields of its own).
// The alerts service answers only with its public token, fetched from the same origin and kept
// in memory until it expires.
class NotificationService {
public:
    static inline const QString lastIdKey = QStringLiteral("last_notification_id");
    static inline const QString languageKey = QStringLiteral("app_language");

    // Connects the desktop notifications and starts the periodic check. Never fails: when no
    // notification service is reachable it writes one console line and start-up goes on.
    static QCoro::Task<void> initialize();

    // An alert's HTML body as one line of plain text: tags dropped, entities decoded, whitespace
    // collapsed.
    static QString plainTextFromHtml(const QString& html);
    // The same for HTML whose script and style elements are already gone: comments and tags
    // dropped, entities decoded, whitespace collapsed.
    static QString plainTextOfShownHtml(const QString& html);

    // The newest alert of an alerts answer, unless its id is lastId. Nothing to show gives nullopt,
    // with the reason in *error when the answer is at fault.
    struct Alert {
        QString id;
        QString title;
        QString body; // plain text
        QString path; // appended to the publisher's site
    };
    static std::optional<Alert> readNewestAlert(const QByteArray& answer, const QString& lastId,
                                                QString* error);
    // Whether a token answer (trimmed) has the shape of a JWT, the only shape ever sent.
    static bool looksLikeToken(const QByteArray& text);
    // A token's "exp" in seconds since 1970; 0 when it states none.
    static qint64 tokenExpiry(const QByteArray& jwt);

    // Title used when an alert has none.
    static QString fallbackTitle();
    // Whether a clicked notification's address may be opened: only pages of the publisher's site.
    static bool isSiteAddress(const QUrl& url);

    // A notification of the program's own (a batch of downloads ended): no click action. Returns
    // the reason when the desktop did not take it, empty on success.
    static QCoro::Task<QString> showMessage(QString title, QString body);

    // Another desktop (or a test) may bring its own notifier; the default is the platform's.
    static void setNotifier(std::unique_ptr<DesktopNotifier> notifier);
    static DesktopNotifier* notifier();

    // The one place to shorten the six-hour period in tests.
    static void setCheckIntervalForTest(int ms);
    // The time limit of the token and alerts requests (30 s).
    static void setRequestLimitForTest(int ms);
    static int checkIntervalMs();
    static bool isPeriodicCheckRunning();
    // Stops the timer and drops the notifier, so a test starts from scratch.
    static void resetForTest();

private:
    friend class TestNotificationService;
    friend class TestFaultMatrix;
    friend class TestBodyCaps;

    static void _startPeriodicCheck();
    static QCoro::Task<void> _checkJWNotifications();
    // Returns the reason when the desktop did not take the notification, empty on success.
    static QCoro::Task<QString> _showNotification(QString title, QString body, QString payload);
    static void _onNotificationClicked(const QString& payload);
};
