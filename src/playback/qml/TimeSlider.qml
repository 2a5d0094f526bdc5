// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Brelta.Ui

// A player's position bar. Screen readers read it in seconds with the time as people say it in
// its description ("1:23 de 4:56"); while it has the focus its value moves only with the user's
// keys, so a reader does not speak each second of the play (the bar drawn still follows it).
//   TimeSlider { positionMs: player.position; durationMs: player.duration
//                onSeekRequested: (ms) => player.seek(ms) }
Slider {
    id: bar
    property real positionMs: 0
    property real durationMs: 0
    property color fill: Theme.accent
    property color track: Theme.white25
    property color knob: Theme.accent
    signal seekRequested(real ms)

    readonly property int _durationSec: Math.max(0, Math.floor(durationMs / 1000))
    // While the length is unknown the position may pass the end: shown at the end.
    readonly property real _playedSec: Math.min(Math.max(0, positionMs / 1000), to)
    // The value a reader has: the position when the bar got the focus, then the user's moves.
    property real _heldSec: 0
    onActiveFocusChanged: if (activeFocus) _heldSec = _playedSec

    from: 0
    to: _durationSec > 0 ? _durationSec : 1
    stepSize: 5
    value: activeFocus ? _heldSec : _playedSec
    Accessible.description: qsTr("%1 de %2").arg(MediaActions.formatDuration(Math.floor(value)))
                                            .arg(MediaActions.formatDuration(_durationSec))
    onMoved: {
        _heldSec = value
        bar.seekRequested(Math.floor(value * 1000))
    }

    // The fraction drawn: the play itself, or the user's pick while the bar is being dragged.
    readonly property real _shown: pressed ? visualPosition : (to > 0 ? _playedSec / to : 0)

    background: Item {
        x: bar.leftPadding
        y: bar.topPadding + bar.availableHeight / 2 - 2
        width: bar.availableWidth
        height: 4
        Rectangle { anchors.fill: parent; radius: Theme.radiusXs; color: bar.track }
        Rectangle {
            width: bar._shown * parent.width
            height: parent.height
            radius: Theme.radiusXs
            color: bar.fill
        }
    }
    handle: Rectangle {
        x: bar.leftPadding + bar._shown * (bar.availableWidth - width)
        y: bar.topPadding + bar.availableHeight / 2 - height / 2
        width: 14
        height: 14
        radius: 7
        color: bar.knob
        border.width: bar.visualFocus ? 2 : 0
        border.color: Theme.text
    }
}
