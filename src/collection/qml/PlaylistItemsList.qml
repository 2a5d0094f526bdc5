import QtQuick

// The items of a playlist page. Its rows are components of their own: they read the playlist and
// the reorder mode here.
ListView {
    property string playlistId: ""
    property bool reorderMode: false
    // Distance between the starts of two neighbouring rows.
    property real rowPitch: 0
}
