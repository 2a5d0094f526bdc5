// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtMultimedia
import BreltaCore
import Brelta.Ui

// The picture of a video player with on-screen controls: central play/pause, seek back and
// forward by 10 s, a progress bar with position and length, volume, subtitles (when the video has
// them), a speed menu and a full-screen switch. While the video plays the controls hide 3 s after
// the last touch, unless one of them has the focus (Tab reaches them hidden, and they show); they
// show whenever it does not play (paused, ended). The subtitles stay, lifted above the controls
// while those show.
//   VideoControls { player: someVideoPlayerController; subtitlesSource: "https://.../x.vtt" }
Item {
    id: controls

    property VideoPlayerController player: null
    // Whether the page shows the picture full screen; the switch asks the page to change it.
    property bool fullScreen: false
    signal fullScreenToggled()
    // The video's WebVTT file (a web address or a downloaded path); empty when it has none.
    property string subtitlesSource: ""
    readonly property bool subtitlesOn: subtitlesSource !== "" && AppData.subtitlesEnabled
    property bool shown: true
    readonly property bool playing: player !== null && player.isPlaying
    // On screen: touched lately, not playing, or a control of them has the focus.
    readonly property bool showing: shown || !playing || overlay.activeFocus
    readonly property list<real> speeds: [0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0]
    readonly property int hideAfterMs: 3000
    readonly property alias videoOutput: output

    function touch(): void {
        shown = true
        hideTimer.restart()
    }
    function release(): void {
        hideTimer.stop()
        if (_attached)
            _attached.detachOutput(output)
        _attached = null
    }
    function _fmt(ms: real): string {
        const total = Math.max(0, Math.floor(ms / 1000))
        const h = Math.floor(total / 3600)
        const m = Math.floor((total % 3600) / 60)
        const s = total % 60
        return (h > 0 ? h + ":" + (m < 10 ? "0" : "") : "") + m + ":" + (s < 10 ? "0" : "") + s
    }

    // The output follows the player: the one it leaves stops feeding it.
    property VideoPlayerController _attached: null
    function _attach(): void {
        if (_attached && _attached !== player)
            _attached.detachOutput(output)
        _attached = player
        if (player)
            player.attachOutput(output)
    }
    onPlayerChanged: _attach()
    Component.onCompleted: {
        _attach()
        touch()
    }
    Component.onDestruction: release()

    Rectangle { anchors.fill: parent; color: Theme.picture }
    VideoOutput {
        id: output
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectFit
    }
    SubtitleTrack {
        id: track
        source: controls.subtitlesOn ? controls.subtitlesSource : ""
        position: controls.player ? controls.player.position : 0
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onPositionChanged: controls.touch()
        onClicked: {
            if (controls.showing && controls.playing) {
                controls.shown = false
                hideTimer.stop()
            } else {
                controls.touch()
            }
        }
    }
    Timer {
        id: hideTimer
        interval: controls.hideAfterMs
        onTriggered: if (controls.playing && !overlay.activeFocus) controls.shown = false
    }

    // Kept in the tree and in the Tab order while hidden, so the keyboard and screen readers
    // reach the controls; the focus on one of them shows them all.
    FocusScope {
        id: overlay
        anchors.fill: parent
        opacity: controls.showing ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: Theme.fadeMs } }
        // The focus leaving them counts as a touch: they hide a while after.
        onActiveFocusChanged: if (!activeFocus) controls.touch()

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.black35 }
                GradientStop { position: 0.5; color: Theme.black10 }
                GradientStop { position: 1.0; color: Theme.black60 }
            }
        }
        Row {
            anchors.centerIn: parent
            spacing: 28
            GlassIconButton {
                anchors.verticalCenter: parent.verticalCenter
                iconName: "replay_10"
                iconSize: 30
                onClicked: {
                    controls.touch()
                    if (controls.player) controls.player.seek(Math.max(0, controls.player.position - 10000))
                }
            }
            GlassIconButton {
                objectName: "centralPlay"
                width: 64
                height: 64
                backdrop: true
                iconName: controls.player && controls.player.isPlaying ? "pause" : "play_arrow"
                iconSize: 40
                onClicked: {
                    controls.touch()
                    if (!controls.player)
                        return
                    if (controls.player.isPlaying) controls.player.pause()
                    else controls.player.play()
                }
            }
            GlassIconButton {
                anchors.verticalCenter: parent.verticalCenter
                iconName: "forward_10"
                iconSize: 30
                onClicked: {
                    controls.touch()
                    if (controls.player) controls.player.seek(Math.min(controls.player.duration, controls.player.position + 10000))
                }
            }
        }
        ColumnLayout {
            id: bottomBar
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.spaceS
            spacing: 0
            TimeSlider {
                id: progress
                objectName: "videoSeekBar"
                Layout.fillWidth: true
                Accessible.name: qsTr("Posición del video")
                positionMs: controls.player ? controls.player.position : 0
                durationMs: controls.player ? controls.player.duration : 0
                onSeekRequested: (ms) => {
                    controls.touch()
                    if (controls.player) controls.player.seek(ms)
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Label {
                    text: controls._fmt(controls.player ? controls.player.position : 0) + " / "
                          + controls._fmt(controls.player ? controls.player.duration : 0)
                    textFormat: Text.PlainText
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                    Layout.leftMargin: Theme.spaceS
                }
                Item { Layout.fillWidth: true }
                VolumeControl {
                    sliderWidth: controls.width < 420 ? 56 : 96
                    onUsed: controls.touch()
                }
                GlassIconButton {
                    objectName: "subtitlesButton"
                    visible: controls.subtitlesSource !== ""
                    iconName: controls.subtitlesOn ? "subtitles" : "subtitles_off"
                    iconColor: controls.subtitlesOn ? Theme.accent : Theme.text
                    iconSize: 20
                    toggle: true
                    on: controls.subtitlesOn
                    accessibleName: qsTr("Subtítulos")
                    onClicked: {
                        controls.touch()
                        AppData.subtitlesEnabled = !AppData.subtitlesEnabled
                    }
                }
                GlassIconButton {
                    id: speedButton
                    objectName: "speedButton"
                    iconName: "speed"
                    iconSize: 20
                    onClicked: {
                        controls.touch()
                        UiHelpers.popupMenu(speedMenu, speedButton)
                    }
                    // One speed of several: radio marks.
                    GlassMenu {
                        id: speedMenu
                        objectName: "speedMenu"
                        title: qsTr("Velocidad")
                        implicitWidth: 160
                        // The speeds of `speeds`, written out: as a Repeater's delegates they would be
                        // out of reach of the controls' id, and read the player from an untyped model.
                        SpeedItem { rate: controls.speeds[0]; player: controls.player }
                        SpeedItem { rate: controls.speeds[1]; player: controls.player }
                        SpeedItem { rate: controls.speeds[2]; player: controls.player }
                        SpeedItem { rate: controls.speeds[3]; player: controls.player }
                        SpeedItem { rate: controls.speeds[4]; player: controls.player }
                        SpeedItem { rate: controls.speeds[5]; player: controls.player }
                        SpeedItem { rate: controls.speeds[6]; player: controls.player }
                        SpeedItem { rate: controls.speeds[7]; player: controls.player }
                    }
                }
                GlassIconButton {
                    objectName: "fullScreenButton"
                    iconName: controls.fullScreen ? "fullscreen_exit" : "fullscreen"
                    iconSize: 22
                    onClicked: {
                        controls.touch()
                        controls.fullScreenToggled()
                    }
                }
            }
        }
    }

    // While they are hidden a click or a move over the picture only brings them back: it never
    // presses a control it cannot see.
    MouseArea {
        anchors.fill: parent
        visible: !controls.showing
        hoverEnabled: true
        onPositionChanged: controls.touch()
        onClicked: controls.touch()
    }

    // The cue, over the controls' shade on a dark band so it reads over any picture; its size
    // follows the picture's.
    Rectangle {
        id: subtitleBand
        objectName: "subtitleBand"
        readonly property rect picture: output.contentRect
        readonly property real lift: controls.showing ? bottomBar.height + Theme.spaceS : Theme.spaceM
        visible: controls.subtitlesOn && subtitleLabel.text !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.min(picture.y + picture.height, controls.height - lift) - height - Theme.spaceS
        width: Math.min(subtitleLabel.implicitWidth, picture.width * 0.9) + 2 * Theme.spaceS
        height: subtitleLabel.implicitHeight + Theme.spaceXs * 2
        radius: 4
        color: Theme.black60
        Behavior on y { NumberAnimation { duration: Theme.fadeMs } }
        Label {
            id: subtitleLabel
            objectName: "subtitleText"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, subtitleBand.picture.width * 0.9)
            // Escaped by the reader: only the cue's own <b>, <i> and <u> are markup.
            text: track.styledText
            textFormat: Text.StyledText
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Math.max(12, Math.round(subtitleBand.picture.height * 0.055))
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: track.text
        }
    }

    // One speed of the menu, a radio mark on the player's current one.
    component SpeedItem: GlassMenuItem {
        id: speedItem
        property real rate: 1
        property VideoPlayerController player: null
        text: speedItem.rate + "x"
        radio: true
        chosen: speedItem.player !== null && Math.abs(speedItem.player.playbackRate - speedItem.rate) < 0.01
        onTriggered: if (speedItem.player) speedItem.player.playbackRate = speedItem.rate
    }
}
