import QtQuick

// The grid of a CategoryGrid. Its cells are made by the view, outside the grid's scope: they read
// what they need here, through GridView.view.
GridView {
    property bool isAudio: true
    property bool lookupArtwork: false
    readonly property real spacing: 15
}
