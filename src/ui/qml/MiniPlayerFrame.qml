// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The floating bar of the mini players, 75 high: a glass bar in an accent glow, a tap on it
// opens the player; inside, the picture, a title with a line under it, play/pause and close.
// It keeps clear of the window's sides and of the element below it.
//   MiniPlayerFrame {
//       openName: qsTr("Abrir reproductor: %1").arg(title); title: ...; detail: ...
//       playing: ...; onOpenRequested: ...; onPlayPauseRequested: ...; onCloseRequested: ...
//       SmartImage { anchors.fill: parent; ... }          // the picture, pictureWidth wide
//   }
// Screen readers see the bar as a button named openName and the two buttons by their icons.
Item {
    id: frame

    property Item blurSource: null
    // What a tap on the bar does, as screen readers read it.
    property string openName: ""
    property alias openObjectName: openArea.objectName
    property string title: ""
    property int titleWeight: Font.Medium
    property string detail: ""
    property alias detailObjectName: detailLabel.objectName
    property bool playing: false
    property real pictureWidth: barHeight
    // The picture's own items, laid out to fill its slot at the bar's left.
    default property alias picture: pictureSlot.data

    readonly property real barHeight: 75
    readonly property real sideMargin: Theme.spaceM
    readonly property real gapBelow: Theme.spaceS

    signal openRequested()
    signal playPauseRequested()
    signal closeRequested()

    implicitHeight: barHeight + gapBelow
    implicitWidth: 400

    // The accent glow.
    Rectangle {
        anchors.fill: glass
        anchors.margins: -4
        radius: 22
        color: "transparent"
        border.width: 4
        border.color: Theme.withAlpha(Theme.accent, 0.3)
    }
    LiquidGlassContainer {
        id: glass
        objectName: "miniPlayerBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: frame.sideMargin
        anchors.rightMargin: frame.sideMargin
        height: frame.barHeight
        blur: 40
        borderRadius: 18
        tintOpacity: 0.9
        blurSource: frame.blurSource

        TapArea {
            id: openArea
            name: frame.openName
            ringRadius: Theme.radiusXl
            onTapped: frame.openRequested()
        }
        RowLayout {
            anchors.fill: parent
            spacing: Theme.spaceM
            Item {
                id: pictureSlot
                Layout.preferredWidth: frame.pictureWidth
                Layout.preferredHeight: frame.barHeight
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                spacing: Theme.spaceXxs
                Label {
                    objectName: "miniTitle"
                    Layout.fillWidth: true
                    text: frame.title
                    textFormat: Text.PlainText
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontItem
                    font.weight: frame.titleWeight
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Label {
                    id: detailLabel
                    text: frame.detail
                    textFormat: Text.PlainText
                    color: Theme.accent
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                }
            }
            GlassIconButton {
                objectName: "playPauseButton"
                iconName: frame.playing ? "pause" : "play_arrow"
                iconSize: 30
                onClicked: frame.playPauseRequested()
            }
            GlassIconButton {
                objectName: "closeButton"
                Layout.rightMargin: Theme.gapSmall
                iconName: "close"
                onClicked: frame.closeRequested()
            }
        }
    }
}
