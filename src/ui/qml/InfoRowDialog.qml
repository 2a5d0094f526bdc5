// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls

// A label and value pair of an information dialog: the label small and grey above the value.
//   InfoRowDialog { label: "Título"; value: "..." }
Column {
    id: row
    property string label: ""
    property string value: ""
    spacing: Theme.spaceXs
    Label {
        width: parent.width
        text: row.label
        textFormat: Text.PlainText
        color: Theme.secondaryText
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }
    Label {
        width: parent.width
        text: row.value
        textFormat: Text.PlainText
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontItem
        wrapMode: Text.Wrap
    }
}
