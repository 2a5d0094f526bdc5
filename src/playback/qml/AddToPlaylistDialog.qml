import QtQuick
import QtQuick.Controls
import Brelta.Ui

// "Agregar a Playlist": one row per playlist; a tap adds the item or removes it, then closes.
// rows: [{id, name, isDefault, contains}] captured when the dialog opened.
LiquidGlassDialog {
    id: dlg
    property var item: ({})
    property var rows: []
    property var host: null

    title: qsTr("Agregar a Playlist")
    accessibleDescription: UiHelpers.safeString(item ? item.title : "")
    // The first playlist has the focus: Up and Down move, Enter chooses.
    initialFocus: rows.length > 0 ? list : null

    ListView {
        id: list
        height: Math.min(contentHeight, (dlg.parent ? dlg.parent.height : 600) - 220)
        model: dlg.rows
        clip: true
        interactive: contentHeight > height
        keyNavigationEnabled: true
        delegate: ItemDelegate {
            id: playlistRow
            Accessible.onPressAction: clicked()
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            FocusRing { radius: 12 }
            focusPolicy: Qt.StrongFocus
            required property var modelData
            required property int index
            objectName: "playlistRow" + index
            // Read by its playlist's name, checked when the item is in it already.
            text: UiHelpers.safeString(modelData.name)
            Accessible.name: text
            Accessible.checkable: true
            Accessible.checked: modelData.contains === true
            width: ListView.view ? ListView.view.width : 0
            height: 52
            onClicked: {
                const row = modelData
                dlg.close()
                MediaActions.togglePlaylistRow(dlg.host, dlg.item, row)
            }
            contentItem: Row {
                spacing: 14
                MaterialIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: playlistRow.modelData.isDefault ? "favorite" : "playlist_play"
                    color: Theme.accent
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    width: playlistRow.width - 100
                    text: playlistRow.modelData.name
                    textFormat: Text.PlainText
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontItem
                    elide: Text.ElideRight
                }
                MaterialIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: playlistRow.modelData.contains
                    name: "check_circle"
                    color: Theme.accent
                }
            }
            background: Rectangle {
                radius: 10
                color: playlistRow.down ? Theme.white10 : playlistRow.hovered ? Theme.white05 : "transparent"
            }
        }
    }

    actions: [
        DialogButton {
            text: qsTr("Cerrar")
            onClicked: dlg.close()
        }
    ]
}
