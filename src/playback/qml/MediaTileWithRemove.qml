import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import BreltaCore
import Brelta.Ui

// A playlist row around a plain tile: in reorder mode framed in the accent colour with a drag
// handle; otherwise a swipe to the left removes the item from the playlist. The row takes the
// left swipe; the plain tile inside keeps its buttons, tap and long press.
// Used through VideoListTileWithRemove / AudioListTileWithRemove.
SwipeDelegate {
    id: row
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
    signal removed()

    function completeRemove() {
        PlaylistManager.removeFromPlaylist(playlistId, Platform.itemId(media))
        UiHelpers.showCustomSnackBar(qsTr("Removido de la playlist"))
        removed()
    }

    padding: 0
    clip: true
    swipe.enabled: !isReorderMode
    swipe.right: Rectangle {
        visible: row.swipe.position < 0
        width: row.width
        height: row.height
        radius: 14
        color: Theme.error
        MaterialIcon {
            anchors.right: parent.right
            anchors.rightMargin: Theme.spaceXxl
            anchors.verticalCenter: parent.verticalCenter
            name: "delete"
        }
    }
    swipe.onCompleted: completeRemove()
    background: Rectangle {
        radius: 16
        color: "transparent"
        border.width: row.isReorderMode ? 1.5 : 0
        border.color: Theme.accent
    }

    contentItem: RowLayout {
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
            Layout.fillWidth: true
            Layout.preferredHeight: item ? (item as Item).implicitHeight : 0
            sourceComponent: row.isVideo ? videoTile : audioTile
        }
    }

    implicitHeight: inner.item ? (inner.item as Item).implicitHeight : 80

    Component {
        id: videoTile
        VideoListTile { media: row.media; swipeEnabled: false }
    }
    Component {
        id: audioTile
        AudioListTile { media: row.media; swipeEnabled: false }
    }
}
