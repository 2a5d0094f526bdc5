import QtQuick

// The row of the bottom bar's tab items. The items are components of their own: they read the
// selected tab and the labels' language here and report a tap through tabTapped().
Row {
    property int currentIndex: 0
    property string labelLanguage: "S"
    signal tabTapped(int index)
}
