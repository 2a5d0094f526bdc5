// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Brelta.Ui

// A Home section title: bold, after a short accent bar.
Item {
    id: title
    property string text: ""
    implicitWidth: row.implicitWidth + 32
    implicitHeight: 52
    height: visible ? implicitHeight : 0
    Row {
        id: row
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gapMedium
        Rectangle { width: 4; height: 20; radius: Theme.radiusXs; color: Theme.accent; anchors.verticalCenter: parent.verticalCenter }
        Label {
            text: title.text
            textFormat: Text.PlainText
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontTitle
            font.bold: true
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
