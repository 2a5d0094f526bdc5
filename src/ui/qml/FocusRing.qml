// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Templates as T

// Where the keyboard is: an accent outline over its parent while the parent has the focus. The
// page scrolls so that the focused control is on screen, as Tab moves through a long page.
//   Item { activeFocusOnTab: true; FocusRing { radius: Theme.radiusM } }
Rectangle {
    id: ring
    objectName: "focusRing"
    anchors.fill: parent
    anchors.margins: -2
    color: "transparent"
    border.color: Theme.accent
    border.width: 2
    // Controls tell keyboard focus from a click's; other items take the focus only from the keyboard.
    // A control given the focus as a dialog opens shows it too: Enter presses it.
    readonly property T.Control _control: parent as T.Control
    visible: _control ? _control.visualFocus || (_control.activeFocus && _control.focusReason === Qt.PopupFocusReason)
                      : (parent ? parent.activeFocus : false)
    z: 100

    onVisibleChanged: if (visible) _bringIntoView()

    function _bringIntoView() {
        const target = ring.parent
        for (let p = target ? target.parent : null; p; p = p.parent) {
            // The nearest vertical Flickable (lists and scrolling pages).
            if (p.contentY === undefined || p.contentHeight === undefined || p.contentHeight <= p.height)
                continue
            const top = target.mapToItem(p.contentItem, 0, 0).y
            const margin = 24
            // Keep clear of what floats over the bottom of the page (bars, mini players).
            const bottomSpace = p.bottomMargin !== undefined ? Math.max(p.bottomMargin, 100) : 100
            const minY = p.originY !== undefined ? p.originY : 0
            const maxY = minY + p.contentHeight - p.height
            if (top - margin < p.contentY)
                p.contentY = Math.max(minY, top - margin)
            else if (top + target.height + bottomSpace > p.contentY + p.height)
                p.contentY = Math.min(maxY, top + target.height + bottomSpace - p.height)
            return
        }
    }
}
