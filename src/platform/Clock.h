// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>

// The one source of wall-clock time. Tests pin or advance it so that 30-minute, 6-hour and
// time-stamp rules are checked without waiting.
class Clock {
public:
    static QDateTime now();
    static qint64 nowMs() { return now().toMSecsSinceEpoch(); }

    static void setForTest(const QDateTime& fixed);
    static void advanceForTest(qint64 ms);
    static void resetForTest();
};
