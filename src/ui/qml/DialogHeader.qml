// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The heading of a glass dialog: an icon and the title in bold white. Not a control: screen
// readers read its text, and the dialog itself is named by the same title.
//   DialogHeader { iconName: "keyboard"; text: qsTr("Atajos de teclado") }
// A dialog gets one by its titleIcon (LiquidGlassDialog { title: ...; titleIcon: "info" }).
RowLayout {
    id: header
    property string iconName: ""
    property color iconColor: Theme.accent
    property real iconSize: 26
    property string text: ""

    spacing: Theme.gapMedium
    MaterialIcon {
        objectName: "headerIcon"
        name: header.iconName
        color: header.iconColor
        size: header.iconSize
    }
    Label {
        objectName: "headerLabel"
        Layout.fillWidth: true
        text: header.text
        textFormat: Text.PlainText
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontTitle
        font.bold: true
    }
}
