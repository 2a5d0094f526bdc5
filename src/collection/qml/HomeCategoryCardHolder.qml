import QtQuick
import QtQuick.Controls
import BreltaCore
import "CollectionLogic.js" as CL

// A pinned category on Home: the cached category card of the category grids, told to open the
// category page on tap and the category menu on long press.
Item {
    id: holder

    property var entry: ({})
    property bool inGrid: false
    property bool editMode: false

    implicitWidth: 160
    implicitHeight: 180

    function tap() {
        if (editMode)
            return false
        CollectionActions.openCategory(holder, entry)
        return true
    }
    function longPress() {
        if (editMode)
            return false
        CollectionActions.showCategoryContextMenu(holder, entry, false)
        return true
    }

    Loader {
        id: loader
        anchors.fill: parent
        Component.onCompleted: {
            const c = Qt.createComponent("CachedCategoryCard.qml")
            if (c.status === Component.Ready) {
                setSource("CachedCategoryCard.qml", {
                    categoryKey: CL.entryKey(holder.entry),
                    name: CL.entryName(holder.entry),
                    isAudio: CL.isAudioCategory(holder.entry),
                    isEditMode: holder.editMode,
                    inGrid: holder.inGrid,
                    tapAction: function() { holder.tap() },
                    longPressAction: function() { holder.longPress() }
                })
            } else {
                sourceComponent = fallbackCard
            }
        }
    }
    Binding {
        target: loader.item
        property: "isEditMode"
        value: holder.editMode
        when: loader.item !== null && loader.item.isEditMode !== undefined
    }

    // Used only while the category card cannot be built.
    Component {
        id: fallbackCard
        Rectangle {
            radius: 14
            color: Theme.surface
            Column {
                anchors.centerIn: parent
                width: parent.width - 20
                spacing: 6
                MaterialIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "folder_special"
                    color: Theme.accent
                    size: 40
                }
                Label {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: CL.entryName(holder.entry)
                    color: Theme.text
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                }
            }
            TapArea {
                enabled: !holder.editMode
                name: CL.entryName(holder.entry)
                onTapped: holder.tap()
                onHeld: holder.longPress()
            }
        }
    }
}
