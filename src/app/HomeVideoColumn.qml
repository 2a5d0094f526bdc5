// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Brelta.Ui

// A column of Home's video tiles. The tiles are components of their own: they read the list they
// belong to here. Up, Down, Home and End move the focus between them.
// Qt 6.5: with pragma ComponentBehavior: Bound the tiles read the page's ids, and this type goes
// (an inline component cannot stand in for it: Qt 6.4 does not assign one to a property of its type).
Column {
    id: column
    property var videos: []
    Keys.onPressed: (event) => UiHelpers.moveInColumn(column, event)
}
