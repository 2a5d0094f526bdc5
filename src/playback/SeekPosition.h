// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <algorithm>
#include <cmath>

// A seek target from QML, where positions are numbers: whole milliseconds, never before the start;
// a value that is not a number seeks to the start, one past any real length to far ahead (the
// seek then ends the item, as a target past the end does).
inline qint64 seekPositionMs(double requestedMs) {
    if (std::isnan(requestedMs) || requestedMs <= 0)
        return 0;
    constexpr double farAhead = 1e15; // about 31,000 years
    return qint64(std::min(requestedMs, farAhead));
}
