// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A square button 48 wide that shows an icon alone, beside an ActionButton: a quiet glass fill
// with a thin border, or outlined in its tint, with a spinner round the icon while busy. Screen
// readers read its text, which its tooltip shows too, under the pointer and with the keyboard
// focus; Tab reaches it, Enter, Return and Space press it.
//   SquareIconButton { iconName: "shuffle"; text: qsTr("Reproducir en aleatorio"); onClicked: ... }
//   SquareIconButton { look: SquareIconButton.Outlined; tint: Theme.accent; busy: ...; ... }
AbstractButton {
    id: square

    enum Look { Quiet, Outlined }
    property int look: SquareIconButton.Quiet
    property string iconName: ""
    // The icon's colour, and an outlined button's border.
    property color tint: Theme.text
    // A quiet button's border.
    property color borderColor: Theme.white12
    property bool busy: false
    readonly property real cornerRadius: look === SquareIconButton.Outlined ? Theme.radiusM : Theme.radiusCard

    width: 48
    height: 48
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: clicked()
    Keys.onReturnPressed: square.clicked()
    Keys.onEnterPressed: square.clicked()
    FocusRing { radius: square.cornerRadius }
    IconTip { objectName: "squareTip"; target: square; text: square.text; shown: square.hovered || square.activeFocus }

    contentItem: Item {
        BusyIndicator {
            objectName: "squareBusy"
            anchors.centerIn: parent
            visible: square.busy
            running: square.busy
            width: 40
            height: 40
            Material.accent: square.tint
        }
        MaterialIcon {
            objectName: "squareIcon"
            anchors.centerIn: parent
            name: square.iconName
            color: square.tint
            size: square.busy ? 18 : 24
        }
    }
    background: Rectangle {
        radius: square.cornerRadius
        color: square.look === SquareIconButton.Outlined ? (square.down ? Theme.white10 : "transparent")
                                                          : (square.down ? Theme.white16 : Theme.white08)
        border.width: square.look === SquareIconButton.Outlined ? 1.5 : 1
        border.color: square.look === SquareIconButton.Outlined ? square.tint : square.borderColor
    }
}
