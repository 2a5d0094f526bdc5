// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls

// A wide button with an icon and a bold label, drawn in one of three looks: filled with the accent
// (the main action), outlined in the accent, or a quiet glass fill. Screen readers read its text;
// Tab reaches it, Enter, Return and Space press it.
//   ActionButton { text: qsTr("Reproducir"); iconName: "play_arrow"; onClicked: ... }
//   ActionButton { look: ActionButton.Outlined; text: ...; iconName: "description" }
AbstractButton {
    id: button

    enum Look { Filled, Outlined, Quiet }
    property int look: ActionButton.Filled
    property string iconName: ""
    property int iconSize: 20
    property int labelSize: Theme.fontItem
    property real cornerRadius: Theme.radiusCard
    // Icon and label in the middle, or from the left after leftPadding (Qt.AlignLeft).
    property int alignment: Qt.AlignHCenter
    // The icon's and the label's colour.
    readonly property color foreground: look === ActionButton.Outlined ? Theme.accent : Theme.text

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    FocusRing { radius: Theme.radiusM }

    contentItem: Item {
        Row {
            anchors.horizontalCenter: button.alignment === Qt.AlignLeft ? undefined : parent.horizontalCenter
            anchors.left: button.alignment === Qt.AlignLeft ? parent.left : undefined
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spaceS
            MaterialIcon {
                objectName: "actionIcon"
                name: button.iconName
                color: button.foreground
                size: button.iconSize
                anchors.verticalCenter: parent.verticalCenter
            }
            Label {
                objectName: "actionLabel"
                textFormat: Text.PlainText
                text: button.text
                color: button.foreground
                font.family: Theme.fontFamily
                font.pixelSize: button.labelSize
                font.bold: true
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
    background: Rectangle {
        radius: button.cornerRadius
        color: {
            switch (button.look) {
            case ActionButton.Outlined:
                return button.down ? Theme.withAlpha(Theme.accent, 0.2) : "transparent"
            case ActionButton.Quiet:
                return button.down ? Theme.white14 : Theme.white07
            default:
                return button.down ? Qt.darker(Theme.accent, 1.2) : Theme.accent
            }
        }
        border.width: button.look === ActionButton.Outlined ? 1.5 : button.look === ActionButton.Quiet ? 0.5 : 0
        border.color: button.look === ActionButton.Outlined ? Theme.accent : Theme.white12
    }
}
