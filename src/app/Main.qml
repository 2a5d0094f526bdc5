// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brelta.Ui
import BreltaCore

// The application window. The whole interface below it is one Loader so that a restart can build
// a fresh main screen over the same services.
ApplicationWindow {
    id: window
    // The program sets the place it opens at (WindowPlacement); this is for a bare load.
    width: 1200
    height: 800
    minimumWidth: 360
    minimumHeight: 560
    visible: true
    title: "Brelta"
    color: Theme.background
    font.family: "Roboto"

    Material.theme: Material.Dark
    Material.accent: Theme.accent
    Material.primary: Theme.accent
    Material.background: Theme.background
    Material.foreground: Theme.text

    // keepSettings: the settings page asked (a language or folder change), and the new screen
    // shows it again on the same tab, so the user stays where they were.
    function restartInterface(keepSettings: bool): void {
        const screen = rootLoader.item as MainScreen
        const tab = keepSettings === true && screen ? screen.selectedTab : -1
        rootLoader.active = false
        rootLoader.active = true
        const fresh = rootLoader.item as MainScreen
        if (tab >= 0 && fresh) {
            fresh.selectTab(tab)
            fresh.openSettings()
        }
    }

    // The main screen currently shown (null while it is being rebuilt).
    readonly property Item mainScreen: rootLoader.item as Item

    Loader {
        id: rootLoader
        anchors.fill: parent
        focus: true
        sourceComponent: MainScreen {}
    }

    // A download, the stored catalogue or a setting could not be written: the disk is full.
    Connections {
        target: DiskSpace
        function onFull() {
            UiHelpers.showCustomSnackBar(qsTr("No hay espacio suficiente"), true)
        }
    }

    // Snack bars float over every page, the player pages included.
    SnackBarHost {
        anchors.fill: parent
        z: 1000
    }
    // Says snack bars and other outcomes to screen readers.
    Announcer {}
}
