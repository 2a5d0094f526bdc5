import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import BreltaCore
import Brelta.Ui

// The compact card of a pinned category (Home and the collection): artwork looked up by key,
// then the name and "Audio" or "Video". The owner gives the tap and long-press actions.
//   CachedCategoryCard { categoryKey: k; name: n; isAudio: a; inGrid: false
//                        onOpen: ...; onLongPress: ... }
// (or tapAction / longPressAction: functions, for owners that create it with initial properties)
Item {
    id: card

    property string categoryKey: ""
    property string name: ""
    property bool isAudio: true
    // While editing, taps and long presses do nothing.
    property bool isEditMode: false
    // Outside a grid the card is a fixed 160 wide with 15 to its right, for a horizontal row.
    property bool inGrid: true
    property var tapAction: null
    property var longPressAction: null

    signal open()
    signal longPress()

    readonly property string imageUrl: artwork.url
    readonly property bool loading: artwork.loading
    readonly property bool pinned: categoryKey !== "" && PlaylistManager.pinnedKeys[categoryKey] === true

    implicitWidth: inGrid ? 160 : 175
    implicitHeight: 190
    width: inGrid ? implicitWidth : 175

    CategoryArtwork {
        id: artwork
        categoryKey: card.categoryKey
    }

    Item {
        id: body
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: card.inGrid ? card.width : 160

        Rectangle {
            id: picture
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: labels.top
            anchors.bottomMargin: Theme.spaceS
            radius: Theme.radiusCard
            color: Theme.panel

            SmartImage {
                anchors.fill: parent
                visible: !card.loading
                address: card.imageUrl
                fit: "cover"
                borderRadius: picture.radius
            }
            BusyIndicator {
                anchors.centerIn: parent
                width: 28
                height: 28
                visible: card.loading
                running: card.loading
                Material.accent: Theme.accent
            }
            Rectangle {
                anchors.fill: parent
                radius: picture.radius
                gradient: Gradient {
                    GradientStop { position: 0.5; color: "transparent" }
                    GradientStop { position: 1.0; color: Theme.black60 }
                }
            }
            Rectangle {
                objectName: "pinBadge"
                visible: card.pinned
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: Theme.spaceS
                width: 28
                height: 28
                radius: Theme.radiusCard
                color: Theme.black55
                MaterialIcon {
                    anchors.centerIn: parent
                    name: "folder_special"
                    size: 17
                    color: Theme.accent
                }
            }
        }

        Column {
            id: labels
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            spacing: Theme.spaceXxs
            Text {
                width: parent.width
                text: card.name
                textFormat: Text.PlainText
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                font.bold: true
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Text {
                text: card.isAudio ? qsTr("Audio") : qsTr("Video")
                textFormat: Text.PlainText
                color: Theme.secondaryText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
            }
        }

        TapArea {
            enabled: !card.isEditMode
            name: card.name
            description: card.isAudio ? qsTr("Audio") : qsTr("Video")
            onTapped: {
                card.open()
                const action = card.tapAction
                if (typeof action === "function")
                    action()
            }
            onHeld: (at) => {
                card.longPress()
                const action = card.longPressAction
                if (typeof action === "function")
                    action(at)
            }
        }
    }
}
