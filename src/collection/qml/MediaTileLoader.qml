import QtQuick

// A Loader of one media tile (audio or video), with what the tile shows. The tile components read
// it here (a component cannot read the ids around it).
Loader {
    property var media: ({})
    property string playlistId: ""
    property bool reorderMode: false
}
