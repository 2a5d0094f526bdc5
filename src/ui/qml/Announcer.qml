// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// Tells screen readers the outcome of an action that puts nothing focusable on screen (a snack
// bar, play/pause by key, a finished download). Qt 6.4 has no announcement call for AT-SPI, but
// readers speak a notification as it appears: this one appears anew, named by the text, for each
// announcement. Place one over the window:
//   Announcer {}        // then anywhere: UiHelpers.announce(qsTr("En pausa"))
Item {
    id: announcer
    objectName: "announcer"
    width: 1
    height: 1
    visible: false
    // What was last said (also while it is no longer shown).
    property string text: ""
    // How long the notification stays in the tree, for a reader that looks it up late.
    property int holdMs: 6000

    Accessible.role: Accessible.Notification
    Accessible.name: text

    function say(message: string): void {
        if (message === "")
            return
        // Hidden first: the same words twice are two appearances, so both are spoken.
        visible = false
        text = message
        visible = true
        hold.restart()
    }

    Timer {
        id: hold
        interval: announcer.holdMs
        onTriggered: announcer.visible = false
    }
    Connections {
        target: UiHelpers
        function onAnnounced(message: string): void { announcer.say(message) }
        function onCurrentSnackChanged(): void {
            if (UiHelpers.currentSnack)
                announcer.say((UiHelpers.currentSnack as SnackBarEntry).text)
        }
    }
}
