// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtQuick.Layouts
import BreltaCore
import Brelta.Ui

// The swipeable row shared by VideoListTile and AudioListTile: a swipe to the right adds to a
// playlist, a swipe to the left downloads or deletes; the row slides back when the action ends.
// The state values follow the services through the tile's ItemState.
SwipeDelegate {
    id: tile
    Accessible.onPressAction: clicked()

    property var media: ({})
    property var mediaList: null
    property bool isVideo: false
    // Texts of the swipe's delete confirmation.
    property string swipeConfirmTitle: qsTr("¿Borrar descarga?")
    property string swipeConfirmText: qsTr("Se eliminará el archivo de tu dispositivo.")
    property bool swipeEnabled: true
    // The playlist whose list shows the tile: its menu can take the item out of it.
    property string playlistId: ""
    // The action of a completed swipe is running.
    property bool actionRunning: false

    // What the tile shows. A list's delegate takes them from its model's roles (marked
    // `required itemId` and so on); a tile given only its item reads them from it.
    property string itemId: Platform.itemId(media)
    property string title: UiHelpers.safeString(media ? media.title : "")
    property string imageUrl: Platform.imageUrl(media)
    // Follows this item only: another item's download progress does not wake this tile.
    readonly property ItemState itemState: ItemState {
        itemId: tile.itemId
        duration: Math.floor(Number(tile.media ? tile.media.duration : 0) || 0)
    }
    readonly property bool favorite: itemState.favorite
    readonly property real downloadFraction: itemState.downloadFraction
    readonly property bool downloading: downloadFraction > 0
    readonly property bool downloaded: itemState.downloaded
    readonly property string durationText: UiHelpers.durationText(media)
    // A line beside the length (the category a search result comes from); empty for none.
    property string caption: ""
    property string detailText: caption !== "" ? durationText + " · " + caption : durationText

    signal swipeActionDone()

    // Download button: delete after confirmation, or download.
    function pressDownload(): var {
        return MediaActions.downloadOrDelete(tile, media, isVideo, qsTr("¿Borrar descarga?"),
                                             qsTr("Se eliminará el archivo de tu dispositivo."))
    }
    function pressFavorite(): void { MediaActions.toggleFavorite(media) }
    // The item menu: beside at (a button; the tile when none), at a point of the window or at
    // the pointer ("pointer").
    function pressMore(at: var): var { return MediaActions.showMediaContextMenu(tile, media, isVideo, at, playlistId) }

    // A swipe reached its end: "right" (add to a playlist) or "left" (download or delete).
    function completeSwipe(direction: string): var {
        if (actionRunning)
            return Promise.resolve()
        actionRunning = true
        let work
        if (direction === "right") {
            MediaActions.showAddToPlaylistDialog(tile, media)
            work = Promise.resolve()
        } else {
            work = MediaActions.downloadOrDelete(tile, media, isVideo, swipeConfirmTitle, swipeConfirmText)
        }
        return work.then(function() {
            if (!UiHelpers.isAlive(tile))
                return
            tile.actionRunning = false
            tile.swipe.close()
            tile.swipeActionDone()
        })
    }

    // Screen readers read the title; the keyboard opens it with Enter or Space and the menu with
    // the Menu key or Shift+F10.
    text: title
    Accessible.name: text
    Accessible.description: detailText
    focusPolicy: Qt.StrongFocus
    Keys.onReturnPressed: tile.clicked()
    Keys.onEnterPressed: tile.clicked()
    Keys.onPressed: (event) => { if (UiHelpers.isMenuKey(event)) { event.accepted = true; tile.pressMore() } }
    FocusRing { radius: Theme.radiusCard; anchors.margins: 0 }

    padding: Theme.spaceS
    swipe.enabled: swipeEnabled
    swipe.onCompleted: completeSwipe(swipe.position > 0 ? "right" : "left")
    onPressAndHold: pressMore("pointer")
    // A right click opens the menu at the pointer, as a long press does.
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: (eventPoint) => tile.pressMore(eventPoint.scenePosition)
    }

    background: Rectangle {
        radius: Theme.radiusCard
        color: tile.down ? Theme.withAlpha(Theme.panel, 0.95)
             : tile.hovered ? Theme.withAlpha(Theme.panel, 0.85) : Theme.withAlpha(Theme.surface, 0.85)
        border.width: 0.5
        border.color: Theme.white08
    }

    // The tile's own background is translucent: what lies behind it shows only while swiping
    // to that side, and the sliding content stays inside the row.
    clip: true

    // The swipe's sides are built from components, out of reach of the tile's id: they find the
    // tile as their parent, and the download state is set on them from here.
    swipe.left: SwipeSide {
        readonly property T.SwipeDelegate control: parent as T.SwipeDelegate
        visible: control ? control.swipe.position > 0 : false
        width: control ? control.width : 0
        height: control ? control.height : 0
        color: Theme.accent
        iconName: "playlist_add"
    }
    swipe.right: Rectangle {
        id: downloadSide
        readonly property T.SwipeDelegate control: parent as T.SwipeDelegate
        property bool downloaded: false
        property bool downloading: false
        visible: control ? control.swipe.position < 0 : false
        width: control ? control.width : 0
        height: control ? control.height : 0
        x: (control ? control.width : 0) - width
        radius: Theme.radiusCard
        color: downloaded ? Theme.error : Theme.download
        BusyIndicator {
            anchors.right: parent.right
            anchors.rightMargin: Theme.spaceL
            anchors.verticalCenter: parent.verticalCenter
            width: 32
            height: 32
            visible: downloadSide.downloading
            running: visible
        }
        MaterialIcon {
            anchors.right: parent.right
            anchors.rightMargin: Theme.spaceXxl
            anchors.verticalCenter: parent.verticalCenter
            visible: !downloadSide.downloading
            name: downloadSide.downloaded ? "delete" : "download"
        }
    }
    Binding {
        target: tile.swipe.rightItem
        property: "downloaded"
        value: tile.downloaded
        when: tile.swipe.rightItem !== null
    }
    Binding {
        target: tile.swipe.rightItem
        property: "downloading"
        value: tile.downloading
        when: tile.swipe.rightItem !== null
    }
}
