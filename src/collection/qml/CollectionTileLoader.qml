import QtQuick
import QtQuick.Controls

// Builds a media tile of the playback pages by file name with its properties; a plain title row
// stands in while that tile cannot be built.
Loader {
    id: loader
    property string file: ""
    property var properties: ({})
    property string fallbackTitle: ""

    Component.onCompleted: {
        const c = Qt.createComponent(file)
        if (c.status === Component.Ready)
            setSource(file, properties)
        else
            sourceComponent = plain
    }

    Component {
        id: plain
        Label {
            height: 72
            verticalAlignment: Text.AlignVCenter
            text: loader.fallbackTitle
            color: Theme.text
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontItem
        }
    }
}
