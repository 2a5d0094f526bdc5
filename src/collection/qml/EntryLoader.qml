// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// A Loader of the card or row of one collection entry, with what it shows. The card and row
// components read it here (a component cannot read the ids around it).
// Qt 6.5: with pragma ComponentBehavior: Bound they read the loader's id, and this type goes.
Loader {
    property var entry: ({})
    property int position: 0
    property bool inGrid: false
    property bool editMode: false
}
