import QtQuick

// The row of a pill switch's segments. The segments are components of their own: they read their
// size and the selection here and report a tap through selected().
Row {
    property int currentIndex: 0
    property real segmentWidth: 0
    property real segmentHeight: 0
    signal selected(int index)
}
