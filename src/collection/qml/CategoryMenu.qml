import QtQuick
import QtQuick.Controls
import BreltaCore
import Brelta.Ui
import "CollectionLogic.js" as CL

// The context menu of a pinned category: one entry that unpins it.
GlassMenu {
    id: menu
    title: CL.entryName(entry)

    property var entry: ({})
    property bool inCollection: false
    readonly property string removeText: inCollection ? qsTr("Quitar de Mis Playlists") : qsTr("Quitar de Inicio")

    destroyOnClose: true

    function chooseRemove(): void {
        close()
        PlaylistManager.removeFavoriteCategory(CL.entryKey(entry))
        UiHelpers.showCustomSnackBar(inCollection ? qsTr("Categoría removida") : qsTr("Categoría removida de Inicio"))
    }

    MenuHeader {
        width: menu.availableWidth
        iconName: "folder_special"
        iconColor: Theme.offline
        title: CL.entryName(menu.entry)
        detail: qsTr("Categoría favorita")
    }
    MenuSeparator {}
    GlassMenuItem {
        objectName: "removeEntry"
        text: menu.removeText
        iconName: "remove_circle_outline"
        iconColor: Theme.error
        textColor: Theme.error
        onTriggered: menu.chooseRemove()
    }
}
