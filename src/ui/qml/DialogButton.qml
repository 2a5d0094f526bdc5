// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls

// A dialog button: a grey or coloured text button, or a filled button with white text.
//   DialogButton { text: "Cancelar"; onClicked: ... }                          // grey text
//   DialogButton { text: "Cerrar"; textColor: Theme.accent }                   // accent text
//   DialogButton { text: "Borrar"; filled: true; fillColor: Theme.error }      // filled
AbstractButton {
    id: control
    Accessible.onPressAction: clicked()
    // Enter (the main one and the keypad's) presses it as Space does.
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    focusPolicy: Qt.StrongFocus
    FocusRing { radius: Theme.radiusM }
    property bool filled: false
    property color fillColor: Theme.accent
    property color textColor: filled ? Theme.text : Theme.secondaryText

    implicitHeight: 40
    implicitWidth: Math.max(64, implicitContentWidth + 32)
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontItem
    font.weight: Font.Medium
    hoverEnabled: true

    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: control.textColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: Theme.radiusXl
        color: control.filled ? (control.down ? Qt.darker(control.fillColor, 1.2) : control.fillColor)
                              : (control.down ? Theme.white12
                                              : control.hovered ? Theme.white06 : "transparent")
    }
}
