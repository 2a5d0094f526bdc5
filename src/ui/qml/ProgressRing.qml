// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// A small circular indicator of a fraction (0..1) in the accent colour.
//   ProgressRing { size: 22; value: 0.4 }
Canvas {
    id: ring
    property real size: 24
    property real value: 0
    property real lineWidth: 2.5
    property color color: Theme.accent
    property color trackColor: Theme.white15
    width: size
    height: size
    onValueChanged: requestPaint()
    onColorChanged: requestPaint()
    onPaint: {
        var ctx = getContext("2d")
        ctx.reset()
        var r = (Math.min(width, height) - lineWidth) / 2
        ctx.lineWidth = lineWidth
        ctx.strokeStyle = trackColor
        ctx.beginPath()
        ctx.arc(width / 2, height / 2, r, 0, 2 * Math.PI)
        ctx.stroke()
        ctx.strokeStyle = color
        ctx.beginPath()
        var v = Math.max(0, Math.min(1, value))
        ctx.arc(width / 2, height / 2, r, -Math.PI / 2, -Math.PI / 2 + 2 * Math.PI * v)
        ctx.stroke()
    }
}
