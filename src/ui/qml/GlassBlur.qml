import QtQuick
import Qt5Compat.GraphicalEffects

// The blurred picture behind a glass panel, clipped to the panel's rounded corners. Part of
// LiquidGlassContainer, built only while the panel has something to blur.
Item {
    id: blurred
    objectName: "glassBlur"
    property Item source: null
    // Where the panel sits over the source.
    property point origin: Qt.point(0, 0)
    property real radius: 0
    property real blur: 40

    layer.enabled: radius > 0
    layer.effect: OpacityMask {
        maskSource: Rectangle {
            width: blurred.width
            height: blurred.height
            radius: blurred.radius
        }
    }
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
