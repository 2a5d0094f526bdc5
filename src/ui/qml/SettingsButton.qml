// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// The settings button of every tab's app bar: opens the settings page on that tab (as Ctrl+,).
GlassIconButton {
    id: button
    objectName: "settingsButton"
    icon: "settings"
    accessibleName: qsTr("Configuración")
    tooltip: qsTr("Configuración (Ctrl+,)")
    onClicked: AppNavigation.openSettings(button)
}
