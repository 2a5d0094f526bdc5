import QtQuick
import QtQuick.Controls
import Brelta.Ui

// The favourite, download and "Más opciones" buttons of a media tile.
Row {
    id: buttons
    required property var tile
    spacing: 0

    GlassIconButton {
        objectName: "favoriteButton"
        anchors.verticalCenter: parent.verticalCenter
        iconName: buttons.tile.favorite ? "favorite" : "favorite_border"
        iconColor: buttons.tile.favorite ? Theme.accent : Theme.text
        // One name whatever the state: readers say checked or not, and its change.
        toggle: true
        on: buttons.tile.favorite === true
        tooltip: buttons.tile.favorite ? qsTr("Quitar de favoritos") : qsTr("Agregar a favoritos")
        accessibleName: qsTr("Favorito")
        onClicked: buttons.tile.pressFavorite()
    }
    GlassIconButton {
        objectName: "downloadButton"
        anchors.verticalCenter: parent.verticalCenter
        iconName: buttons.tile.downloaded ? "download_done" : buttons.tile.downloading ? "" : "download"
        iconColor: buttons.tile.downloaded ? Theme.accent : Theme.text
        tooltip: buttons.tile.downloaded ? qsTr("Borrar descarga") : qsTr("Descargar")
        // While it downloads, the name says how far it is.
        accessibleName: buttons.tile.downloading && !buttons.tile.downloaded
                        ? qsTr("Descargando %1 %").arg(Math.round(buttons.tile.downloadFraction * 100))
                        : tooltip
        onClicked: buttons.tile.pressDownload()
        ProgressRing {
            anchors.centerIn: parent
            visible: buttons.tile.downloading && !buttons.tile.downloaded
            size: 22
            value: buttons.tile.downloadFraction
        }
    }
    GlassIconButton {
        id: moreButton
        objectName: "moreButton"
        anchors.verticalCenter: parent.verticalCenter
        iconName: "more_vert"
        tooltip: qsTr("Más opciones")
        onClicked: buttons.tile.pressMore(moreButton)
    }
}
