import QtQuick
import QtQuick.Controls

// A dialog button: a grey or coloured text button, or a filled button with white text.
//   DialogButton { text: "Cancelar"; onClicked: ... }                          // grey text
//   DialogButton { text: "Cerrar"; textColor: Theme.accent }                   // accent text
//   DialogButton { text: "Borrar"; filled: true; fillColor: Theme.error }      // filled
AbstractButton {
    id: control
    Accessible.onPressAction: clicked()
    FocusRing { radius: 12 }
    property bool filled: false
    property color fillColor: Theme.accent
    property color textColor: filled ? "white" : Theme.secondaryText

    implicitHeight: 40
    implicitWidth: Math.max(64, label.implicitWidth + 32)
    font.family: Theme.fontFamily
    font.pixelSize: 15
    font.weight: Font.Medium
    hoverEnabled: true

    contentItem: Text {
        id: label
        text: control.text
        font: control.font
        color: control.textColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: 20
        color: control.filled ? (control.down ? Qt.darker(control.fillColor, 1.2) : control.fillColor)
                              : (control.down ? Qt.rgba(1, 1, 1, 0.12)
                                              : control.hovered ? Qt.rgba(1, 1, 1, 0.06) : "transparent")
    }
}
