// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brelta.Ui

// The progress of a running catalogue prefetch, across the top of the main screen. Loaded only
// while a prefetch runs.
Rectangle {
    id: bannerBox
    property string statusMessage: ""
    property real percentage: 0
    readonly property string percentText: Math.trunc(percentage) + "%"
    readonly property alias messageLabel: messageLabel
    readonly property alias percentLabel: percentLabel

    implicitHeight: bannerColumn.implicitHeight + 24
    radius: Theme.radiusCard
    color: Theme.accent

    Column {
        id: bannerColumn
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: Theme.gapLarge
        spacing: Theme.spaceS

        Row {
            width: parent.width
            spacing: Theme.spaceM
            BusyIndicator {
                id: ring
                width: 22
                height: 22
                running: bannerBox.visible
                Material.accent: Theme.text
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                id: messageLabel
                width: parent.width - ring.width - percentLabel.width - 24
                anchors.verticalCenter: parent.verticalCenter
                text: bannerBox.statusMessage
                textFormat: Text.PlainText
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                elide: Text.ElideRight
            }
            Text {
                id: percentLabel
                anchors.verticalCenter: parent.verticalCenter
                text: bannerBox.percentText
                textFormat: Text.PlainText
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                font.bold: true
            }
        }
        ProgressBar {
            width: parent.width
            from: 0
            to: 1
            value: Math.max(0, Math.min(1, bannerBox.percentage / 100))
            Material.accent: Theme.text
        }
    }
}
