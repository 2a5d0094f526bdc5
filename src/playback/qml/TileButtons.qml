// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Brelta.Ui

// The favourite, download and "Más opciones" buttons of a media tile. The tile gives its state
// and answers the presses.
//   TileButtons { favorite: tile.favorite; ...; onFavoritePressed: tile.pressFavorite() }
Row {
    id: buttons
    required property bool favorite
    required property bool downloaded
    required property bool downloading
    required property real downloadFraction
    signal favoritePressed()
    signal downloadPressed()
    // at: the button, for the menu to open beside it.
    signal morePressed(Item at)
    spacing: 0

    GlassIconButton {
        objectName: "favoriteButton"
        anchors.verticalCenter: parent.verticalCenter
        iconName: buttons.favorite ? "favorite" : "favorite_border"
        iconColor: buttons.favorite ? Theme.accent : Theme.text
        // One name whatever the state: readers say checked or not, and its change.
        toggle: true
        on: buttons.favorite
        tooltip: buttons.favorite ? qsTr("Quitar de favoritos") : qsTr("Agregar a favoritos")
        accessibleName: qsTr("Favorito")
        onClicked: buttons.favoritePressed()
    }
    GlassIconButton {
        objectName: "downloadButton"
        anchors.verticalCenter: parent.verticalCenter
        iconName: buttons.downloaded ? "download_done" : buttons.downloading ? "" : "download"
        iconColor: buttons.downloaded ? Theme.accent : Theme.text
        tooltip: buttons.downloaded ? qsTr("Borrar descarga") : qsTr("Descargar")
        // While it downloads, the name says how far it is.
        accessibleName: buttons.downloading && !buttons.downloaded
                        ? qsTr("Descargando %1 %").arg(Math.round(buttons.downloadFraction * 100))
                        : tooltip
        onClicked: buttons.downloadPressed()
        ProgressRing {
            anchors.centerIn: parent
            visible: buttons.downloading && !buttons.downloaded
            size: 22
            value: buttons.downloadFraction
        }
    }
    GlassIconButton {
        id: moreButton
        objectName: "moreButton"
        anchors.verticalCenter: parent.verticalCenter
        iconName: "more_vert"
        tooltip: qsTr("Más opciones")
        onClicked: buttons.morePressed(moreButton)
    }
}
