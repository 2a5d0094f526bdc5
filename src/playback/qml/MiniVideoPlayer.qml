// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtMultimedia
import BreltaCore
import Brelta.Ui

// The floating mini video bar, 75 high, shown while a video is minimised (visible follows the
// manager). It shows the live picture of the manager's player. A tap reopens VideoPlayerScreen,
// which takes the same player over.
//   MiniVideoPlayer { anchors.left: ...; anchors.right: ...; anchors.bottom: miniAudio.top }
MiniPlayerFrame {
    id: bar
    readonly property var item: MediaPlayerManager.currentVideo
    readonly property bool active: item !== null && item !== undefined && MediaPlayerManager.isVideoMinimized
    readonly property VideoPlayerController player: active ? MediaPlayerManager.videoController : null
    property VideoPlayerController _attached: null

    visible: active
    openObjectName: "miniVideoOpen"
    openName: qsTr("Abrir video: %1").arg(UiHelpers.safeString(bar.item ? bar.item.title : ""))
    title: bar.item ? UiHelpers.safeString(bar.item.title) : ""
    titleWeight: Font.Bold
    detail: qsTr("Video")
    playing: MediaPlayerManager.isVideoPlaying
    pictureWidth: barHeight * 16 / 9

    onOpenRequested: bar.reopen()
    onPlayPauseRequested: MediaPlayerManager.togglePlayVideo()
    onCloseRequested: MediaPlayerManager.stopVideo(false)

    onPlayerChanged: _attach()
    Component.onCompleted: _attach()
    Component.onDestruction: _detach()

    function _detach(): void {
        if (_attached && !_attached.isReleased)
            _attached.detachOutput(output)
        _attached = null
    }
    function _attach(): void {
        if (_attached === player)
            return
        _detach()
        if (player && !player.isReleased) {
            player.attachOutput(output)
            _attached = player
        }
    }

    // Reopens the video page (its player leaves this bar when the video is no longer minimised);
    // a tap while a page still moves waits for it. Resolves to the page, or null.
    function reopen(): var {
        return MediaActions.reopenVideo()
    }

    Rectangle {
        anchors.fill: parent
        radius: 18
        color: Theme.picture
        // Rounded like the bar: the picture is masked, not just clipped to its box.
        layer.enabled: true
        layer.effect: RoundedMask {}
        VideoOutput {
            id: output
            anchors.fill: parent
            fillMode: VideoOutput.PreserveAspectCrop
        }
    }
}
