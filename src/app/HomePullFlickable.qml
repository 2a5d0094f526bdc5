// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls

// A scrolling column of the Home tab that can always be pulled down; letting go far enough emits
// pulled() (the refresh).
Flickable {
    id: flick
    default property alias content: column.data
    property real pullThreshold: 80
    signal pulled()

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    contentWidth: width
    contentHeight: column.height
    clip: true
    boundsBehavior: Flickable.DragOverBounds
    flickableDirection: Flickable.VerticalFlick

    property bool _armed: false
    onContentYChanged: if (dragging && contentY < -pullThreshold) _armed = true
    onDraggingChanged: {
        if (!dragging && _armed) {
            _armed = false
            pulled()
        }
    }

    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

    Column {
        id: column
        width: flick.width
        onChildrenChanged: {
            for (let i = 0; i < children.length; ++i) {
                const c = children[i]
                if (c.width === 0 || c.width === undefined)
                    c.width = Qt.binding(function() { return column.width })
            }
        }
    }
}
