// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Clock.h"

namespace {
// Answers the current time from one pinned value while that is valid and from the system clock
// otherwise, so clearing the value restores real time.
QDateTime g_fixed;
}

QDateTime Clock::now() {
    return g_fixed.isValid() ? g_fixed : QDateTime::currentDateTime();
}

void Clock::setForTest(const QDateTime& fixed) {
    g_fixed = fixed;
}

void Clock::advanceForTest(qint64 ms) {
    if (!g_fixed.isValid())
        g_fixed = QDateTime::currentDateTime();
    g_fixed = g_fixed.addMSecs(ms);
}

void Clock::resetForTest() {
    g_fixed = QDateTime();
}
