// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "offline/OfflineLimits.h"

OfflineLimits& OfflineLimits::current() {
    static OfflineLimits limits;
    return limits;
}

void OfflineLimits::resetForTest() {
    current() = OfflineLimits{};
}
