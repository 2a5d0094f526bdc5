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
    // The picture behind is taken this many times smaller. Blurring a small picture is the cheap
    // way to a wide blur: one small copy and one pass, where a blur at full size takes a chain of
    // passes, each a full frame's work for a software renderer.
    readonly property int shrink: Math.max(2, Math.min(12, Math.round(blur / 6)))

    // Hidden, and only as large as the small copy: its size is the copy's size.
    ShaderEffectSource {
        id: behind
        width: Math.max(1, Math.ceil(blurred.width / blurred.shrink))
        height: Math.max(1, Math.ceil(blurred.height / blurred.shrink))
        visible: false
        sourceItem: blurred.source
        live: true
        recursive: false
        smooth: true
        sourceRect: blurred.source ? Qt.rect(blurred.origin.x, blurred.origin.y, blurred.width, blurred.height)
                                   : Qt.rect(0, 0, 0, 0)
    }
    ShaderEffect {
        anchors.fill: parent
        visible: blurred.source !== null
        readonly property ShaderEffectSource source: behind
        readonly property size texel: Qt.size(1 / behind.width, 1 / behind.height)
        readonly property size area: Qt.size(width, height)
        readonly property real radius: blurred.radius
        fragmentShader: "qrc:/Brelta/Ui/shaders/glass.frag.qsb"
    }
}
