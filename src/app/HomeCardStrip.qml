import QtQuick

// The horizontal strip of Home's pinned cards. The cells are components of their own: they read
// the edit mode here.
ListView {
    property bool editMode: false
}
