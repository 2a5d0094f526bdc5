// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Brelta.Ui
import "CollectionLogic.js" as CL

// A playlist row of the collection tab. Custom playlists swipe: right to rename, left to delete;
// the row always slides back and goes away only when the manager reports the deletion saved.
// The favourites row does not swipe.
ListRow {
    id: row

    property var entry: ({})
    property int position: 0
    readonly property string identityKey: CL.identityKey(entry)
    readonly property bool isFavorites: CL.isFavorites(entry)
    readonly property string countText: CL.countText(CL.entryItems(entry).length)
    readonly property bool swipeEnabled: swipe.enabled

    signal opened()

    // Read as its name; Enter opens it, the Menu key (or Shift+F10) opens its menu.
    text: CL.entryName(entry)
    Accessible.description: countText
    onOpenRequested: {
        CollectionActions.openPlaylist(row, entry)
        opened()
    }
    // at: a point of the window or "pointer" to open the menu there, else at the row.
    onMenuRequested: (at) => CollectionActions.showPlaylistContextMenu(row, entry, true, at)
    swipe.enabled: !isFavorites
    clip: true

    // Swipe outcomes (also the test entry points).
    function swipedRight(): void {
        swipe.close()
        CollectionActions.showRenamePlaylistDialog(row, CL.entryId(entry), CL.entryName(entry), false)
    }
    function swipedLeft(): var {
        swipe.close()
        return CollectionActions.deletePlaylistAfterConfirm(row, entry, true)
    }
    // Whether it opened, or showed its menu (not while the list is edited).
    function tap(): bool { return open() }
    function longPress(at: var): bool { return showMenu(at) }

    swipe.onCompleted: {
        if (swipe.position > 0)
            swipedRight()
        else
            swipedLeft()
    }

    background: Rectangle {
        radius: Theme.radiusCard
        color: row.down ? Theme.white10 : Theme.white05
        border.width: 0.5
        border.color: Theme.white12
    }

    swipe.left: SwipeSide {
        width: parent.width
        height: parent.height
        color: Theme.accent
        iconName: "edit"
    }
    swipe.right: SwipeSide {
        width: parent.width
        height: parent.height
        color: Theme.error
        iconName: "delete"
        trailing: true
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
        ListRowContent {
            anchors.fill: parent
            title: CL.entryName(row.entry)
            detail: row.countText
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
    }
}
