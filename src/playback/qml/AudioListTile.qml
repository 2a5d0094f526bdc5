// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import BreltaCore
import Brelta.Ui

// An audio row: cover, title, length with download state, and the three buttons. Tap plays the
// item (with its list as the queue) and opens the audio page.
//   AudioListTile { width: parent.width; media: item; mediaList: items; sourceName: "Cánticos" }
MediaSwipeTile {
    id: tile
    property var sourceName: null
    isVideo: false
    swipeConfirmTitle: qsTr("¿Borrar?")
    swipeConfirmText: qsTr("Se borrará el archivo.")

    onClicked: MediaActions.playAudioFrom(tile, media, mediaList, sourceName)

    contentItem: RowLayout {
        spacing: Theme.spaceM
        SmartImage {
            Layout.preferredWidth: 56
            Layout.preferredHeight: 56
            address: tile.imageUrl
            fit: "cover"
            borderRadius: Theme.radiusS
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: Theme.spaceXs
            Label {
                Layout.fillWidth: true
                text: tile.title
                textFormat: Text.PlainText
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontItem
                font.weight: Font.Medium
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceS
                // As wide as its text, narrower (elided) only when the row is short of room.
                // Whole pixels: the layout rounds widths down, and a text a fraction too narrow
                // is elided.
                Label {
                    Layout.fillWidth: true
                    Layout.preferredWidth: Math.ceil(implicitWidth)
                    Layout.maximumWidth: Math.ceil(implicitWidth)
                    text: tile.detailText
                    textFormat: Text.PlainText
                    color: Theme.secondaryText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontDetail
                    elide: Text.ElideRight
                }
                MaterialIcon {
                    visible: tile.downloaded
                    name: "download_done"
                    color: Theme.accent
                    size: 16
                }
                ProgressRing {
                    visible: !tile.downloaded && tile.downloading
                    size: 14
                    lineWidth: 2
                    value: tile.downloadFraction
                }
                Item { Layout.fillWidth: true }
            }
        }
        TileButtons {
            Layout.alignment: Qt.AlignVCenter
            favorite: tile.favorite
            downloaded: tile.downloaded
            downloading: tile.downloading
            downloadFraction: tile.downloadFraction
            onFavoritePressed: tile.pressFavorite()
            onDownloadPressed: tile.pressDownload()
            onMorePressed: (at) => tile.pressMore(at)
        }
    }
}
