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

    Grid {
        id: gridBox
        visible: section.grid
        x: 16
        columns: section.columns
        spacing: 15
        Repeater {
            model: section.grid ? section.entries : []
            delegate: HomeCollectionCard {
                required property var modelData
                width: section.cellWidth
                height: section.cellWidth * 0.85
                entry: modelData
                inGrid: true
                editMode: section.editMode
            }
        }
    }

    ListView {
        id: strip
        objectName: "playlistStrip"
        visible: !section.grid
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
                    editMode: section.editMode
                }
                Rectangle {
                    visible: section.editMode
                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.margins: 6
                    width: 30
                    height: 30
                    radius: 15
                    color: Theme.black60
                    MaterialIcon { anchors.centerIn: parent; name: "drag_indicator"; size: 18 }
                }
                ReorderHandle {
                    objectName: "dragHandle"
                    anchors.fill: parent
                    visible: section.editMode
                    enabled: section.editMode
                    horizontal: true
                    rowItem: body
                    index: cell.index
                    count: section.entries.length
                    step: 175
                    onDropped: function(oldIndex, newIndex) { PlaylistManager.reorderCombinedItems(oldIndex, newIndex) }
                }
            }
        }
    }
}
