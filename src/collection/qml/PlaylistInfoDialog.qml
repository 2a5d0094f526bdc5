// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Brelta.Ui

// Name, number of items and kind of one playlist entry.
LiquidGlassDialog {
    id: dlg

    property string playlistName: ""
    property int itemCount: 0
    property bool isFavorites: false
    // The playlist's kind, worded by the opener.
    property string typeText: ""

    destroyOnClose: true
    // Its name for screen readers and the heading beside its icon.
    title: qsTr("Información")
    accessibleDescription: playlistName

    titleIcon: dlg.isFavorites ? "favorite" : "playlist_play"
    titleIconSize: 24

    Column {
        spacing: Theme.gapLarge
        InfoRowDialog { width: parent.width; label: qsTr("Nombre"); value: dlg.playlistName }
        InfoRowDialog { width: parent.width; label: qsTr("Cantidad de ítems"); value: String(dlg.itemCount) }
        InfoRowDialog { width: parent.width; label: qsTr("Tipo"); value: dlg.typeText }
    }

    actions: [
        DialogButton {
            objectName: "closeButton"
            text: qsTr("Cerrar")
            textColor: Theme.accent
            onClicked: dlg.close()
        }
    ]
}
