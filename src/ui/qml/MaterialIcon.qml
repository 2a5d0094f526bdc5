// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts

// One Material icon drawn from the ligature font.
//   MaterialIcon { name: "favorite"; size: 24; color: Theme.accent }
Text {
    property string name: ""
    property real size: 24
    text: name
    textFormat: Text.PlainText
    // The ligature's width, not the width of its name spelt out.
    width: size
    height: size
    Layout.preferredWidth: size
    Layout.preferredHeight: size
    color: Theme.text
    font.family: Theme.iconFont
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    renderType: Text.QtRendering
}
