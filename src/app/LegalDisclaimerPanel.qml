// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Brelta.Ui

// The glass panel of the first-start disclaimer, which the dialog loads only while it is shown.
// The dialog fills it and reads its buttons and answers here.
LiquidGlassContainer {
    property Item acceptButton: null
    property Item quitButton: null
    property Item termsButton: null
    signal acceptRequested()
    signal quitRequested()
    signal termsRequested()
}
