// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma Singleton
import QtQuick

// Pages opened inside a tab (category pages, playlist pages, settings) go on the stack of the
// tab they are opened from, so the bottom bar stays and the tab remembers them:
//   AppNavigation.pushInTab(fromItem, BrowseNavigation.categoryPage, {categoryKey: k, ...})
// The player pages use AppNavigator (the root stack) instead.
QtObject {
    // Registered by the main screen; used when fromItem is in no stack.
    property Item mainScreen: null

    function pushInTab(fromItem, page: Component, properties) {
        const found = fromItem ? UiHelpers.enclosingStackPage(fromItem) : null
        if (found)
            return AppNavigator.pushKeepingFocus(found.stack, page, properties)
        if (mainScreen)
            return mainScreen.pushInCurrentTab(page, properties)
        console.warn(UiHelpers.log, "No navigation stack for " + page)
        return null
    }

    // The settings page, registered by the main screen (its module is above this one).
    property Component settingsPage: null

    // The settings page on the stack of the tab fromItem is in (the app bars' settings button;
    // Ctrl+, gives the current tab's top page). A settings page already on top stays; none is
    // stacked twice.
    function openSettings(fromItem, page) {
        const component = page || settingsPage
        const found = fromItem ? UiHelpers.enclosingStackPage(fromItem) : null
        const stack = found ? found.stack : null
        if (!component || !stack) {
            console.warn(UiHelpers.log, "No navigation stack for the settings page")
            return null
        }
        const top = stack.currentItem
        if (top && top.objectName === "settingsScreen")
            return top
        return stack.push(component, {})
    }
}
