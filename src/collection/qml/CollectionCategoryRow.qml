import QtQuick
import QtQuick.Controls
import BreltaCore
import Brelta.Ui
import "CollectionLogic.js" as CL

// A pinned category row of the collection tab: artwork looked up from the stored catalogue first,
// a placeholder with a note or camera until then.
ItemDelegate {
    id: row
    Accessible.onPressAction: clicked()
    focusPolicy: Qt.StrongFocus

    property var entry: ({})
    property int position: 0
    property bool editMode: false
    readonly property string identityKey: CL.identityKey(entry)
    readonly property string kindText: CL.categoryKindText(entry)
    readonly property bool isAudio: CL.isAudioCategory(entry)
    property string imageAddress: ""
    property bool imageLookupDone: false

    // Read as its name; Enter opens it, the Menu key (or Shift+F10) opens its menu.
    text: CL.entryName(entry)
    Accessible.name: text
    Accessible.description: kindText
    Keys.onReturnPressed: tap()
    Keys.onEnterPressed: tap()
    Keys.onPressed: (event) => { if (UiHelpers.isMenuKey(event)) { event.accepted = true; longPress() } }
    FocusRing { radius: Theme.radiusCard; anchors.margins: 0 }

    height: 76
    padding: 0

    function tap() {
        if (editMode)
            return false
        CollectionActions.openCategory(row, entry)
        return true
    }
    // at: a point of the window or "pointer" to open the menu there, else at the row.
    function longPress(at) {
        if (editMode)
            return false
        CollectionActions.showCategoryContextMenu(row, entry, true, at)
        return true
    }

    onClicked: tap()
    onPressAndHold: longPress("pointer")
    // A right click opens the menu at the pointer, as a long press does.
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: (eventPoint) => row.longPress(eventPoint.scenePosition)
    }

    function _lookUpImage() {
        const key = CL.entryKey(entry)
        imageLookupDone = false
        CollectionActions.getCategoryImageForCollection(key).then(function(url) {
            if (!UiHelpers.isAlive(row) || CL.entryKey(row.entry) !== key)
                return
            row.imageAddress = url
            row.imageLookupDone = true
        })
    }
    onEntryChanged: _lookUpImage()

    background: Rectangle {
        radius: Theme.radiusCard
        color: row.down ? Theme.white10 : Theme.white05
    }

    // Built at once, not deferred as the style's own is, since it holds ids.
    contentItem: _body
    readonly property Item _body: Item {
        Item {
            id: thumb
            x: 10
            width: 56
            height: 56
            anchors.verticalCenter: parent.verticalCenter
            Rectangle {
                anchors.fill: parent
                visible: row.imageAddress === ""
                radius: Theme.radiusThumb
                color: Theme.withAlpha(Theme.accent, 0.35)
                MaterialIcon {
                    anchors.centerIn: parent
                    name: row.isAudio ? "music_note" : "videocam"
                    color: Theme.accent
                    size: 28
                }
            }
            SmartImage {
                anchors.fill: parent
                visible: row.imageAddress !== ""
                address: row.imageAddress
                fit: "cover"
                borderRadius: Theme.radiusThumb
            }
            Rectangle {
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: -4
                width: 22
                height: 22
                radius: 11
                color: Theme.accent
                MaterialIcon {
                    anchors.centerIn: parent
                    name: "folder_special"
                    color: Theme.text
                    size: 14
                }
            }
        }
        Column {
            anchors.left: thumb.right
            anchors.leftMargin: Theme.gapLarge
            anchors.right: chevron.left
            anchors.rightMargin: Theme.spaceS
            anchors.verticalCenter: parent.verticalCenter
            spacing: 3
            Label {
                width: parent.width
                text: CL.entryName(row.entry)
                textFormat: Text.PlainText
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontLabel
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Label {
                text: row.kindText
                textFormat: Text.PlainText
                color: Theme.secondaryText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontDetail
            }
        }
        MaterialIcon {
            id: chevron
            anchors.right: parent.right
            anchors.rightMargin: Theme.gapMedium
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron_right"
            color: Theme.secondaryText
        }
    }
}
