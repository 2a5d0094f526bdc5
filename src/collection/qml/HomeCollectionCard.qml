// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import BreltaCore
import "CollectionLogic.js" as CL

// The Home card for one entry of the combined list: a playlist card, or the cached category card
// of the category grids. Carries the entry's identity key for the reorderable strip.
EntryLoader {
    id: holder

    readonly property string identityKey: CL.identityKey(entry)
    readonly property bool isPlaylist: CL.isPlaylistEntry(entry)

    sourceComponent: isPlaylist ? playlistCard : categoryCard

    Component {
        id: playlistCard
        HomePlaylistCard {
            readonly property EntryLoader host: parent as EntryLoader
            entry: host ? host.entry : ({})
            inGrid: host ? host.inGrid : false
            editMode: host ? host.editMode : false
        }
    }
    Component {
        id: categoryCard
        HomeCategoryCardHolder {
            readonly property EntryLoader host: parent as EntryLoader
            entry: host ? host.entry : ({})
            inGrid: host ? host.inGrid : false
            editMode: host ? host.editMode : false
        }
    }
}
