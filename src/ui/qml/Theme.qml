// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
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
    readonly property color text: "white"
    readonly property color mutedText: "#8A8A8A"     // empty states, unselected tabs
    readonly property color dimText: "#777777"
    readonly property color softText: "#D0D0D0"      // long reading text in dialogs
    readonly property color accentLight: "#7FA3E0"   // the selected tab
    readonly property color accentPale: "#8EB1EA"    // actions on snack bars
    readonly property color offline: "#FF9800"       // offline mode and its warnings
    readonly property color pressedLight: "#DDDDDD"
    readonly property color snackPlain: "#323232"
    readonly property color picture: "black"         // behind video and artwork
    readonly property color tintBlue: "#42A5F5"
    readonly property color tintPurple: "#AB47BC"
    readonly property color audioGlowTop: "#1B2A47"
    readonly property color audioGlowMiddle: "#0E1526"

    // The glass: white and black veils by opacity in percent.
    readonly property color white04: Qt.rgba(1, 1, 1, 0.04)
    readonly property color white05: Qt.rgba(1, 1, 1, 0.05)
    readonly property color white06: Qt.rgba(1, 1, 1, 0.06)
    readonly property color white07: Qt.rgba(1, 1, 1, 0.07)
    readonly property color white08: Qt.rgba(1, 1, 1, 0.08)
    readonly property color white10: Qt.rgba(1, 1, 1, 0.10)
    readonly property color white12: Qt.rgba(1, 1, 1, 0.12)
    readonly property color white14: Qt.rgba(1, 1, 1, 0.14)
    readonly property color white15: Qt.rgba(1, 1, 1, 0.15)
    readonly property color white16: Qt.rgba(1, 1, 1, 0.16)
    readonly property color white22: Qt.rgba(1, 1, 1, 0.22)
    readonly property color white25: Qt.rgba(1, 1, 1, 0.25)
    readonly property color white30: Qt.rgba(1, 1, 1, 0.30)
    readonly property color white35: Qt.rgba(1, 1, 1, 0.35)
    readonly property color white40: Qt.rgba(1, 1, 1, 0.40)
    readonly property color white60: Qt.rgba(1, 1, 1, 0.60)
    readonly property color white70: Qt.rgba(1, 1, 1, 0.70)
    readonly property color white75: Qt.rgba(1, 1, 1, 0.75)
    readonly property color black05: Qt.rgba(0, 0, 0, 0.05)
    readonly property color black10: Qt.rgba(0, 0, 0, 0.10)
    readonly property color black35: Qt.rgba(0, 0, 0, 0.35)
    readonly property color black40: Qt.rgba(0, 0, 0, 0.40)
    readonly property color black50: Qt.rgba(0, 0, 0, 0.50)
    readonly property color black55: Qt.rgba(0, 0, 0, 0.55)
    readonly property color black60: Qt.rgba(0, 0, 0, 0.60)
    readonly property color black85: Qt.rgba(0, 0, 0, 0.85)

    // A theme colour seen through: Theme.withAlpha(Theme.accent, 0.3).
    function withAlpha(c: color, alpha: real): color {
        return Qt.rgba(c.r, c.g, c.b, alpha)
    }

    // The type scale in pixels: every text on screen takes one of these.
    readonly property int fontTiny: 11        // badges
    readonly property int fontSmall: 12       // captions, counts
    readonly property int fontDetail: 13      // the line under a title
    readonly property int fontBody: 14        // body text, snack bars
    readonly property int fontItem: 15        // list item titles, dialog text
    readonly property int fontLabel: 16       // row titles, buttons
    readonly property int fontSheetTitle: 17  // menu sheet headers
    readonly property int fontHeading: 18     // page headings, the app bar
    readonly property int fontTitle: 20       // section and dialog titles
    readonly property int fontLarge: 22       // the disclaimer's title
    readonly property int fontDisplay: 30     // the Home hero

    readonly property string fontFamily: "Roboto"
    // The ligature font of the Material icons: its text "play_arrow" draws the icon.
    readonly property string iconFont: (iconLoader as FontLoader).status === FontLoader.Ready ? (iconLoader as FontLoader).name : "Material Icons"

    // Spacing, margins and paddings in pixels: a scale in steps of four...
    readonly property int spaceXxs: 2         // stacked lines of text: a title and the line under it
    readonly property int spaceXs: 4
    readonly property int spaceS: 8
    readonly property int spaceM: 12
    readonly property int spaceL: 16
    readonly property int spaceXl: 20
    readonly property int spaceXxl: 24
    // ...and the gaps between its steps that rows, lists and dialogs use.
    readonly property int gapSmall: 6         // an icon and its label; a ring's inset
    readonly property int gapMedium: 10       // neighbours in a row or a list
    readonly property int gapLarge: 14        // the parts of a dialog; a row's text from its picture

    // Corner radii in pixels, the same steps; a circle or a pill takes half its height instead.
    readonly property int radiusXs: 2         // bars and tracks
    readonly property int radiusS: 8
    readonly property int radiusThumb: 10     // pictures and rows inside a list
    readonly property int radiusM: 12         // focus rings, snack bars
    readonly property int radiusCard: 14      // cards, list rows, menus
    readonly property int radiusL: 16
    readonly property int radiusXl: 20        // buttons of dialogs, sheets, glass panels
    readonly property int radiusXxl: 24       // dialogs

    readonly property int springMs: 300
    readonly property int fadeMs: 200

    property FontLoader iconLoader: FontLoader {
        source: "file:///usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf"
    }
}
