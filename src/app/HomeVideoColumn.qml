import QtQuick

// A column of Home's video tiles. The tiles are components of their own: they read the list they
// belong to here.
Column {
    property var videos: []
}
