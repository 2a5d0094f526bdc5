// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/QmlRegistration.h"

#include <QCoroQml>

// Lets QCoro register its QML types once per process; a static flag makes repeat calls return
// early.
void registerBreltaTypes() {
    static bool done = false;
    if (done)
        return;
    done = true;
    QCoro::Qml::registerTypes();
}
