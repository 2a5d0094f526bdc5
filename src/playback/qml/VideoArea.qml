// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import BreltaCore
import Brelta.Ui

// The black video area of VideoPlayerScreen: the picture with its controls once the player is
// initialised (else a busy indicator), the minimise button, and the vertical drags of the page.
// The page gives what it shows as typed values and hears back through the signals.
Rectangle {
    id: area
    // The page it covers when full screen.
    required property Item page
    property Item slot: null
    property VideoPlayerController player: null
    // The page's player has its controls set up.
    property bool playerControls: false
    property bool fullScreen: false
    property string subtitlesSource: ""
    signal fullScreenToggled()
    signal minimizeRequested()
    // A drag down of the picture: how far it moved since the last report, then its end.
    signal dragMoved(dy: real)
    signal dragEnded()
    readonly property VideoControls controlsItem: controlsLoader.item as VideoControls

    color: Theme.picture
    // Both layouts put their slot at the top left corner of the page; full screen, the picture
    // takes the whole page with the controls over it.
    x: 0
    y: 0
    width: area.fullScreen ? area.page.width : (area.slot ? area.slot.width : 0)
    height: area.fullScreen ? area.page.height : (area.slot ? area.slot.height : 0)

    Loader {
        id: controlsLoader
        anchors.fill: parent
        active: area.playerControls && area.player !== null && area.player.isInitialized
        sourceComponent: VideoControls {}
    }
    // Set from here: the page is not in scope inside the loaded component.
    Binding {
        target: area.controlsItem
        property: "player"
        value: area.player
        when: area.controlsItem !== null
        restoreMode: Binding.RestoreNone
    }
    Binding {
        target: area.controlsItem
        property: "fullScreen"
        value: area.fullScreen
        when: area.controlsItem !== null
        restoreMode: Binding.RestoreNone
    }
    Binding {
        target: area.controlsItem
        property: "subtitlesSource"
        value: area.subtitlesSource
        when: area.controlsItem !== null
    }
    Connections {
        target: area.controlsItem
        function onFullScreenToggled() { area.fullScreenToggled() }
    }
    BusyIndicator {
        anchors.centerIn: parent
        visible: !controlsLoader.active
        running: visible
        Material.accent: Theme.accent
    }

    DragHandler {
        id: drag
        target: null
        xAxis.enabled: false
        property real lastY: 0
        onActiveChanged: {
            if (active) {
                lastY = 0
            } else {
                area.dragEnded()
            }
        }
        onTranslationChanged: {
            if (!active)
                return
            area.dragMoved(translation.y - lastY)
            lastY = translation.y
        }
    }

    GlassIconButton {
        objectName: "minimizeButton"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: Theme.gapMedium
        backdrop: true
        iconName: "keyboard_arrow_down"
        iconSize: 28
        onClicked: area.minimizeRequested()
    }
}
