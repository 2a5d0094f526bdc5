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
    readonly property int columns: HL.playlistGridColumns(Window.window ? Window.window.width : width)
    readonly property real cellWidth: (width - 32 - (columns - 1) * 15) / columns
    readonly property alias strip: strip

    height: entries.length === 0 ? 0 : (grid ? gridBox.height : 180)
    visible: entries.length > 0

    HomeCardGrid {
        id: gridBox
        visible: section.grid
        x: 16
        columns: section.columns
        spacing: 15
        cellWidth: section.cellWidth
        editMode: section.editMode
        Repeater {
            model: section.grid ? section.entries : []
            delegate: HomeCollectionCard {
                required property var modelData
                readonly property HomeCardGrid cardGrid: parent as HomeCardGrid
                width: cardGrid ? cardGrid.cellWidth : 0
                height: cardGrid ? cardGrid.cellWidth * 0.85 : 0
                entry: modelData
                inGrid: true
                editMode: cardGrid ? cardGrid.editMode : false
            }
        }
    }

    HomeCardStrip {
        id: strip
        objectName: "playlistStrip"
        visible: !section.grid
        editMode: section.editMode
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
            readonly property HomeCardStrip cardStrip: ListView.view as HomeCardStrip
            readonly property bool editMode: cardStrip ? cardStrip.editMode : false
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
