import QtQuick
import QtQuick.Controls

// A round icon button drawn with a Material icon, with an optional tooltip.
//   GlassIconButton { icon: "favorite_border"; iconColor: Theme.accent; tooltip: "Agregar a favoritos"
//                     onClicked: ... }
//   GlassIconButton { icon: "keyboard_arrow_down"; backdrop: true }   // dark translucent disc
AbstractButton {
    id: control
    property string icon: ""
    property color iconColor: "white"
    property real iconSize: 24
    property string tooltip: ""
    property bool backdrop: false

    implicitWidth: 44
    implicitHeight: 44
    hoverEnabled: true
    focusPolicy: Qt.NoFocus

    ToolTip.visible: tooltip !== "" && hovered
    ToolTip.text: tooltip
    ToolTip.delay: 600

    contentItem: MaterialIcon {
        name: control.icon
        size: control.iconSize
        color: control.enabled ? control.iconColor : Qt.rgba(1, 1, 1, 0.3)
    }
    background: Rectangle {
        radius: width / 2
        color: control.down ? Qt.rgba(1, 1, 1, 0.16)
                            : control.backdrop ? Qt.rgba(0, 0, 0, 0.5)
                                               : control.hovered ? Qt.rgba(1, 1, 1, 0.08) : "transparent"
    }
}
