import QtQuick
import QtQuick.Controls
import BreltaCore
import Brelta.Ui
import "CollectionLogic.js" as CL

// A playlist row of the collection tab. Custom playlists swipe: right to rename, left to delete;
// the row always slides back and goes away only when the manager reports the deletion saved.
// The favourites row does not swipe.
SwipeDelegate {
    id: row
    Accessible.onPressAction: clicked()
    focusPolicy: Qt.StrongFocus

    property var entry: ({})
    property int position: 0
    property bool editMode: false
    readonly property string identityKey: CL.identityKey(entry)
    readonly property bool isFavorites: CL.isFavorites(entry)
    readonly property string countText: CL.countText(CL.entryItems(entry).length)
    readonly property bool swipeEnabled: swipe.enabled

    signal opened()

    // Read as its name; Enter opens it, the Menu key (or Shift+F10) opens its menu.
    text: CL.entryName(entry)
    Accessible.name: text
    Accessible.description: countText
    Keys.onReturnPressed: tap()
    Keys.onEnterPressed: tap()
    Keys.onPressed: (event) => { if (UiHelpers.isMenuKey(event)) { event.accepted = true; longPress() } }
    FocusRing { radius: Theme.radiusCard; anchors.margins: 0 }

    height: 76
    padding: 0
    swipe.enabled: !isFavorites
    clip: true

    // Swipe outcomes (also the test entry points).
    function swipedRight() {
        swipe.close()
        CollectionActions.showRenamePlaylistDialog(row, entry.id, CL.entryName(entry), false)
    }
    function swipedLeft() {
        swipe.close()
        const e = entry
        return CollectionActions.confirmDeletePlaylist(row, e, true).then(function(yes) {
            if (yes)
                return UiHelpers.awaitTask(PlaylistManager.deletePlaylist(e.id))
        })
    }
    function tap() {
        if (editMode)
            return false
        CollectionActions.openPlaylist(row, entry)
        opened()
        return true
    }
    // at: a point of the window or "pointer" to open the menu there, else at the row.
    function longPress(at) {
        if (editMode)
            return false
        CollectionActions.showPlaylistContextMenu(row, entry, true, at)
        return true
    }

    swipe.onCompleted: {
        if (swipe.position > 0)
            swipedRight()
        else
            swipedLeft()
    }
    onClicked: tap()
    onPressAndHold: longPress("pointer")
    // A right click opens the menu at the pointer, as a long press does.
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: (eventPoint) => row.longPress(eventPoint.scenePosition)
    }

    background: Rectangle {
        radius: Theme.radiusCard
        color: row.down ? Theme.white10 : Theme.white05
        border.width: 0.5
        border.color: Theme.white12
    }

    swipe.left: Rectangle {
        width: parent.width
        height: parent.height
        radius: Theme.radiusCard
        color: Theme.accent
        MaterialIcon {
            anchors.left: parent.left
            anchors.leftMargin: Theme.spaceXxl
            anchors.verticalCenter: parent.verticalCenter
            name: "edit"
        }
    }
    swipe.right: Rectangle {
        width: parent.width
        height: parent.height
        radius: Theme.radiusCard
        color: Theme.error
        MaterialIcon {
            anchors.right: parent.right
            anchors.rightMargin: Theme.spaceXxl
            anchors.verticalCenter: parent.verticalCenter
            name: "delete"
        }
    }

    // Built at once, not deferred as the style's own is, since it holds ids.
    contentItem: _body
    readonly property Item _body: Item {
        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusCard
            color: Theme.background
            visible: row.swipe.position !== 0
        }
        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusCard
            color: Theme.white05
            border.width: 0.5
            border.color: Theme.white12
            visible: row.swipe.position !== 0
        }
        Item {
            id: thumb
            x: 10
            width: 56
            height: 56
            anchors.verticalCenter: parent.verticalCenter
            SmartImage {
                anchors.fill: parent
                address: CollectionActions.playlistArtwork(row.entry)
                fit: "cover"
                borderRadius: Theme.radiusThumb
            }
            Rectangle {
                anchors.fill: parent
                visible: row.isFavorites
                radius: Theme.radiusThumb
                color: Theme.accent
                MaterialIcon {
                    anchors.centerIn: parent
                    name: "favorite"
                    color: Theme.text
                    size: 28
                }
            }
        }
        Column {
            anchors.left: thumb.right
            anchors.leftMargin: Theme.gapLarge
            anchors.right: chevron.left
            anchors.rightMargin: Theme.spaceS
            anchors.verticalCenter: parent.verticalCenter
            spacing: 3
            Label {
                width: parent.width
                text: CL.entryName(row.entry)
                textFormat: Text.PlainText
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontLabel
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Label {
                text: row.countText
                textFormat: Text.PlainText
                color: Theme.secondaryText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontDetail
            }
        }
        MaterialIcon {
            id: chevron
            anchors.right: parent.right
            anchors.rightMargin: Theme.gapMedium
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron_right"
            color: Theme.secondaryText
        }
    }
}
