import QtQuick

// A list of downloads of the collection tab (music or videos). Its rows and footer are components
// of their own: they read the page's state here and report a tap on a selectable row through
// selectionToggled().
ListView {
    property bool isAudio: true
    property bool selectionMode: false
    // Item ids of the selected downloads.
    property var selectedIds: []
    property real bottomSpace: 0
    signal selectionToggled(string id)
}
