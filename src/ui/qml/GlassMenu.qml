// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls

// A context menu in the glass look: opened beside the control that asked for it or at the
// pointer, it takes the focus to its first entry (Up and Down move, Enter, Return or Space
// choose, Escape closes) and gives it back to that control once it closes.
//
//   GlassMenu {
//       id: menu
//       title: "Canción suave"                       // what screen readers call it
//       GlassMenuItem { iconName: "info_outline"; text: "Información"; onTriggered: ... }
//   }
//   UiHelpers.popupMenu(menu, button)                 // below the button
//   UiHelpers.popupMenu(menu, tile, "pointer")        // at the pointer, the focus back to the tile
// Created on the fly through UiHelpers.openMenu(host, component, {...}, at), with destroyOnClose.
Menu {
    id: menu

    property bool destroyOnClose: false
    // The element it was opened from: the focus goes back there once it closes.
    property Item opener: null

    margins: Theme.spaceS
    implicitWidth: 280
    topPadding: Theme.spaceXs
    bottomPadding: Theme.spaceXs

    background: LiquidGlassContainer {
        implicitWidth: 280
        blur: 40
        borderRadius: Theme.radiusCard
        tintOpacity: 0.95
    }

    // The first entry that can be chosen.
    function _firstEntry(): int {
        var it = null
        for (var i = 0; i < count; ++i) {
            it = itemAt(i)
            if (it && it.activeFocusOnTab && it.enabled && it.visible !== false)
                return i
        }
        return -1
    }
    function _focusFirstEntry() {
        const first = _firstEntry()
        if (first >= 0 && currentIndex !== first)
            currentIndex = first
    }

    // Screen readers name the menu by its title: the popup's own item carries it (a Menu is no
    // item, and the toolkit names only dialogs by their title). Its entries say their roles.
    function _nameForScreenReaders(): void {
        var holder = contentItem ? contentItem.parent : null
        if (holder)
            holder.Accessible.name = title
        var entry = null
        for (var i = 0; i < count; ++i) {
            entry = itemAt(i) as GlassMenuItem
            if (entry)
                entry._tellScreenReaders()
        }
    }
    onTitleChanged: _nameForScreenReaders()

    onAboutToShow: {
        _nameForScreenReaders()
        UiHelpers.popupOpening(menu, opener)
        _focusFirstEntry()
    }
    onOpened: {
        if (currentIndex < 0)
            _focusFirstEntry()
    }
    onAboutToHide: UiHelpers.popupClosing(menu)
    onClosed: {
        currentIndex = -1
        UiHelpers.popupClosed(menu)
        if (destroyOnClose)
            menu.destroy()
    }
}
