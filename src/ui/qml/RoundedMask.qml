import QtQuick
import Qt5Compat.GraphicalEffects

// A layer effect that rounds the corners of the item it is set on, which is a Rectangle (usually
// transparent): its radius is the corners'. The rectangle's own clip would only cut its box.
//   Rectangle { color: "transparent"; radius: 12; layer.enabled: true; layer.effect: RoundedMask {} }
OpacityMask {
    id: mask
    // The layer hands its effect the item's picture, and with it the item.
    readonly property Rectangle shape: {
        const picture = mask.source as ShaderEffectSource
        return picture ? picture.sourceItem as Rectangle : null
    }
    maskSource: Rectangle {
        width: mask.width
        height: mask.height
        radius: mask.shape ? mask.shape.radius : 0
    }
}
