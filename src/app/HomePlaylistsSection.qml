// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import BreltaCore
import Brelta.Ui
import Brelta.Collection
import "HomeLogic.js" as HL

// The pinned playlists and categories of Home: a grid in a wide window (does not scroll by
// itself), else a horizontal strip 180 high that reorders by dragging while in edit mode.
Item {
    id: section
    property var entries: []
    property bool editMode: false
    property bool grid: false
    readonly property int columns: HL.playlistGridColumns(Window.window ? Window.width : width)
    readonly property real cellWidth: (width - 32 - (columns - 1) * 15) / columns
    readonly property alias strip: strip
    // How many cards show (the grid's or the strip's, whichever holds the entries).
    readonly property int _count: grid ? gridCards.count : strip.count

    height: _count === 0 ? 0 : (grid ? gridBox.height : 180)
    visible: _count > 0

    // The cards are components of their own: they read their size and the edit mode from the
    // section that holds their grid or strip.
    Grid {
        id: gridBox
        visible: section.grid
        x: 16
        columns: section.columns
        spacing: 15
        Repeater {
            id: gridCards
            model: section.grid ? section.entries : []
            delegate: HomeCollectionCard {
                required property var modelData
                readonly property HomePlaylistsSection owner: (parent ? parent.parent : null) as HomePlaylistsSection
                width: owner ? owner.cellWidth : 0
                height: owner ? owner.cellWidth * 0.85 : 0
                entry: modelData
                inGrid: true
                editMode: owner ? owner.editMode : false
            }
        }
    }

    ListView {
        id: strip
        objectName: "playlistStrip"
        visible: !section.grid
        // Arrow keys, Home and End move the focus between its cells (UiHelpers.moveInView).
        keyNavigationEnabled: false
        Keys.onPressed: (event) => UiHelpers.moveInView(strip, event)
        anchors.fill: parent
        orientation: ListView.Horizontal
        leftMargin: Theme.spaceL
        rightMargin: 1
        cacheBuffer: 300
        clip: true
        model: section.grid ? [] : section.entries
        delegate: Item {
            id: cell
            required property var modelData
            required property int index
            readonly property string identityKey: card.identityKey
            readonly property ListView cardStrip: ListView.view as ListView
            readonly property HomePlaylistsSection owner: (cardStrip ? cardStrip.parent : null) as HomePlaylistsSection
            readonly property bool editMode: owner ? owner.editMode : false
            width: 175
            height: 180
            Item {
                id: body
                width: 160
                height: 180
                HomeCollectionCard {
                    id: card
                    anchors.fill: parent
                    entry: cell.modelData
                    inGrid: false
                    editMode: cell.editMode
                }
                Rectangle {
                    visible: cell.editMode
                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.margins: Theme.gapSmall
                    width: 30
                    height: 30
                    radius: 15
                    color: Theme.black60
                    MaterialIcon { anchors.centerIn: parent; name: "drag_indicator"; size: 18 }
                }
                ReorderHandle {
                    objectName: "dragHandle"
                    anchors.fill: parent
                    visible: cell.editMode
                    enabled: cell.editMode
                    horizontal: true
                    rowItem: body
                    index: cell.index
                    count: cell.cardStrip ? cell.cardStrip.count : 0
                    step: 175
                    onDropped: function(oldIndex, newIndex) { PlaylistManager.reorderCombinedItems(oldIndex, newIndex) }
                }
            }
        }
    }
}
