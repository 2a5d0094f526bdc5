// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls

// A row of a list, 76 high, that opens something and has a menu. Screen readers read it as a list
// item named by its text; Tab reaches it with a ring round it. A click, Enter or Return open it;
// a long press, a right click, the Menu key (or Shift+F10) ask for its menu. While its list is
// being edited (editMode) it does neither. The row swipes only where swipe.enabled is set.
//   ListRow {
//       text: name                                   // what it is called, for screen readers
//       contentItem: ListRowContent { title: name; detail: "3 ítems" }
//       onOpenRequested: ...
//       onMenuRequested: (at) => ...   // at: a point of the window, "pointer", or undefined (keys)
//   }
SwipeDelegate {
    id: row

    property bool editMode: false
    signal openRequested()
    signal menuRequested(var at)

    // Each says whether it did anything.
    function open() {
        if (editMode)
            return false
        openRequested()
        return true
    }
    function showMenu(at) {
        if (editMode)
            return false
        menuRequested(at)
        return true
    }

    Accessible.role: Accessible.ListItem
    Accessible.name: text
    Accessible.onPressAction: clicked()
    focusPolicy: Qt.StrongFocus
    height: 76
    padding: 0
    swipe.enabled: false

    Keys.onReturnPressed: open()
    Keys.onEnterPressed: open()
    Keys.onPressed: (event) => { if (UiHelpers.isMenuKey(event)) { event.accepted = true; showMenu(undefined) } }
    FocusRing { radius: Theme.radiusCard; anchors.margins: 0 }

    onClicked: open()
    onPressAndHold: showMenu("pointer")
    // A right click opens the menu at the pointer, as a long press does.
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: (eventPoint) => row.showMenu(eventPoint.scenePosition)
    }

    background: Rectangle {
        objectName: "rowBackground"
        radius: Theme.radiusCard
        color: row.down ? Theme.white10 : Theme.white05
    }
}
