// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import BreltaCore
import "CollectionLogic.js" as CL

// The Home card for one entry of the combined list: a playlist card, or the cached category card
// of the category grids. Carries the entry's identity key for the reorderable strip.
Loader {
    id: holder

    property var entry: ({})
    property bool inGrid: false
    property bool editMode: false

    readonly property string identityKey: CL.identityKey(entry)
    readonly property bool isPlaylist: CL.isPlaylistEntry(entry)

    sourceComponent: isPlaylist ? playlistCard : categoryCard

    // A component cannot read the ids around it: the loader binds what the card shows onto the
    // card it made (both kinds have these three properties).
    Binding { target: holder.item; property: "entry"; value: holder.entry }
    Binding { target: holder.item; property: "inGrid"; value: holder.inGrid }
    Binding { target: holder.item; property: "editMode"; value: holder.editMode }

    Component {
        id: playlistCard
        HomePlaylistCard {}
    }
    Component {
        id: categoryCard
        HomeCategoryCardHolder {}
    }
}
