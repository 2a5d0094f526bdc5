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
    property color iconColor: Theme.text
    property color textColor: Theme.text
    height: 52
    leftPadding: Theme.spaceXl
    rightPadding: Theme.spaceXl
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
            textFormat: Text.PlainText
            color: row.textColor
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontItem
        }
    }
    background: Rectangle {
        color: row.down ? Theme.white10 : row.hovered ? Theme.white05 : "transparent"
    }
}
