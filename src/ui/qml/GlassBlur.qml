// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// The blurred picture behind a glass panel, clipped to the panel's rounded corners (radius). Part
// of LiquidGlassContainer and the app bar, built only while there is something to blur.
Item {
    id: blurred
    objectName: "glassBlur"
    property Item source: null
    // Where the panel sits over the source.
    property point origin: Qt.point(0, 0)
    property real radius: 0
    property real blur: 40
    // The picture behind is taken this many times smaller: the cheap way to a wide blur. The two
    // passes (across, then down) run over the small copy only, and the panel itself reads the
    // result once per pixel, stretched. (A copy made at full size and shrunk through mipmaps
    // would keep lines thinner than one small texel, but costs a software renderer several
    // milliseconds a frame.)
    readonly property int shrink: Math.max(2, Math.min(12, Math.round(blur / 6)))
    readonly property int smallWidth: Math.max(1, Math.ceil(width / shrink))
    readonly property int smallHeight: Math.max(1, Math.ceil(height / shrink))

    // Hidden, and only as large as the small copy: its size is the copy's size.
    ShaderEffectSource {
        id: behind
        width: blurred.smallWidth
        height: blurred.smallHeight
        visible: false
        sourceItem: blurred.source
        live: true
        recursive: false
        smooth: true
        sourceRect: blurred.source ? Qt.rect(blurred.origin.x, blurred.origin.y, blurred.width, blurred.height)
                                   : Qt.rect(0, 0, 0, 0)
    }
    // The two passes, each drawn into a small texture of its own (hideSource keeps them off the
    // screen).
    ShaderEffect {
        id: across
        width: blurred.smallWidth
        height: blurred.smallHeight
        readonly property ShaderEffectSource source: behind
        readonly property size direction: Qt.size(1 / blurred.smallWidth, 0)
        fragmentShader: "qrc:/Brelta/Ui/shaders/blurpass.frag.qsb"
    }
    ShaderEffectSource {
        id: acrossDone
        width: blurred.smallWidth
        height: blurred.smallHeight
        visible: false
        sourceItem: across
        hideSource: true
        smooth: true
    }
    ShaderEffect {
        id: down
        width: blurred.smallWidth
        height: blurred.smallHeight
        readonly property ShaderEffectSource source: acrossDone
        readonly property size direction: Qt.size(0, 1 / blurred.smallHeight)
        fragmentShader: "qrc:/Brelta/Ui/shaders/blurpass.frag.qsb"
    }
    ShaderEffectSource {
        id: downDone
        width: blurred.smallWidth
        height: blurred.smallHeight
        visible: false
        sourceItem: down
        hideSource: true
        smooth: true
    }
    ShaderEffect {
        anchors.fill: parent
        visible: blurred.source !== null
        readonly property ShaderEffectSource source: downDone
        readonly property size area: Qt.size(width, height)
        readonly property real radius: blurred.radius
        fragmentShader: "qrc:/Brelta/Ui/shaders/glass.frag.qsb"
    }
}
