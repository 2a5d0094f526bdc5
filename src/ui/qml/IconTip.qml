// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// The tip of a control that shows an icon alone: its name, under the pointer and while it has
// the keyboard focus (at once then). Made only while shown.
//   AbstractButton { id: b; IconTip { target: b; text: b.text; shown: b.hovered || b.activeFocus } }
Loader {
    id: tipSlot
    property Item target: null
    property string text: ""
    property bool shown: false
    active: shown && text !== "" && target !== null && target.visible
    sourceComponent: PlainToolTip {}
    onLoaded: {
        var tip = item as PlainToolTip
        tip.parent = tipSlot.target
        tip.delay = tipSlot.target.activeFocus ? 0 : 600
        tip.text = Qt.binding(function() { return tipSlot.text })
        tip.open()
    }
}
