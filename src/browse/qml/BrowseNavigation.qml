pragma Singleton
import QtQuick

// The browsing pages other pages open, as components of their types:
//   AppNavigation.pushInTab(card, BrowseNavigation.categoryPage, {categoryKey: k, name: n, isAudio: a})
QtObject {
    readonly property Component categoryPage: Component { FolderDetailScreen {} }
}
