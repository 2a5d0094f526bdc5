// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// A layer effect that rounds the corners of the item it is set on, which is a Rectangle (usually
// transparent): its radius is the corners'. The rectangle's own clip would only cut its box.
//   Rectangle { color: "transparent"; radius: Theme.radiusM; layer.enabled: true; layer.effect: RoundedMask {} }
ShaderEffect {
    id: mask
    // The layer hands its effect the item's picture, and with it the item.
    property ShaderEffectSource source: null
    readonly property Rectangle shape: {
        const picture = mask.source as ShaderEffectSource
        return picture ? picture.sourceItem as Rectangle : null
    }
    readonly property size area: Qt.size(width, height)
    readonly property real radius: shape ? (shape as Rectangle).radius : 0
    // The rounded picture's shader, with the layer's picture exactly the item's size: drawn as it
    // is, cut to the corners.
    readonly property size pictureSize: area
    readonly property real cover: 1
    // Absolute: a relative address would be read from the file that uses this effect.
    fragmentShader: "qrc:/Brelta/Ui/shaders/roundedimage.frag.qsb"
}
