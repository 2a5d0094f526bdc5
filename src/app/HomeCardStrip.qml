import QtQuick
import Brelta.Ui

// The horizontal strip of Home's pinned cards. The cells are components of their own: they read
// the edit mode here.
ListView {
    id: view
    // Arrow keys, Home and End move the focus between its rows (UiHelpers.moveInView).
    keyNavigationEnabled: false
    Keys.onPressed: (event) => UiHelpers.moveInView(view, event)
    property bool editMode: false
}
