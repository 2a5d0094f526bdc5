// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma Singleton
import QtQuick
import Brelta.Ui

// The browsing pages other pages open, as components of their types:
//   AppNavigation.pushInTab(card, BrowseNavigation.categoryPage, {categoryKey: k, name: n, isAudio: a})
QtObject {
    readonly property Component categoryPage: Component { FolderDetailScreen {} }
    readonly property Component searchPage: Component { SearchPage {} }

    // The search page, on the stack of the tab it is opened from (the current tab when fromItem
    // is in none).
    function openSearch(fromItem: var): var {
        return AppNavigation.pushInTab(fromItem, searchPage, {})
    }
}
