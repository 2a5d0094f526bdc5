// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// What a swiped row or tile shows behind it on one side: a fill rounded as the row, with an icon
// near the edge the swipe uncovers first (the left one unless trailing). The owner sizes it.
//   swipe.left: SwipeSide { width: parent.width; height: parent.height; color: Theme.accent; iconName: "edit" }
//   swipe.right: SwipeSide { ...; color: Theme.error; iconName: "delete"; trailing: true }
// Not a control: the row it belongs to says what a swipe does.
Rectangle {
    id: side
    property string iconName: ""
    property bool trailing: false

    radius: Theme.radiusCard
    MaterialIcon {
        objectName: "swipeIcon"
        anchors.left: side.trailing ? undefined : parent.left
        anchors.right: side.trailing ? parent.right : undefined
        anchors.leftMargin: Theme.spaceXxl
        anchors.rightMargin: Theme.spaceXxl
        anchors.verticalCenter: parent.verticalCenter
        name: side.iconName
    }
}
