// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brelta.Ui

// The black video area of VideoPlayerScreen: the picture with its controls once the player is
// initialised (else a busy indicator), the minimise button, and the vertical drags of the page.
Rectangle {
    id: area
    required property var page
    property Item slot: null
    readonly property VideoControls controlsItem: controlsLoader.item as VideoControls

    color: Theme.picture
    // Both layouts put their slot at the top left corner of the page; full screen, the picture
    // takes the whole page with the controls over it.
    x: 0
    y: 0
    width: page.fullScreen ? page.width : (slot ? slot.width : 0)
    height: page.fullScreen ? page.height : (slot ? slot.height : 0)

    Loader {
        id: controlsLoader
        anchors.fill: parent
        active: area.page._playerControls && area.page._videoController !== null
                && area.page._videoController.isInitialized
        sourceComponent: VideoControls {}
    }
    // Set from here: the page is not in scope inside the loaded component.
    Binding {
        target: area.controlsItem
        property: "player"
        value: area.page._videoController
        when: area.controlsItem !== null
        restoreMode: Binding.RestoreNone
    }
    Binding {
        target: area.controlsItem
        property: "fullScreen"
        value: area.page.fullScreen
        when: area.controlsItem !== null
        restoreMode: Binding.RestoreNone
    }
    Binding {
        target: area.controlsItem
        property: "subtitlesSource"
        value: area.page.subtitlesSource
        when: area.controlsItem !== null
    }
    Connections {
        target: area.controlsItem
        function onFullScreenToggled() { area.page.toggleFullScreen() }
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
                area.page._handleVerticalDragEnd()
            }
        }
        onTranslationChanged: {
            if (!active)
                return
            area.page._handleVerticalDragUpdate(translation.y - lastY)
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
        onClicked: area.page.minimize()
    }
}
