// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtQuick.Layouts
import BreltaCore
import Brelta.Ui

// A playlist row around a plain tile: in reorder mode framed in the accent colour with a drag
// handle; otherwise a swipe to the left removes the item from the playlist. The row takes the
// left swipe; the plain tile inside keeps its buttons, tap and long press.
// isVideo picks the tile; VideoListTileWithRemove / AudioListTileWithRemove set it.
SwipeDelegate {
    id: row
    objectName: "playlistRow"
    // Screen readers reach the tile inside, which has the title and the buttons.
    Accessible.ignored: true
    focusPolicy: Qt.NoFocus

    property var media: ({})
    property string playlistId: ""
    property bool isReorderMode: false
    property bool isVideo: false
    readonly property string rowKey: playlistId + "-" + Platform.itemId(media)
    // The handle a reorderable list attaches its drag to (reorder mode only).
    readonly property alias dragHandle: handle
    // The plain tile inside.
    readonly property Item tile: inner.item as Item
    signal removed()

    function completeRemove() {
        PlaylistManager.removeFromPlaylist(playlistId, Platform.itemId(media))
        UiHelpers.showCustomSnackBar(qsTr("Removido de la playlist"))
        removed()
    }

    // Every padding by name: the style sets the vertical ones itself, which "padding" alone leaves,
    // and they pushed the tile down under the row's clip.
    padding: 0
    topPadding: 0
    bottomPadding: 0
    leftPadding: 0
    rightPadding: 0
    clip: true
    swipe.enabled: !isReorderMode
    swipe.right: SwipeSide {
        // Built from a component, out of reach of the row's id: the row is its parent.
        readonly property T.SwipeDelegate control: parent as T.SwipeDelegate
        visible: control ? control.swipe.position < 0 : false
        width: control ? control.width : 0
        height: control ? control.height : 0
        color: Theme.error
        iconName: "delete"
        trailing: true
    }
    swipe.onCompleted: completeRemove()
    background: Rectangle {
        radius: Theme.radiusL
        color: "transparent"
        border.width: row.isReorderMode ? 1.5 : 0
        border.color: Theme.accent
    }

    // Declared as a property, not as contentItem itself: contentItem is deferred, and dragHandle
    // reaches an id inside it.
    readonly property Item _content: RowLayout {
        spacing: 0
        Item {
            id: handle
            visible: row.isReorderMode
            Layout.preferredWidth: 40
            Layout.fillHeight: true
            MaterialIcon { anchors.centerIn: parent; name: "drag_handle"; color: Theme.secondaryText }
        }
        Loader {
            id: inner
            objectName: "rowTile"
            Layout.fillWidth: true
            Layout.preferredHeight: item ? (item as Item).implicitHeight : 0
            sourceComponent: row.isVideo ? videoTile : audioTile
        }
    }
    contentItem: _content

    implicitHeight: inner.item ? (inner.item as Item).implicitHeight : 80

    Component {
        id: videoTile
        VideoListTile { swipeEnabled: false }
    }
    Component {
        id: audioTile
        AudioListTile { swipeEnabled: false }
    }
    // Set from here: the row is not in scope inside the loaded tile.
    Binding {
        target: inner.item
        property: "media"
        value: row.media
        when: inner.item !== null
    }
    Binding {
        target: inner.item
        property: "playlistId"
        value: row.playlistId
        when: inner.item !== null
    }
}
