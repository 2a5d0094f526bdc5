// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import BreltaCore
import Brelta.Ui

// A video row: thumbnail with watched mark and download veil, title, viewing bar, length, and
// the favourite / download / "Más opciones" buttons. Tap opens the video page.
//   VideoListTile { width: parent.width; media: item; mediaList: items }
MediaSwipeTile {
    id: tile
    isVideo: true

    readonly property bool watched: itemState.watched
    readonly property real viewedFraction: itemState.viewedFraction

    onClicked: MediaActions.openVideo(tile, media, mediaList)

    contentItem: RowLayout {
        spacing: Theme.spaceM

        Rectangle {
            // 160 x 90; smaller in narrow columns so the title keeps its room.
            Layout.preferredWidth: tile.width < 480 ? 112 : 160
            Layout.preferredHeight: Layout.preferredWidth * 9 / 16
            radius: Theme.radiusThumb
            color: Theme.picture
            clip: true
            SmartImage {
                anchors.fill: parent
                address: tile.imageUrl
                fit: "cover"
                borderRadius: Theme.radiusThumb
            }
            Rectangle {
                anchors.centerIn: parent
                width: 36
                height: 36
                radius: 18
                color: Theme.black55
                border.width: 1
                border.color: Theme.white60
                MaterialIcon { anchors.centerIn: parent; name: "play_arrow"; size: 24 }
            }
            MaterialIcon {
                objectName: "watchedMark"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: Theme.spaceXs
                visible: tile.watched
                name: "check_circle"
                color: Theme.accent
                size: 20
            }
            Rectangle {
                anchors.fill: parent
                radius: Theme.radiusThumb
                visible: tile.downloading
                color: Theme.black60
                ProgressRing {
                    anchors.centerIn: parent
                    size: 36
                    lineWidth: 3
                    value: tile.downloadFraction
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: Theme.gapSmall
            Label {
                Layout.fillWidth: true
                text: tile.title
                textFormat: Text.PlainText
                color: tile.watched ? Theme.secondaryText : Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontItem
                font.weight: Font.Medium
                maximumLineCount: 2
                wrapMode: Text.Wrap
                elide: Text.ElideRight
            }
            Rectangle {
                objectName: "viewingBar"
                Layout.fillWidth: true
                Layout.preferredHeight: 3
                visible: tile.viewedFraction > 0
                radius: 1.5
                color: Theme.white15
                Rectangle {
                    width: parent.width * Math.max(0, Math.min(1, tile.viewedFraction))
                    height: parent.height
                    radius: 1.5
                    color: Theme.accent
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Label {
                    Layout.fillWidth: true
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
                    size: 18
                }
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
