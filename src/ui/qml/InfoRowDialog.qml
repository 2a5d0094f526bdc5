import QtQuick
import QtQuick.Controls

// A label and value pair of an information dialog: the label small and grey above the value.
//   InfoRowDialog { label: "Título"; value: "..." }
Column {
    property string label: ""
    property string value: ""
    spacing: 4
    Label {
        width: parent.width
        text: parent.label
        color: Theme.secondaryText
        font.family: Theme.fontFamily
        font.pixelSize: 12
    }
    Label {
        width: parent.width
        text: parent.value
        color: "white"
        font.family: Theme.fontFamily
        font.pixelSize: 15
        wrapMode: Text.Wrap
    }
}
