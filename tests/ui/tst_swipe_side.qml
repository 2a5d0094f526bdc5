// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtTest
import Brelta.Ui

// The side a swipe uncovers: the fill, and the icon near the edge it uncovers first.
Item {
    id: root
    width: 600
    height: 300

    SwipeSide {
        id: side
        x: 20
        y: 20
        width: 400
        height: 76
    }
    SwipeDelegate {
        id: row
        x: 20
        y: 150
        width: 400
        height: 76
        text: "Mornings"
        swipe.left: SwipeSide {
            objectName: "editSide"
            width: parent.width
            height: parent.height
            color: Theme.accent
            iconName: "edit"
        }
    }

    TestCase {
        id: tc
        name: "SwipeSide"
        when: windowShown

        // Its colour, its rounding, and the icon 24 in from the edge it stands by, centred on
        // the row's height, whatever the size.
        function test_sides_data() {
            return [{ tag: "leading", color: Theme.accent, icon: "edit", trailing: false, width: 400 },
                    { tag: "trailing", color: Theme.error, icon: "delete", trailing: true, width: 400 },
                    { tag: "trailing, narrow", color: Theme.download, icon: "download", trailing: true, width: 120 }]
        }
        function test_sides(d) {
            side.color = d.color
            side.iconName = d.icon
            side.trailing = d.trailing
            side.width = d.width
            verify(Qt.colorEqual(side.color, d.color), "colour " + side.color)
            compare(side.radius, Theme.radiusCard)
            const icon = findChild(side, "swipeIcon")
            compare(icon.name, d.icon)
            if (d.trailing)
                compare(icon.x + icon.width, d.width - Theme.spaceXxl)
            else
                compare(icon.x, Theme.spaceXxl)
            compare(icon.y + icon.height / 2, side.height / 2)
            // It takes no focus: the row speaks for the swipe.
            verify(!side.activeFocusOnTab)
        }

        // In a row, a swipe to the right uncovers it at the row's size.
        function test_uncoveredByASwipe() {
            row.swipe.open(SwipeDelegate.Left)
            tryCompare(row.swipe, "position", 1)
            const shown = row.swipe.leftItem
            compare(shown.objectName, "editSide")
            verify(shown.visible)
            compare(shown.width, row.width)
            compare(findChild(shown, "swipeIcon").x, Theme.spaceXxl)
            row.swipe.close()
            tryCompare(row.swipe, "position", 0)
        }
    }
}
