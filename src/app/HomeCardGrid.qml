import QtQuick

// The grid of Home's pinned cards. The cards are components of their own: they read their size
// and the edit mode here.
Grid {
    property real cellWidth: 0
    property bool editMode: false
}
