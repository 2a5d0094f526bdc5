import QtQuick
import QtQuick.Controls

// A round icon button drawn with a Material icon, with an optional tooltip.
//   GlassIconButton { icon: "favorite_border"; iconColor: Theme.accent; tooltip: "Agregar a favoritos"
//                     onClicked: ... }
//   GlassIconButton { icon: "keyboard_arrow_down"; backdrop: true }   // dark translucent disc
// ("iconName" is the same property as "icon".)
Item {
    id: control
    property string icon: ""
    property alias iconName: control.icon
    property color iconColor: "white"
    property real iconSize: 24
    property string tooltip: ""
    property bool backdrop: false
    readonly property bool down: mouse.pressed
    readonly property bool hovered: mouse.containsMouse
    signal clicked()
    signal pressAndHold()

    implicitWidth: 44
    implicitHeight: 44
    opacity: enabled ? 1 : 0.4

    ToolTip.visible: tooltip !== "" && hovered
    ToolTip.text: tooltip
    ToolTip.delay: 600

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: control.down ? Qt.rgba(1, 1, 1, 0.16)
                            : control.backdrop ? Qt.rgba(0, 0, 0, 0.5)
                                               : control.hovered ? Qt.rgba(1, 1, 1, 0.08) : "transparent"
    }
    MaterialIcon {
        anchors.centerIn: parent
        name: control.icon
        size: control.iconSize
        color: control.iconColor
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        enabled: control.enabled
        onClicked: control.clicked()
        onPressAndHold: control.pressAndHold()
    }
}
