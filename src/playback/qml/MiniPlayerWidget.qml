// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import BreltaCore
import Brelta.Ui

// The mini audio bar, 75 high, shown while audio is loaded (visible follows the manager).
// The main screen places it above the bottom bar:
//   MiniPlayerWidget { anchors.left: ...; anchors.right: ...; anchors.bottom: bottomBar.top }
// A tap opens FullScreenAudioPlayer on the root stack.
MiniPlayerFrame {
    id: bar
    readonly property var item: MediaPlayerManager.currentAudio
    readonly property bool active: item !== null && item !== undefined

    visible: active
    openObjectName: "miniAudioOpen"
    openName: qsTr("Abrir reproductor: %1").arg(UiHelpers.safeString(bar.item ? bar.item.title : ""))
    title: bar.active ? UiHelpers.safeString(bar.item.title) : ""
    detailObjectName: "miniAudioState"
    // What the audio really does: playing, paused, stopped or at the queue's end.
    detail: MediaPlayerManager.audioState === "paused" ? qsTr("En pausa")
          : MediaPlayerManager.audioState === "stopped" ? qsTr("Detenido")
          : MediaPlayerManager.audioState === "ended" ? qsTr("Terminado")
          : qsTr("Reproduciendo ahora")
    playing: MediaPlayerManager.isAudioPlaying

    function openPlayer(): var { return AppNavigator.pushRoot(MediaActions.audioPage, {}) }

    onOpenRequested: bar.openPlayer()
    onPlayPauseRequested: MediaPlayerManager.togglePlayAudio()
    onCloseRequested: MediaPlayerManager.stopAudio()

    SmartImage {
        anchors.fill: parent
        address: bar.active ? Platform.imageUrl(bar.item) : ""
        fit: "cover"
        borderRadius: 18
    }
}
