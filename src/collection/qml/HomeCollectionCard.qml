import QtQuick
import BreltaCore
import "CollectionLogic.js" as CL

// The Home card for one entry of the combined list: a playlist card, or the cached category card
// of the category grids. Carries the entry's identity key for the reorderable strip.
Loader {
    id: holder

    property var entry: ({})
    property bool inGrid: false
    property bool editMode: false
    readonly property string identityKey: CL.identityKey(entry)
    readonly property bool isPlaylist: CL.isPlaylistEntry(entry)

    sourceComponent: isPlaylist ? playlistCard : categoryCard

    Component {
        id: playlistCard
        HomePlaylistCard {
            entry: holder.entry
            inGrid: holder.inGrid
            editMode: holder.editMode
        }
    }
    Component {
        id: categoryCard
        HomeCategoryCardHolder {
            entry: holder.entry
            inGrid: holder.inGrid
            editMode: holder.editMode
        }
    }
}
