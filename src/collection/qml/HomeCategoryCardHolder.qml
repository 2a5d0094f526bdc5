// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import BreltaCore
import Brelta.Ui
import Brelta.Browse
import "CollectionLogic.js" as CL

// A pinned category on Home: the category card's compact look, told to open the category page on
// tap and the category menu on long press.
Item {
    id: holder

    property var entry: ({})
    property bool inGrid: false
    property bool editMode: false

    implicitWidth: 160
    implicitHeight: 180

    function tap(): bool {
        if (editMode)
            return false
        CollectionActions.openCategory(holder, entry)
        return true
    }
    // at: a point of the window or "pointer" to open the menu there, else at the card.
    function longPress(at: var): bool {
        if (editMode)
            return false
        CollectionActions.showCategoryContextMenu(holder, entry, false, at)
        return true
    }

    CategoryCard {
        anchors.fill: parent
        compact: true
        categoryKey: CL.entryKey(holder.entry)
        categoryName: CL.entryName(holder.entry)
        isAudio: CL.isAudioCategory(holder.entry)
        isEditMode: holder.editMode
        inGrid: holder.inGrid
        onTapped: holder.tap()
        onHeld: (at) => holder.longPress(at)
    }
}
