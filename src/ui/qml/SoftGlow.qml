// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// A soft glow around a rounded rectangle: give it the rectangle's place and corners, and it
// reaches "glow" pixels beyond, at full colour for the "spread" part of the way, then fading.
//   SoftGlow { anchors.fill: frame; glow: 8; spread: 0.15; cornerRadius: frame.radius; color: c }
Item {
    id: root
    property real glow: 8
    property real spread: 0
    property real cornerRadius: 0
    property color color: "white"

    ShaderEffect {
        x: -root.glow
        y: -root.glow
        width: root.width + 2 * root.glow
        height: root.height + 2 * root.glow
        readonly property color color: root.color
        readonly property size area: Qt.size(width, height)
        readonly property real glow: root.glow
        readonly property real spread: root.spread
        readonly property real radius: root.cornerRadius
        fragmentShader: "qrc:/Brelta/Ui/shaders/glow.frag.qsb"
    }
}
