import QtQuick
import QtQuick.Controls

// A plain menu entry with a leading icon, for bottom-sheet menus.
//   MenuRow { iconName: "info_outline"; text: "Información"; onClicked: ... }
ItemDelegate {
    id: row
    Accessible.onPressAction: clicked()
    FocusRing { radius: 12 }
    focusPolicy: Qt.StrongFocus
    property string iconName: ""
    property color iconColor: "white"
    property color textColor: "white"
    height: 52
    leftPadding: 20
    rightPadding: 20
    contentItem: Row {
        spacing: 18
        MaterialIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: row.iconName
            color: row.iconColor
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: row.text
            color: row.textColor
            font.family: Theme.fontFamily
            font.pixelSize: 15
        }
    }
    background: Rectangle {
        color: row.down ? Qt.rgba(1, 1, 1, 0.10) : row.hovered ? Qt.rgba(1, 1, 1, 0.05) : "transparent"
    }
}
