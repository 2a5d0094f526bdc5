// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma Singleton
import QtQuick
import BreltaCore
import Brelta.Ui

// The player keys, shared by the video page, the audio page and the main screen:
//   Keys.onPressed: (event) => PlaybackKeys.handleVideo(event, player, page)
// Each handler accepts the event only when it acted on it, so other keys go on to their owners.
QtObject {
    id: keys

    readonly property int seekStepMs: 10000
    readonly property real volumeStep: 0.05

    // The sheet with every key, in the interface language; rows of [keys, what they do].
    readonly property var rows: [
        [qsTr("Espacio, K"), qsTr("Reproducir o pausar")],
        ["←, J", qsTr("Retroceder 10 segundos")],
        ["→, L", qsTr("Avanzar 10 segundos")],
        ["↑, ↓", qsTr("Subir o bajar el volumen")],
        ["M", qsTr("Silenciar")],
        ["F, F11", qsTr("Pantalla completa (video)")],
        ["Esc", qsTr("Salir de pantalla completa")],
        ["N, P", qsTr("Siguiente o anterior")],
        [qsTr("Inicio, Fin"), qsTr("Ir al principio o al final")],
        ["0 – 9", qsTr("Ir al 0 – 90 %")],
        ["?", qsTr("Mostrar estos atajos")],
        ["Ctrl+,", qsTr("Abrir la configuración")],
        ["Ctrl+F, /", qsTr("Buscar")],
        [qsTr("Menú, Mayús+F10"), qsTr("Abrir el menú del elemento")]
    ]

    // Modifiers belong to the window and the desktop (Alt+Left is "back"): left alone.
    function _plain(event: var): bool {
        return (event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier)) === 0
    }

    function _volume(event: var): bool {
        if (event.key === Qt.Key_Up || event.key === Qt.Key_Down) {
            const step = event.key === Qt.Key_Up ? keys.volumeStep : -keys.volumeStep
            MediaPlayerManager.volume = Math.max(0, Math.min(1, MediaPlayerManager.volume + step))
            if (step > 0)
                MediaPlayerManager.muted = false
            UiHelpers.announce(qsTr("Volumen %1 %").arg(Math.round(MediaPlayerManager.volume * 100)))
            return true
        }
        if (event.key === Qt.Key_M) {
            MediaPlayerManager.muted = !MediaPlayerManager.muted
            UiHelpers.announce(MediaPlayerManager.muted ? qsTr("Silenciado") : qsTr("Sonido activado"))
            return true
        }
        return false
    }

    // Seeks and jumps on any player: seek(ms) with its position and duration in ms.
    function _seekKeys(event: var, position: real, duration: real, seek: var): bool {
        switch (event.key) {
        case Qt.Key_Left:
        case Qt.Key_J:
            seek(Math.max(0, position - keys.seekStepMs))
            return true
        case Qt.Key_Right:
        case Qt.Key_L:
            seek(duration > 0 ? Math.min(duration, position + keys.seekStepMs) : position + keys.seekStepMs)
            return true
        case Qt.Key_Home:
            seek(0)
            return true
        case Qt.Key_End:
            // The last second, so the end is seen rather than skipped.
            if (duration > 0)
                seek(Math.max(0, duration - 1000))
            return true
        }
        if (event.key >= Qt.Key_0 && event.key <= Qt.Key_9 && duration > 0) {
            seek(Math.floor(duration * (event.key - Qt.Key_0) / 10))
            return true
        }
        return false
    }

    // A key pressed on a page shows nothing focusable: screen readers are told what it did.
    function _sayPlaying(playing: bool): void {
        UiHelpers.announce(playing ? qsTr("Reproduciendo") : qsTr("En pausa"))
    }

    function _isPlayPause(event: var): bool {
        return event.key === Qt.Key_Space || event.key === Qt.Key_K || event.key === Qt.Key_MediaTogglePlayPause
                || event.key === Qt.Key_MediaPlay || event.key === Qt.Key_MediaPause
    }

    // The video page: its player, and the page for full screen (toggleFullScreen, fullScreen).
    function handleVideo(event: var, player: var, page: var): bool {
        if (!_plain(event) || !player || player.isReleased)
            return false
        let done = true
        if (_isPlayPause(event)) {
            const was = player.isPlaying
            if (was) player.pause()
            else player.play()
            _sayPlaying(!was)
        } else if (event.key === Qt.Key_F || event.key === Qt.Key_F11) {
            page.toggleFullScreen()
        } else if (event.key === Qt.Key_N || event.key === Qt.Key_MediaNext) {
            MediaPlayerManager.playNextVideo()
        } else if (event.key === Qt.Key_P || event.key === Qt.Key_MediaPrevious) {
            MediaPlayerManager.playPreviousVideo()
        } else if (!_volume(event)) {
            done = _seekKeys(event, player.position, player.duration, function(ms) { player.seek(ms) })
        }
        event.accepted = done
        return done
    }

    // The audio page: the manager's audio player.
    function handleAudio(event: var): bool {
        if (!_plain(event) || !MediaPlayerManager.currentAudio)
            return false
        let done = true
        if (_isPlayPause(event)) {
            const was = MediaPlayerManager.isAudioPlaying
            MediaPlayerManager.togglePlayAudio()
            _sayPlaying(!was)
        } else if (event.key === Qt.Key_N || event.key === Qt.Key_MediaNext) {
            MediaPlayerManager.playNextAudio()
        } else if (event.key === Qt.Key_P || event.key === Qt.Key_MediaPrevious) {
            MediaPlayerManager.playPreviousAudio()
        } else if (!_volume(event)) {
            done = _seekKeys(event, MediaPlayerManager.audioPosition, MediaPlayerManager.audioDuration,
                             function(ms) { MediaPlayerManager.seekAudio(ms) })
        }
        event.accepted = done
        return done
    }

    // Anywhere else while something plays: play/pause, next and previous of what is in use (the
    // video when one is open, else the audio).
    function handleAnywhere(event: var): bool {
        if (!_plain(event))
            return false
        const video = MediaPlayerManager.currentVideo !== null && MediaPlayerManager.videoController !== null
        const audio = MediaPlayerManager.currentAudio !== null
        if (!video && !audio)
            return false
        let done = true
        if (_isPlayPause(event)) {
            const was = video ? MediaPlayerManager.videoController.isPlaying : MediaPlayerManager.isAudioPlaying
            if (video) MediaPlayerManager.togglePlayVideo()
            else MediaPlayerManager.togglePlayAudio()
            _sayPlaying(!was)
        } else if (event.key === Qt.Key_N || event.key === Qt.Key_MediaNext) {
            if (video) MediaPlayerManager.playNextVideo()
            else MediaPlayerManager.playNextAudio()
        } else if (event.key === Qt.Key_P || event.key === Qt.Key_MediaPrevious) {
            if (video) MediaPlayerManager.playPreviousVideo()
            else MediaPlayerManager.playPreviousAudio()
        } else {
            done = false
        }
        event.accepted = done
        return done
    }

    // "?" (typed with or without Shift) opens the shortcuts sheet.
    function isHelpKey(event: var): bool {
        return event.text === "?" && (event.modifiers & (Qt.ControlModifier | Qt.AltModifier)) === 0
    }
}
