// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma Singleton
import QtQuick
import BreltaCore
import Brelta.Ui

// The player keys, shared by the video page, the audio page and the main screen:
//   Keys.onPressed: (event) => PlaybackKeys.videoKey(event.key, event.modifiers, player, page)
// Each handler takes the key only when it acted on it, so other keys go on to their owners; the
// caller sets the event's accepted from what it says (the handlers read keys, not events: an event
// has no type name in QML yet, and a value read from an untyped one cannot be compiled).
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
    // Control, Alt and Meta are the bits 26 to 28 of the modifiers (read by arithmetic: Qt 6.4's
    // compiler has no bitwise operators).
    function _plain(modifiers: int): bool {
        return Math.floor(modifiers / Qt.ControlModifier) % 8 === 0
    }

    function _volume(key: int): bool {
        if (key === Qt.Key_Up || key === Qt.Key_Down) {
            MediaPlayerManager.volume = Math.max(0, Math.min(1, MediaPlayerManager.volume
                                                             + (key === Qt.Key_Up ? keys.volumeStep : -keys.volumeStep)))
            if (key === Qt.Key_Up)
                MediaPlayerManager.muted = false
            UiHelpers.announce(qsTr("Volumen %1 %").arg(Math.round(MediaPlayerManager.volume * 100)))
            return true
        }
        if (key === Qt.Key_M) {
            MediaPlayerManager.muted = !MediaPlayerManager.muted
            UiHelpers.announce(MediaPlayerManager.muted ? qsTr("Silenciado") : qsTr("Sonido activado"))
            return true
        }
        return false
    }

    // What _seekTarget says of a key that seeks nothing, and of one it takes without seeking (End
    // before the length is known).
    readonly property real _notASeekKey: -1
    readonly property real _noSeek: -2

    // Seeks and jumps on any player, from its position and duration in ms: where to seek to.
    function _seekTarget(key: int, position: real, duration: real): real {
        switch (key) {
        case Qt.Key_Left:
        case Qt.Key_J:
            return Math.max(0, position - keys.seekStepMs)
        case Qt.Key_Right:
        case Qt.Key_L:
            return duration > 0 ? Math.min(duration, position + keys.seekStepMs) : position + keys.seekStepMs
        case Qt.Key_Home:
            return 0
        case Qt.Key_End:
            // The last second, so the end is seen rather than skipped.
            return duration > 0 ? Math.max(0, duration - 1000) : keys._noSeek
        }
        if (key >= Qt.Key_0 && key <= Qt.Key_9 && duration > 0)
            return Math.floor(duration * (key - Qt.Key_0) / 10)
        return keys._notASeekKey
    }

    // A key pressed on a page shows nothing focusable: screen readers are told what it did.
    function _sayPlaying(playing: bool): void {
        UiHelpers.announce(playing ? qsTr("Reproduciendo") : qsTr("En pausa"))
    }

    function _isPlayPause(key: int): bool {
        return key === Qt.Key_Space || key === Qt.Key_K || key === Qt.Key_MediaTogglePlayPause
                || key === Qt.Key_MediaPlay || key === Qt.Key_MediaPause
    }

    // What a handler below did with a key: left it alone (the event is not touched), looked at it
    // and let it go on to its owners (accepted = false), or took it (accepted = true).
    readonly property int untouched: 0
    readonly property int passed: 1
    readonly property int taken: 2

    // The video page: its player, and the page for full screen (toggleFullScreen, fullScreen).
    //   Keys.onPressed: (event) => { const r = PlaybackKeys.videoKey(event.key, event.modifiers, p, page)
    //                                if (r !== PlaybackKeys.untouched) event.accepted = r === PlaybackKeys.taken }
    function videoKey(key: int, modifiers: int, player: VideoPlayerController, page: VideoPlayerScreen): int {
        if (!_plain(modifiers) || !player || player.isReleased)
            return keys.untouched
        var done = true
        var was = false
        var target = keys._notASeekKey
        if (_isPlayPause(key)) {
            was = player.isPlaying
            if (was) player.pause()
            else player.play()
            _sayPlaying(!was)
        } else if (key === Qt.Key_F || key === Qt.Key_F11) {
            page.toggleFullScreen()
        } else if (key === Qt.Key_N || key === Qt.Key_MediaNext) {
            MediaPlayerManager.playNextVideo()
        } else if (key === Qt.Key_P || key === Qt.Key_MediaPrevious) {
            MediaPlayerManager.playPreviousVideo()
        } else if (!_volume(key)) {
            target = _seekTarget(key, player.position, player.duration)
            if (target >= 0)
                player.seek(target)
            done = target !== keys._notASeekKey
        }
        return done ? keys.taken : keys.passed
    }

    // The audio page: the manager's audio player.
    function audioKey(key: int, modifiers: int): int {
        if (!_plain(modifiers) || !MediaPlayerManager.currentAudio)
            return keys.untouched
        var done = true
        var was = false
        var target = keys._notASeekKey
        if (_isPlayPause(key)) {
            was = MediaPlayerManager.isAudioPlaying
            MediaPlayerManager.togglePlayAudio()
            _sayPlaying(!was)
        } else if (key === Qt.Key_N || key === Qt.Key_MediaNext) {
            MediaPlayerManager.playNextAudio()
        } else if (key === Qt.Key_P || key === Qt.Key_MediaPrevious) {
            MediaPlayerManager.playPreviousAudio()
        } else if (!_volume(key)) {
            target = _seekTarget(key, MediaPlayerManager.audioPosition, MediaPlayerManager.audioDuration)
            if (target >= 0)
                MediaPlayerManager.seekAudio(target)
            done = target !== keys._notASeekKey
        }
        return done ? keys.taken : keys.passed
    }

    // Anywhere else while something plays: play/pause, next and previous of what is in use (the
    // video when one is open, else the audio).
    function anywhereKey(key: int, modifiers: int): int {
        if (!_plain(modifiers))
            return keys.untouched
        var video = MediaPlayerManager.currentVideo !== null && MediaPlayerManager.videoController !== null
        var audio = MediaPlayerManager.currentAudio !== null
        if (!video && !audio)
            return keys.untouched
        var done = true
        var was = false
        if (_isPlayPause(key)) {
            was = video ? MediaPlayerManager.videoController.isPlaying : MediaPlayerManager.isAudioPlaying
            if (video) MediaPlayerManager.togglePlayVideo()
            else MediaPlayerManager.togglePlayAudio()
            _sayPlaying(!was)
        } else if (key === Qt.Key_N || key === Qt.Key_MediaNext) {
            if (video) MediaPlayerManager.playNextVideo()
            else MediaPlayerManager.playNextAudio()
        } else if (key === Qt.Key_P || key === Qt.Key_MediaPrevious) {
            if (video) MediaPlayerManager.playPreviousVideo()
            else MediaPlayerManager.playPreviousAudio()
        } else {
            done = false
        }
        return done ? keys.taken : keys.passed
    }

    // The same on a key event, accepted or not as anywhereKey says; true when it was taken.
    function handleAnywhere(event: var): bool {
        var result = anywhereKey(event.key, event.modifiers)
        if (result !== keys.untouched)
            event.accepted = result === keys.taken
        return result === keys.taken
    }

    // "?" (typed with or without Shift) opens the shortcuts sheet.
    function isHelpKey(event: var): bool {
        return event.text === "?" && (event.modifiers & (Qt.ControlModifier | Qt.AltModifier)) === 0
    }
}
