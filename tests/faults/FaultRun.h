// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the fault tests share: a notifier that records what it is asked to show, and the state each
// case starts from (a clean store, the services' time limits, the alerts from the sample server).
#include "catalog/JwApiService.h"
#include "notifications/NotificationService.h"
#include "offline/OfflineFixture.h"
#include "offline/OfflineLimits.h"
#include "platform/DesktopNotifier.h"
#include "settings/AppData.h"

#include <QStringList>

#include <memory>

// Records what it is asked to show; the real desktop notifications have their own D-Bus tests.
class RecordingNotifier : public DesktopNotifier {
public:
    explicit RecordingNotifier(QStringList* shown) : m_shown(shown) {}
    QCoro::Task<QString> initialize(ClickHandler) override { co_return QString(); }
    QCoro::Task<QString> show(qint64, QString title, QString, QString) override {
        m_shown->append(title);
        co_return QString();
    }

private:
    QStringList* m_shown;
};

// Before each case: serviceLimitMs for the catalogue and the alerts, offlineLimitMs for the
// store's fetches, downloads and pictures; what is shown goes to shown.
inline void startFaultCase(OfflineFixture& fx, QStringList* shown, int serviceLimitMs, int offlineLimitMs) {
    fx.reset();
    fx.freshStamp();
    shown->clear();
    JwApiService::setTimeoutMsForTest(serviceLimitMs);
    OfflineLimits& l = OfflineLimits::current();
    l.fetchTimeoutMs = offlineLimitMs;
    l.downloadTimeoutMs = offlineLimitMs;
    l.imageTimeoutMs = offlineLimitMs;
    AppData::resetLanguagesForTest();
    NotificationService::resetForTest();
    NotificationService::setRequestLimitForTest(serviceLimitMs);
    NotificationService::setNotifier(std::make_unique<RecordingNotifier>(shown));
    qputenv("BRELTA_ALERTS_ORIGIN", fx.server->origin().toUtf8());
}
