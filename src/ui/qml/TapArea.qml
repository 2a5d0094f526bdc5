// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// The pressable surface of a card or bar: a click or Enter/Space "taps" it, a long press, a
// right click or the Menu key (Shift+F10 too) "holds" it. Screen readers see a button named
// `name`; Tab reaches it and a ring shows where the keyboard is.
//   TapArea { name: card.title; onTapped: card.open(); onHeld: (at) => card.showMenu(at) }
// at is where the pointer held it, in the window's coordinates (a menu opens there), or null
// from the keyboard (a menu opens at the card).
MouseArea {
    id: area
    property string name: ""
    property string description: ""
    property int role: Accessible.Button
    property real ringRadius: Theme.radiusCard
    signal tapped()
    signal held(var at)

    anchors.fill: parent
    hoverEnabled: true
    cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
    activeFocusOnTab: enabled && visible

    // Added, not ORed: both are single bits, and Qt 6.4 compiles no `|` in a binding.
    acceptedButtons: Qt.LeftButton + Qt.RightButton
    onClicked: (mouse) => {
        if (mouse.button === Qt.RightButton)
            area.held(area.mapToItem(null, mouse.x, mouse.y))
        else
            area.tapped()
    }
    onPressAndHold: (mouse) => { if (mouse.button === Qt.LeftButton) area.held(area.mapToItem(null, mouse.x, mouse.y)) }

    Accessible.role: role
    Accessible.name: name
    Accessible.description: description
    Accessible.focusable: true
    Accessible.onPressAction: if (area.enabled) area.tapped()
    Keys.onSpacePressed: (event) => { if (!event.isAutoRepeat) area.tapped() }
    Keys.onReturnPressed: area.tapped()
    Keys.onEnterPressed: area.tapped()
    Keys.onPressed: (event) => { if (UiHelpers.isMenuKey(event)) { event.accepted = true; area.held(null) } }

    FocusRing { radius: area.ringRadius }
    // Under the pointer it lightens, so the card or bar shows it can be pressed.
    Rectangle {
        anchors.fill: parent
        radius: area.ringRadius
        color: Theme.white08
        visible: area.containsMouse && area.enabled
        z: 99
    }
}
