// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import BreltaCore
import Brelta.Ui
import "CollectionLogic.js" as CL

// A pinned category row of the collection tab: artwork looked up from the stored catalogue first,
// a placeholder with a note or camera until then (and when nothing was found).
ListRow {
    id: row

    property var entry: ({})
    property int position: 0
    readonly property string identityKey: CL.identityKey(entry)
    readonly property string kindText: CL.categoryKindText(entry)
    readonly property bool isAudio: CL.isAudioCategory(entry)
    readonly property string imageAddress: artwork.url
    readonly property bool imageLookupDone: artwork.answered

    // Read as its name; Enter opens it, the Menu key (or Shift+F10) opens its menu.
    text: CL.entryName(entry)
    Accessible.description: kindText
    onOpenRequested: CollectionActions.openCategory(row, entry)
    // at: a point of the window or "pointer" to open the menu there, else at the row.
    onMenuRequested: (at) => CollectionActions.showCategoryContextMenu(row, entry, true, at)

    // Whether it opened, or showed its menu (not while the list is edited).
    function tap(): bool { return open() }
    function longPress(at: var): bool { return showMenu(at) }

    CategoryArtwork {
        id: artwork
        categoryKey: CL.entryKey(row.entry)
        storedFirst: true
        limitMs: CollectionActions.categoryImageLimitMs
    }

    // Built at once, not deferred as the style's own is, since it holds ids.
    contentItem: _body
    readonly property Item _body: ListRowContent {
        title: CL.entryName(row.entry)
        detail: row.kindText
        Rectangle {
            anchors.fill: parent
            visible: row.imageAddress === ""
            radius: Theme.radiusThumb
            color: Theme.withAlpha(Theme.accent, 0.35)
            MaterialIcon {
                anchors.centerIn: parent
                name: row.isAudio ? "music_note" : "videocam"
                color: Theme.accent
                size: 28
            }
        }
        SmartImage {
            anchors.fill: parent
            visible: row.imageAddress !== ""
            address: row.imageAddress
            fit: "cover"
            borderRadius: Theme.radiusThumb
        }
        Rectangle {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: -4
            width: 22
            height: 22
            radius: 11
            color: Theme.accent
            MaterialIcon {
                anchors.centerIn: parent
                name: "folder_special"
                color: Theme.text
                size: 14
            }
        }
    }
}
