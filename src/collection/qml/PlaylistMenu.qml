// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Brelta.Ui
import "CollectionLogic.js" as CL

// The context menu of a playlist card or row. The favourites playlist offers only
// "Información". inCollection picks the collection's rename dialog form.
GlassMenu {
    id: menu
    title: CL.entryName(entry)

    property var entry: ({})
    property bool inCollection: false
    // The element that opened the menu: dialogs opened from here belong to its window.
    property Item host: null
    readonly property bool isFavorites: CL.isFavorites(entry)

    destroyOnClose: true

    function chooseInfo(): void {
        close()
        CollectionActions.showPlaylistInfo(host, entry)
    }
    function chooseRename(): void {
        close()
        CollectionActions.showRenamePlaylistDialog(host, CL.entryId(entry),
                                                   inCollection ? CL.entryName(entry) : CL.rawName(entry),
                                                   !inCollection)
    }
    function chooseDelete(): void {
        close()
        CollectionActions.deletePlaylistAfterConfirm(host, entry, false)
    }

    MenuHeader {
        width: menu.availableWidth
        iconName: menu.isFavorites ? "favorite" : "playlist_play"
        iconColor: Theme.accent
        title: CL.entryName(menu.entry)
        detail: CL.countText(CL.entryItems(menu.entry).length)
    }
    MenuSeparator {}
    GlassMenuItem {
        objectName: "infoEntry"
        text: qsTr("Información")
        iconName: "info_outline"
        onTriggered: menu.chooseInfo()
    }
    GlassMenuItem {
        objectName: "renameEntry"
        visible: !menu.isFavorites
        height: visible ? implicitHeight : 0
        text: qsTr("Renombrar")
        iconName: "edit"
        onTriggered: menu.chooseRename()
    }
    GlassMenuItem {
        objectName: "deleteEntry"
        visible: !menu.isFavorites
        height: visible ? implicitHeight : 0
        text: qsTr("Eliminar")
        iconName: "delete"
        iconColor: Theme.error
        textColor: Theme.error
        onTriggered: menu.chooseDelete()
    }
}
