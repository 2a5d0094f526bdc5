// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import BreltaCore
import Brelta.Ui

// Mute and a volume slider, for audio and video alike (the manager keeps and stores the choice).
//   VolumeControl { sliderWidth: 96; onUsed: controls.touch() }
Row {
    id: volume
    property real sliderWidth: 96
    property real iconSize: 20
    property color accent: Theme.accent
    // Any change by the user (the video controls stay up meanwhile).
    signal used()
    spacing: 0

    GlassIconButton {
        objectName: "muteButton"
        anchors.verticalCenter: parent.verticalCenter
        iconName: MediaPlayerManager.muted || MediaPlayerManager.volume === 0 ? "volume_off"
                  : MediaPlayerManager.volume < 0.5 ? "volume_down" : "volume_up"
        iconSize: volume.iconSize
        toggle: true
        on: MediaPlayerManager.muted
        accessibleName: qsTr("Silenciar")
        onClicked: {
            volume.used()
            MediaPlayerManager.muted = !MediaPlayerManager.muted
        }
    }
    Slider {
        id: slider
        objectName: "volumeSlider"
        anchors.verticalCenter: parent.verticalCenter
        width: volume.sliderWidth
        // In percent, as readers say it.
        from: 0
        to: 100
        stepSize: 5
        value: Math.round((MediaPlayerManager.muted ? 0 : MediaPlayerManager.volume) * 100)
        Accessible.name: qsTr("Volumen")
        Accessible.description: qsTr("%1 %").arg(Math.round(value))
        onMoved: {
            volume.used()
            MediaPlayerManager.volume = value / 100
            if (value > 0)
                MediaPlayerManager.muted = false
        }
        background: Item {
            x: slider.leftPadding
            y: slider.topPadding + slider.availableHeight / 2 - 2
            width: slider.availableWidth
            height: 4
            Rectangle { anchors.fill: parent; radius: Theme.radiusXs; color: Theme.white25 }
            Rectangle {
                width: slider.visualPosition * parent.width
                height: parent.height
                radius: Theme.radiusXs
                color: volume.accent
            }
        }
        handle: Rectangle {
            x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
            y: slider.topPadding + slider.availableHeight / 2 - height / 2
            width: 12
            height: 12
            radius: 6
            color: volume.accent
            border.width: slider.visualFocus ? 2 : 0
            border.color: Theme.text
        }
    }
}
