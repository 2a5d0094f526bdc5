pragma Singleton
import QtQuick

// Colours, fonts and timings shared by every screen.
//   import Brelta            (inside the module the name is visible without an import)
//   color: Theme.accent
//   Text { font.family: Theme.iconFont; text: "play_arrow" }   // or use MaterialIcon
QtObject {
    readonly property color background: "#0A0A0A"
    readonly property color surface: "#161616"
    readonly property color panel: "#222222"
    readonly property color secondaryText: "#A1A1A1"
    readonly property color accent: "#4A6DA7"
    readonly property color error: "#CF6679"        // the red accent: deletion and failures
    readonly property color download: "#4CAF50"     // green: "download"
    readonly property color warning: "#FFA726"      // orange: the no-connection icon
    readonly property color white10: Qt.rgba(1, 1, 1, 0.10)
    readonly property color white12: Qt.rgba(1, 1, 1, 0.12)

    readonly property string fontFamily: "Roboto"
    // The ligature font of the Material icons: its text "play_arrow" draws the icon.
    readonly property string iconFont: iconLoader.status === FontLoader.Ready ? iconLoader.name : "Material Icons"

    readonly property int springMs: 300
    readonly property int fadeMs: 200

    property FontLoader iconLoader: FontLoader {
        source: "file:///usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf"
    }
}
