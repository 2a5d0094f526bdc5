// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtMultimedia
import Brelta
import Brelta.Ui
import Brelta.Playback
import Brelta.Settings
import Brelta.Browse
import Brelta.Collection
import BreltaCore

// The reference window: the same modules as the program, one label, nothing loaded.
ApplicationWindow {
    width: 1200
    height: 800
    visible: true
    title: "Bare"
    color: "#0A0A0A"
    Material.theme: Material.Dark
    Label {
        anchors.centerIn: parent
        text: "Brelta"
        font.pixelSize: 32
    }
}
