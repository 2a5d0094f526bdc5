pragma Singleton
import QtQuick

// The root navigation stack: full-screen pages (video and audio players) open on it, above the
// tabs and the bottom bar. The window sets it once:
//   StackView { id: rootStack; initialItem: mainScreen; Component.onCompleted: AppNavigator.rootStack = rootStack }
// Pages are components of their types:
//   AppNavigator.pushRoot(MediaActions.audioPage, {})
//   AppNavigator.replaceRootTop(MediaActions.videoPage, {video: v, videoList: l})
QtObject {
    id: nav
    property var rootStack: null

    // The main screen (the stack's first page) is on top.
    function mainScreenOnTop() {
        return !rootStack || rootStack.depth <= 1
    }

    function pushRoot(page: Component, properties) {
        if (!rootStack) {
            console.warn(UiHelpers.log, "No root navigation stack")
            return null
        }
        return rootStack.push(page, properties || {})
    }

    // Replaces the page on top of the root stack; the main screen itself is never replaced.
    function replaceRootTop(page: Component, properties) {
        if (mainScreenOnTop())
            return pushRoot(page, properties)
        return rootStack.replace(rootStack.currentItem, page, properties || {})
    }

    function popRoot(page) {
        if (!rootStack || rootStack.depth <= 1)
            return
        if (page === undefined || rootStack.currentItem === page)
            rootStack.pop()
    }
}
