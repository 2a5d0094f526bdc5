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
}
