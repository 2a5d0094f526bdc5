// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls

// A tool tip whose label shows its text as it is: the style's label would guess rich text from it.
//   Loader { active: hovered; sourceComponent: PlainToolTip {}; onLoaded: ... }   (see GlassIconButton)
ToolTip {
    id: tip
    contentItem: Text {
        text: tip.text
        textFormat: Text.PlainText
        font: tip.font
        wrapMode: Text.Wrap
        color: Theme.text
    }
}
