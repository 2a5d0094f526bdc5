import QtQuick
import Qt5Compat.GraphicalEffects

// The blurred picture behind a glass panel, clipped to the panel's rounded corners (radius). Part
// of LiquidGlassContainer, built only while the panel has something to blur.
Rectangle {
    id: blurred
    objectName: "glassBlur"
    property Item source: null
    // Where the panel sits over the source.
    property point origin: Qt.point(0, 0)
    property real blur: 40

    // Transparent: the rectangle only carries the corners' radius for the mask.
    color: "transparent"
    layer.enabled: radius > 0
    layer.effect: RoundedMask {}
    ShaderEffectSource {
        id: behind
        anchors.fill: parent
        visible: false
        sourceItem: blurred.source
        live: true
        recursive: false
        sourceRect: blurred.source ? Qt.rect(blurred.origin.x, blurred.origin.y, blurred.width, blurred.height)
                                   : Qt.rect(0, 0, 0, 0)
    }
    FastBlur {
        anchors.fill: parent
        visible: blurred.source !== null
        source: behind
        radius: Math.min(blurred.blur, 64)
        transparentBorder: false
    }
}
