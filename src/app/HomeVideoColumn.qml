import QtQuick
import Brelta.Ui

// A column of Home's video tiles. The tiles are components of their own: they read the list they
// belong to here. Up, Down, Home and End move the focus between them.
Column {
    id: column
    property var videos: []
    Keys.onPressed: (event) => UiHelpers.moveInColumn(column, event)
}
