// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma Singleton
import QtQuick
import QtQuick.Controls
import BreltaCore

// Helpers every page shares: snack bars, layout sizes and page liveness.
//
// Snack bars (shown by the one SnackBarHost placed over the window; they queue):
//   UiHelpers.showCustomSnackBar("Agregado a Favoritos 💙")          // accent, 2 s
//   UiHelpers.showCustomSnackBar("Algo falló", true)                 // red, 2 s
//   UiHelpers.showPlainSnackBar("Proceso finalizado", 4000)          // toolkit look, 4 s
//   UiHelpers.showPlainSnackBar(text, 5000, "Copiar", function() {...})
//   UiHelpers.showVisitSnackBar(url)        // "Visita: " + url, 5 s, action "Copiar" copies url
//
// Layout:
//   UiHelpers.isLandscapeOrTablet(width, height)   -> width > height
//   UiHelpers.getGridColumnCount(width, height)    -> 6, 4 or 2
//
// After a wait, before showing anything: if (!UiHelpers.isAlive(page)) return
QtObject {
    id: helpers

    // Console lines of the shared elements and the navigation.
    readonly property LoggingCategory log: LoggingCategory {
        name: "brelta.ui"
        defaultLogLevel: LoggingCategory.Debug
    }

    // The keys that open a focused item's menu, as a long press does: Menu, or Shift+F10.
    function isMenuKey(event: var): bool {
        return event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier) !== 0)
    }

    // ---- keys in lists and grids ------------------------------------------------------------
    // Arrow keys, Home and End in a ListView or GridView whose rows or cards hold the focus: the
    // focus goes to the row or card that way (a grid's Up and Down by a whole row; Down from a
    // list's header to its first row, Up from the first row back to the header). At an edge it
    // stays. The view's own key handling would move its current index onto the bare delegate.
    //   ListView { id: view; keyNavigationEnabled: false; Keys.onPressed: (event) => UiHelpers.moveInView(view, event) }
    function moveInView(view: var, event: var): void {
        if ((event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier | Qt.ShiftModifier)) !== 0)
            return
        const w = view.Window.window
        let d = w ? w.activeFocusItem : null
        while (d && d.parent !== view.contentItem)
            d = d.parent
        if (!d || view.count === 0)
            return
        const grid = view.cellWidth !== undefined
        const horizontal = !grid && view.orientation === ListView.Horizontal
        const cols = grid ? Math.max(1, Math.round((view.width - view.leftMargin - view.rightMargin) / view.cellWidth)) : 1
        const back = horizontal ? Qt.Key_Left : Qt.Key_Up
        const ahead = horizontal ? Qt.Key_Right : Qt.Key_Down
        const inHeader = view.headerItem !== null && d === view.headerItem
        const at = inHeader ? -1 : view.indexAt(d.x + 1, d.y + 1)
        let to = -2
        if (event.key === Qt.Key_Home) to = 0
        else if (event.key === Qt.Key_End) to = view.count - 1
        else if (event.key === back) to = at - cols
        else if (event.key === ahead) to = inHeader ? 0 : at + cols
        else if (grid && event.key === Qt.Key_Left) to = at - 1
        else if (grid && event.key === Qt.Key_Right) to = at + 1
        if (to === -2 || (at < 0 && !inHeader))
            return
        event.accepted = true
        if (at === 0 && event.key === back && !grid && view.headerItem !== null) {
            const up = d.nextItemInFocusChain(false)
            if (up)
                up.forceActiveFocus(Qt.BacktabFocusReason)
            return
        }
        if (to < 0 || to >= view.count || to === at)
            return
        focusIndex(view, to)
    }

    // The same in a Column of rows made by a Repeater (all of them built): Up, Down, Home, End.
    //   Column { id: col; Keys.onPressed: (event) => UiHelpers.moveInColumn(col, event) }
    function moveInColumn(column: Item, event: var): void {
        if ((event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier | Qt.ShiftModifier)) !== 0)
            return
        const w = column.Window.window
        let d = w ? w.activeFocusItem : null
        while (d && d.parent !== column)
            d = d.parent
        if (!d)
            return
        const rows = []
        var c = null
        for (var i = 0; i < column.children.length; ++i) {
            c = column.children[i]
            if (c.visible && c.width > 0 && c.height > 0)
                rows.push(c)
        }
        const at = rows.indexOf(d)
        let to = -1
        if (event.key === Qt.Key_Up) to = at - 1
        else if (event.key === Qt.Key_Down) to = at + 1
        else if (event.key === Qt.Key_Home) to = 0
        else if (event.key === Qt.Key_End) to = rows.length - 1
        else return
        if (at < 0)
            return
        event.accepted = true
        if (to < 0 || to >= rows.length || to === at)
            return
        const row = rows[to]
        const target = row.activeFocusOnTab ? row : row.nextItemInFocusChain(true)
        if (target)
            target.forceActiveFocus(Qt.TabFocusReason)
    }

    // Puts the keyboard focus on the first control of a view's row or card, scrolled into view.
    function focusIndex(view: var, index: int): bool {
        view.positionViewAtIndex(index, ListView.Contain)
        const item = view.itemAtIndex(index)
        if (!item)
            return false
        const target = item.activeFocusOnTab && item.visible ? item : item.nextItemInFocusChain(true)
        if (!target)
            return false
        target.forceActiveFocus(Qt.TabFocusReason)
        return true
    }

    // ---- announcements -----------------------------------------------------------------------
    // Said by the window's Announcer to screen readers: the outcome of an action that shows nothing
    // focusable. Snack bars are said without it.
    signal announced(string message)
    property string lastAnnouncement: ""
    function announce(message: string): void {
        lastAnnouncement = message
        announced(lastAnnouncement)
    }

    // ---- snack bars -------------------------------------------------------------------------
    readonly property int customSnackMs: 2000

    // The snack bar on screen, or null.
    property SnackBarEntry currentSnack: null
    // Snack bars waiting for the current one to go (SnackBarEntry objects).
    property var snackQueue: []
    // The one that went last: the host still shows it while it fades out. It is destroyed once the
    // next one goes.
    property SnackBarEntry _retiredSnack: null
    readonly property Component _snackEntry: Component { SnackBarEntry {} }
    // A snack bar was asked for (shown now or queued), by its text.
    signal snackRequested(string text)

    // Both take optional arguments: Qt 6.4 compiles no call that leaves out a typed parameter.
    function showCustomSnackBar(message, isError) {
        _enqueue(String(message), isError === true, false, customSnackMs, "", null)
    }

    function showPlainSnackBar(message, durationMs, actionText, action) {
        _enqueue(String(message), false, true, durationMs > 0 ? durationMs : 4000,
                 actionText ? String(actionText) : "", typeof action === "function" ? action : null)
    }

    function showVisitSnackBar(url: string): void {
        showPlainSnackBar(qsTr("Visita: %1").arg(url), 5000, qsTr("Copiar"), function() { Platform.copyText(url) })
    }

    // Ends the snack bar on screen at once (its action button, or a swipe) and shows the next.
    function dismissCurrentSnack(): void {
        _snackTimer.stop()
        _retire(currentSnack)
        currentSnack = null
        _showNext()
    }

    function _retire(s: SnackBarEntry): void {
        if (!s)
            return
        if (_retiredSnack)
            _retiredSnack.destroy()
        _retiredSnack = s
    }

    // Runs the action of the snack bar on screen, then dismisses it.
    function triggerSnackAction(): void {
        var action = currentSnack ? (currentSnack as SnackBarEntry).action : null
        dismissCurrentSnack()
        if (action) {
            try { action() } catch (e) { console.warn(log, "Snack action failed: " + e) }
        }
    }

    function clearSnackBars(): void {
        _snackTimer.stop()
        for (var i = 0; i < snackQueue.length; ++i)
            snackQueue[i].destroy()
        snackQueue = []
        _retire(currentSnack)
        currentSnack = null
    }

    function _enqueue(text: string, isError: bool, plain: bool, durationMs: int, actionText: string,
                      action: var): void {
        var s = _snackEntry.createObject(helpers, { text: text, isError: isError, plain: plain,
                                                  durationMs: durationMs, actionText: actionText,
                                                  action: action }) as SnackBarEntry
        snackRequested(text)
        if (currentSnack === null) {
            currentSnack = s
            var timer = _snackTimer as Timer
            timer.interval = durationMs
            timer.restart()
        } else {
            snackQueue = snackQueue.concat([s])
        }
    }

    function _showNext(): void {
        if (snackQueue.length === 0)
            return
        const next = snackQueue[0] as SnackBarEntry
        snackQueue = snackQueue.slice(1)
        currentSnack = next
        _snackTimer.interval = next.durationMs
        _snackTimer.restart()
    }

    property Timer _snackTimer: Timer {
        repeat: false
        onTriggered: helpers.dismissCurrentSnack()
    }

    // ---- layout -----------------------------------------------------------------------------
    function isLandscapeOrTablet(width: real, height: real): bool {
        return width > height
    }

    function getGridColumnCount(width: real, height: real): int {
        if (width > 1200)
            return 6
        if (width > 900)
            return 4
        if (width > height)
            return 4
        if (width > 600)
            return 4
        return 2
    }

    // A value worth showing: not null or undefined, and an object only with members.
    function isSet(v: var): bool {
        if (v === null || v === undefined)
            return false
        if (typeof v === "object")
            return Object.keys(v).length > 0
        return true
    }

    // A service task (or a plain value) as a promise that never rejects: a missing or failing
    // operation answers fallback. The tasks' own then() does not chain.
    function awaitTask(task: var, fallback: var): var {
        return new Promise(function(resolve) {
            if (task && typeof task.then === "function") {
                try {
                    task.then(function(v) { resolve(v) })
                } catch (e) {
                    resolve(fallback)
                }
            } else {
                resolve(task === undefined ? fallback : task)
            }
        })
    }

    // ---- pages ------------------------------------------------------------------------------
    // Whether an element still exists (it has not been destroyed since a wait began).
    function isAlive(item: var): bool {
        try {
            return item !== null && item !== undefined && typeof item.visible === "boolean"
        } catch (e) {
            return false
        }
    }

    // The StackView page that holds an element: {page, stack} or null.
    function enclosingStackPage(item: var): var {
        let p = item
        while (p) {
            const par = p.parent
            if (!par)
                return null
            if (_isStackView(par))
                return { page: p, stack: par }
            // StackView places its pages in its own content item in some styles.
            if (par.parent && _isStackView(par.parent) && par === par.parent.contentItem)
                return { page: p, stack: par.parent }
            p = par
        }
        return null
    }

    function _isStackView(o: var): bool {
        return o && typeof o.depth === "number" && typeof o.push === "function"
               && typeof o.pop === "function" && o.currentItem !== undefined
    }

    // The StackView that holds an element, or null.
    function enclosingStack(item: Item): StackView {
        const page = enclosingPage(item)
        if (!page)
            return null
        const stack = page.parent as StackView
        return stack ? stack : page.parent.parent as StackView
    }

    // The page of a StackView that holds an element (the element itself when it is one), or null.
    function enclosingPage(item: Item): Item {
        var p = item
        var par = null
        while (p) {
            par = p.parent
            if (!par)
                return null
            if (par as StackView)
                return p
            // StackView places its pages in its own content item in some styles.
            if (par.parent && (par.parent as StackView) && par === (par.parent as StackView).contentItem)
                return p
            p = par
        }
        return null
    }

    // ---- dialogs ----------------------------------------------------------------------------
    // The dialog or sheet opened last through openDialog / confirm (tests reach it here).
    property QtObject lastDialog: null

    readonly property Component _confirmDialog: Component { ConfirmDialog {} }

    // Creates a dialog, sheet or popup from its component and opens it. It lives in the window
    // (not inside host), so it survives the element that opened it.
    function openDialog(host: var, comp: Component, properties: var): var {
        if (!comp || comp.status === Component.Error) {
            console.warn(log, "Dialog failed to load: " + (comp ? comp.errorString() : "no component"))
            return null
        }
        const props = properties || {}
        if (props.destroyOnClose === undefined)
            props.destroyOnClose = true
        const dlg = comp.createObject(_rootOf(host), props)
        if (!dlg)
            return null
        // Closed, it gives the focus back to the element that opened it.
        if (dlg.opener !== undefined && dlg.opener === null)
            dlg.opener = host
        lastDialog = dlg
        dlg.open()
        return dlg
    }

    // Creates a menu from its component and opens it: at a point of the window (a click's
    // scenePosition), at the pointer ("pointer"), or below the element given (a button, a tile;
    // host when none). It lives in the window, as a dialog does, and gives the focus back to that
    // element (host at a point) when it closes.
    function openMenu(host: var, comp: Component, properties: var, at: var): var {
        const root = _rootOf(host)
        const props = properties || {}
        if (props.destroyOnClose === undefined)
            props.destroyOnClose = true
        if (!comp || comp.status === Component.Error || !root) {
            console.warn(log, "Menu failed to load: " + (comp ? comp.errorString() : "no component"))
            return null
        }
        const menu = comp.createObject(root, props)
        if (!menu)
            return null
        lastDialog = menu
        popupMenu(menu, host, at)
        return menu
    }

    // Opens a menu at a point of the window, at the pointer ("pointer") or below an element
    // (host when none), coming back to the element's focusable part once it closes.
    function popupMenu(menu, host, at) {
        const element = isAlive(at) ? at : null
        const beside = element || host
        menu.opener = beside
        const root = _rootOf(beside)
        if (at === "pointer") {
            menu.popup()
            return
        }
        if (!element && at && typeof at.x === "number" && typeof at.y === "number") {
            menu.popup(root, at.x, at.y)
            return
        }
        // Placed in the window's coordinates, so that the menu does not depend on the element
        // (a list may drop its row while the menu is open).
        const p = beside.mapToItem(root, 0, beside.height)
        menu.popup(root, p.x, p.y)
    }

    // ---- focus around popups ----------------------------------------------------------------
    // Qt gives the focus to the window when a popup closes; a keyboard or screen reader user
    // would then have to find their place again. Every dialog, sheet and menu of the program
    // calls popupOpening() as it opens and popupClosed() once it has closed: the focus goes back
    // to the control it was opened from. A popup opened from a popup that is closing (a dialog
    // chosen in a menu: popupClosing() was called as it began to close) gives it back to the
    // first popup's opener.
    // The open popups in the order they opened: [{popup, targets, handOver}], targets the
    // controls to give the focus back to, the first one still there winning; handOver while a
    // popup that has just begun to close passes them on.
    property var _openPopups: []
    readonly property int openPopupCount: _openPopups.length

    // The item with the keyboard focus in the window of probe (any item of that window).
    function activeFocusItem(probe: Item): Item {
        return probe ? probe.Window.activeFocusItem : null
    }

    function isInside(item: Item, ancestor: Item): bool {
        if (!item || !ancestor)
            return false
        for (var p = item; p; p = p.parent) {
            if (p === ancestor)
                return true
        }
        return false
    }

    // The element that takes the focus for item: item itself when it takes it from Tab, else
    // the first of its children that does.
    function focusableIn(item: Item): Item {
        if (!isAlive(item))
            return null
        if (item.activeFocusOnTab === true && item.visible && item.enabled)
            return item
        var found = null
        for (var i = 0; i < item.children.length; ++i) {
            found = focusableIn(item.children[i])
            if (found)
                return found
        }
        return null
    }

    function _popupRoot(popup: var): Item {
        try {
            return popup && popup.contentItem ? popup.contentItem.parent : null
        } catch (e) {
            return null
        }
    }

    function _indexOfPopupHolding(item: Item): int {
        for (let i = 0; i < _openPopups.length; ++i) {
            if (isInside(item, _popupRoot(_openPopups[i].popup)))
                return i
        }
        return -1
    }

    // opener: the element that opened it (may be null): the focus goes back to the focused
    // control inside it, or to its first focusable part.
    function popupOpening(popup: var, opener: var): void {
        const focused = activeFocusItem(popup.parent)
        // A popup gone without closing (its page destroyed with it) is forgotten.
        const rest = _openPopups.filter(function(r) {
            return r.popup !== popup && helpers.isAlive(r.popup) && r.popup.visible
        })
        let targets = []
        let owner = -1
        for (let i = 0; i < rest.length; ++i) {
            if (isInside(focused, _popupRoot(rest[i].popup)))
                owner = i
        }
        // The toolkit takes the focus from a popup as soon as it starts closing: one opened right
        // then (by the same handler, or the promise it started) comes from its entry.
        let closing = -1
        for (let i = 0; i < rest.length; ++i) {
            if (rest[i].handOver === true)
                closing = i
        }
        if (owner >= 0) {
            targets = [focused].concat(rest[owner].targets)
        } else if (closing >= 0) {
            targets = rest[closing].targets
        } else {
            const preferred = focusableIn(opener)
            if (preferred)
                targets = [isInside(focused, opener) ? focused : preferred]
            else if (focused)
                targets = [focused]
        }
        _openPopups = rest.concat([{ popup: popup, targets: targets }])
    }

    function popupClosing(popup: var): void {
        for (let i = 0; i < _openPopups.length; ++i) {
            if (_openPopups[i].popup === popup) {
                const record = _openPopups[i]
                record.handOver = true
                Qt.callLater(function() { record.handOver = false })
            }
        }
    }

    function popupClosed(popup: var): void {
        let index = -1
        for (let i = 0; i < _openPopups.length; ++i) {
            if (_openPopups[i].popup === popup)
                index = i
        }
        if (index < 0)
            return
        const record = _openPopups[index]
        _openPopups = _openPopups.filter(function(r) { return r.popup !== popup })
        // A popup opened after this one has the focus (a dialog chosen in this menu): it gives
        // it back itself.
        const holder = _indexOfPopupHolding(activeFocusItem(popup.parent))
        if (holder >= index)
            return
        for (let i = 0; i < record.targets.length; ++i) {
            const t = record.targets[i]
            if (isAlive(t) && t.visible && t.enabled) {
                t.forceActiveFocus(Qt.PopupFocusReason)
                return
            }
        }
    }

    // Asks yes or no; resolves true only for the yes button.
    //   UiHelpers.confirm(page, {title: "¿Borrar descarga?", text: "...", noText: "Cancelar",
    //                            yesText: "Borrar", yesFilled: true, yesColor: Theme.error})
    //       .then(function(yes) { ... })
    function confirm(host: var, options: var): var {
        return new Promise(function(resolve) {
            const dlg = openDialog(host, _confirmDialog, options)
            if (!dlg) {
                resolve(false)
                return
            }
            dlg.answered.connect(function(yes) { resolve(yes === true) })
        })
    }

    function _rootOf(item: var): var {
        let p = item
        while (p && p.parent)
            p = p.parent
        return p
    }

    // ---- text -------------------------------------------------------------------------------
    function safeString(v: var): string {
        return v === undefined || v === null ? "" : String(v)
    }

    // A length for display: "durationFormatted" when the item has it, else "duration" (seconds)
    // as m:ss, or h:mm:ss from one hour; "" when neither exists.
    function durationText(item: var): string {
        if (!item)
            return ""
        if (item.durationFormatted !== undefined && item.durationFormatted !== null)
            return String(item.durationFormatted)
        const d = Number(item.duration)
        if (item.duration === undefined || item.duration === null || item.duration === "" || !isFinite(d) || d < 0)
            return ""
        const total = Math.floor(d)
        const h = Math.floor(total / 3600)
        const m = Math.floor((total % 3600) / 60)
        const s = total % 60
        const ss = (s < 10 ? "0" : "") + s
        if (h > 0)
            return h + ":" + (m < 10 ? "0" : "") + m + ":" + ss
        return m + ":" + ss
    }
}
