// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import "CollectionLogic.js" as CL

// The drag handle of a reorderable list row or card. Dragging moves rowItem; on release the row
// springs back and dropped(oldIndex, newIndex) reports the move with newIndex counted before the
// removal, as the services expect. Lists show the new order once the service has saved it.
MouseArea {
    id: handle

    property Item rowItem: null
    property int index: 0
    property int count: 1
    // Distance between the starts of two neighbouring rows (row size plus spacing).
    property real step: 80
    property bool horizontal: false
    property real _start: 0
    signal dropped(int oldIndex, int newIndex)

    cursorShape: Qt.SizeAllCursor
    preventStealing: true
    drag.target: rowItem
    drag.axis: horizontal ? Drag.XAxis : Drag.YAxis

    // Final place for a row dragged by delta.
    function targetFor(delta: real): int {
        return Math.max(0, Math.min(count - 1, index + Math.round(delta / step)))
    }
    // Reports a move from index to the final position "to" (also the test entry point).
    function dropAt(to: int): bool {
        if (to === index || to < 0 || to >= count)
            return false
        dropped(index, CL.reportedNewIndex(index, to))
        return true
    }

    onPressed: {
        if (rowItem)
            _start = horizontal ? rowItem.x : rowItem.y
        if (rowItem && rowItem.parent)
            rowItem.parent.z = 10
    }
    onReleased: handle._release()

    // The row springs back, then the move is reported.
    function _release(): void {
        if (!rowItem)
            return
        const delta = (horizontal ? rowItem.x : rowItem.y) - _start
        if (horizontal)
            rowItem.x = _start
        else
            rowItem.y = _start
        if (rowItem.parent)
            rowItem.parent.z = 0
        dropAt(targetFor(delta))
    }
}
