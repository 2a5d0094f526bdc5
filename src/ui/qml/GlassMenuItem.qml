// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls

// One entry of a GlassMenu: a leading icon and its label, or a radio mark for one choice of
// several (speeds, qualities), read as a checkable entry with its checked state.
//   GlassMenuItem { iconName: "info_outline"; text: "Información"; onTriggered: ... }
//   GlassMenuItem { radio: true; chosen: rate === 1; text: "1x"; onTriggered: ... }
MenuItem {
    id: entry

    property string iconName: ""
    property color iconColor: Theme.text
    property color textColor: Theme.text
    property bool radio: false
    // Whether this is the current choice (radio entries): the mark and the checked state follow
    // it, not the press.
    property bool chosen: false

    checkable: radio
    checked: radio && chosen
    // A press toggles a checkable entry: the current choice stays checked.
    onToggled: if (checked !== (radio && chosen)) checked = Qt.binding(function() { return entry.radio && entry.chosen })
    focusPolicy: Qt.StrongFocus
    implicitHeight: 48
    leftPadding: Theme.spaceL
    rightPadding: Theme.spaceL
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontItem

    Accessible.name: text
    // A radio item for screen readers (where the toolkit lets a menu entry say so; Qt 6.4 keeps
    // the menu item's role, with its checkable and checked states). The control gives itself
    // its own role once screen readers are active, after any binding here ran: the menu calls
    // this as it opens.
    function _tellScreenReaders(): void {
        if (radio)
            Accessible.role = Accessible.RadioButton
    }

    indicator: null
    contentItem: Row {
        spacing: Theme.spaceM
        Item {
            anchors.verticalCenter: parent.verticalCenter
            visible: entry.radio
            width: 20
            height: 20
            Rectangle {
                objectName: "radioMark"
                anchors.fill: parent
                radius: width / 2
                color: "transparent"
                border.width: 2
                border.color: entry.checked ? Theme.accent : Theme.secondaryText
                Rectangle {
                    anchors.centerIn: parent
                    visible: entry.checked
                    width: 10
                    height: 10
                    radius: 5
                    color: Theme.accent
                }
            }
        }
        MaterialIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: entry.iconName !== ""
            name: entry.iconName
            color: entry.iconColor
            size: 22
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            width: entry.availableWidth - (entry.radio ? 20 + Theme.spaceM : 0)
                   - (entry.iconName !== "" ? 22 + Theme.spaceM : 0)
            text: entry.text
            textFormat: Text.PlainText
            color: entry.textColor
            font: entry.font
            elide: Text.ElideRight
        }
    }
    background: Rectangle {
        implicitWidth: 200
        radius: Theme.radiusS
        color: entry.down ? Theme.white12 : entry.highlighted ? Theme.white08 : "transparent"
    }
}
