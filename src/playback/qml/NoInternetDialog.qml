// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Brelta.Ui

// "Sin Conexión": the item is not downloaded and there is no connection.
LiquidGlassDialog {
    id: dlg
    // Its name for screen readers and the heading beside its icon.
    title: qsTr("Sin Conexión")
    titleIcon: "wifi_off"
    titleIconColor: Theme.warning
    text: qsTr("No tienes conexión a internet y este contenido no está descargado.\n\nDescárgalo primero para verlo sin conexión.")
    actions: [
        DialogButton {
            objectName: "okButton"
            text: qsTr("Entendido")
            filled: true
            fillColor: Theme.accent
            onClicked: dlg.close()
        }
    ]
}
