// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An answer of the alerts service (the current shape and the older one), as the periodic check
// reads it before showing the newest alert.
#include "FuzzSupport.h"
#include "FuzzTargets.h"

#include "notifications/NotificationService.h"

namespace fuzz::alerts_answer {
int fuzzOne(const uint8_t* data, size_t size) {
    const QByteArray answer = bytes(data, size);
    exploreJson(answer);
    QString error;
    const auto alert = NotificationService::readNewestAlert(answer, QString(), &error);
    FUZZ_CHECK(!alert || error.isEmpty());
    if (!alert)
        return 0;
    FUZZ_CHECK(!alert->id.isEmpty());
    // The same alert once shown is not shown again.
    QString again;
    FUZZ_CHECK(!NotificationService::readNewestAlert(answer, alert->id, &again));
    FUZZ_CHECK(again.isEmpty());
    (void)NotificationService::isSiteAddress(QUrl(QStringLiteral("https://www.jw.org") + alert->path));
    return 0;
}
} // namespace fuzz::alerts_answer
