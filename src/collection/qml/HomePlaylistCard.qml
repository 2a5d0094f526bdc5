// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import BreltaCore
import Brelta.Ui
import "CollectionLogic.js" as CL

// A playlist card of the Home tab: artwork on top, name and item count below. In the strip it is
// 160 wide; in the grid it fills its cell. Edit mode turns taps and long presses off.
Item {
    id: card

    property var entry: ({})
    property bool inGrid: false
    property bool editMode: false
    readonly property string identityKey: CL.identityKey(entry)
    readonly property bool isFavorites: CL.isFavorites(entry)
    readonly property string countText: CL.countText(CL.entryItems(entry).length)
    readonly property string artwork: CollectionActions.playlistArtwork(entry)

    implicitWidth: 160
    implicitHeight: 180

    function tap(): bool {
        if (editMode)
            return false
        CollectionActions.openPlaylist(card, entry)
        return true
    }
    // at: a point of the window or "pointer" to open the menu there, else at the card.
    function longPress(at: var): bool {
        if (editMode)
            return false
        CollectionActions.showPlaylistContextMenu(card, entry, false, at)
        return true
    }

    Rectangle {
        id: box
        anchors.fill: parent
        radius: Theme.radiusCard
        color: Theme.surface
        border.width: 0.5
        border.color: Theme.white10
        clip: true

        Item {
            id: upper
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: lower.top
            SmartImage {
                anchors.fill: parent
                address: card.artwork
                fit: "contain"
            }
            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    GradientStop { position: 0.5; color: "transparent" }
                    GradientStop { position: 1.0; color: Theme.black60 }
                }
            }
            Rectangle {
                visible: card.isFavorites
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: Theme.spaceS
                width: 26
                height: 26
                radius: 13
                color: Theme.accent
                MaterialIcon {
                    anchors.centerIn: parent
                    name: "favorite"
                    color: Theme.text
                    size: 15
                }
            }
        }
        Column {
            id: lower
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            padding: Theme.gapMedium
            spacing: Theme.spaceXxs
            Label {
                width: parent.width - 20
                text: CL.entryName(card.entry)
                textFormat: Text.PlainText
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Label {
                text: card.countText
                textFormat: Text.PlainText
                color: Theme.secondaryText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
            }
        }
    }

    TapArea {
        objectName: "cardTapArea"
        enabled: !card.editMode
        name: CL.entryName(card.entry)
        description: card.countText
        onTapped: card.tap()
        onHeld: (at) => card.longPress(at)
    }
}
