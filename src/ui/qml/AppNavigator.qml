// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma Singleton
import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T

// The root navigation stack: full-screen pages (video and audio players) open on it, above the
// tabs and the bottom bar. The window sets it once:
//   StackView { id: rootStack; initialItem: mainScreen; Component.onCompleted: AppNavigator.rootStack = rootStack }
// Pages are components of their types:
//   AppNavigator.pushRoot(MediaActions.audioPage, {})
//   AppNavigator.replaceRootTop(MediaActions.videoPage, {video: v, videoList: l})
QtObject {
    id: nav
    property T.StackView rootStack: null

    // The main screen (the stack's first page) is on top.
    function mainScreenOnTop(): bool {
        return !rootStack || rootStack.depth <= 1
    }

    function pushRoot(page: Component, properties: var): var {
        if (!rootStack) {
            console.warn(UiHelpers.log, "No root navigation stack")
            return null
        }
        return pushKeepingFocus(rootStack, page, properties)
    }

    // Replaces the page on top of the root stack; the main screen itself is never replaced.
    function replaceRootTop(page: Component, properties: var): var {
        if (mainScreenOnTop())
            return pushRoot(page, properties)
        // The new page closes to the control that opened the one it replaces.
        const old = rootStack.currentItem
        const opened = _openers.filter(function(e) { return e.stack === rootStack && e.page === old })
        const pushed = rootStack.replace(old, page, properties || {})
        if (pushed && opened.length > 0)
            _openers = _openers.concat([{ stack: rootStack, page: pushed, under: opened[0].under, opener: opened[0].opener }])
        return pushed
    }

    // ---- the focus back to the opener -------------------------------------------------------
    // A page pushed on a stack remembers the control that had the focus (the card, tile or button
    // that opened it); when it goes and the page under it is on top again, that control gets the
    // focus back, rather than the stack itself.
    property var _openers: []   // [{stack, page, under, opener}]
    property var _watched: []   // stacks whose top page is followed

    function pushKeepingFocus(stack: T.StackView, page: Component, properties: var): var {
        const w = stack.Window.window
        const opener = w ? w.activeFocusItem : null
        const under = stack.currentItem
        const pushed = stack.push(page, properties || {})
        if (pushed)
            _whenSettled(stack, function() { nav._enter(stack, pushed) })
        if (pushed && opener) {
            _openers = _openers.concat([{ stack: stack, page: pushed, under: under, opener: opener }])
            if (_watched.indexOf(stack) < 0) {
                _watched = _watched.concat([stack])
                stack.currentItemChanged.connect(function() { nav._focusBack(stack) })
            }
        }
        if (pushed && w && _guardedWindows.indexOf(w) < 0) {
            _guardedWindows = _guardedWindows.concat([w])
            w.activeFocusItemChanged.connect(function() { nav._keepOutOfCovered(w) })
        }
        return pushed
    }

    // Qt may hand the focus to a control of the page a push has just covered (after the new page
    // took it): hidden there, Tab would move among controls nobody sees or hears. The page on
    // top takes it instead.
    property var _guardedWindows: []
    function _keepOutOfCovered(w: var): void {
        const f = w.activeFocusItem
        if (!f)
            return
        for (const stack of _watched) {
            const top = UiHelpers.isAlive(stack) ? stack.currentItem : null
            if (!top)
                continue
            for (let p = f; p; p = p.parent) {
                if (p === top || p === stack)
                    break
                if (p.parent !== null && p.parent === top.parent && _inStack(stack, p)) {
                    top.forceActiveFocus(Qt.OtherFocusReason)
                    return
                }
            }
        }
    }

    // Runs fn once the stack has no transition running.
    function _whenSettled(stack: T.StackView, fn: var): void {
        const settled = function() {
            if (stack.busy)
                return
            stack.busyChanged.disconnect(settled)
            fn()
        }
        const later = Qt.callLater
        later(function() {
            if (stack.busy)
                stack.busyChanged.connect(settled)
            else
                fn()
        })
    }

    // The page on top has the keyboard focus, so a screen reader says its name: the control
    // that opened it is hidden with its page, and the focus would be left on the stack.
    function _enter(stack: T.StackView, page: var): void {
        if (!UiHelpers.isAlive(page) || stack.currentItem !== page)
            return
        var w = stack.Window.window
        for (var p = w ? w.activeFocusItem : null; p; p = p.parent) {
            if (p === page)
                return
        }
        page.forceActiveFocus(Qt.OtherFocusReason)
    }

    function _inStack(stack: T.StackView, page: var): bool {
        return UiHelpers.isAlive(page) && stack.find(function(item) { return item === page }, StackView.DontLoad) !== null
    }

    function _focusBack(stack: T.StackView): void {
        const keep = []
        let back = null
        for (const e of _openers) {
            if (e.stack !== stack) {
                keep.push(e)
            } else if (_inStack(stack, e.page)) {
                keep.push(e)
            } else if (stack.currentItem === e.under) {
                back = e.opener
            }
        }
        _openers = keep
        if (back) {
            // Once the stack has settled (its own focus handling runs as the page goes, and a
            // screen reader passes over a control that moves in while it takes the focus).
            const give = function() {
                const page = stack.currentItem
                if (page === null)
                    return
                if (UiHelpers.isAlive(back) && back.visible) {
                    back.forceActiveFocus(Qt.OtherFocusReason)
                    return
                }
                // The opener went meanwhile (a row rebuilt): the page's first control instead.
                const first = page.nextItemInFocusChain(true)
                if (first && UiHelpers.isAlive(first))
                    first.forceActiveFocus(Qt.TabFocusReason)
            }
            _whenSettled(stack, give)
        }
    }

    function popRoot(page: var): void {
        if (!rootStack || rootStack.depth <= 1)
            return
        if (page === undefined || rootStack.currentItem === page)
            rootStack.pop()
    }
}
