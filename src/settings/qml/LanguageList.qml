// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// The list of the language selector. Its rows are components of their own: they read the current
// language and the languages' names in the interface language here, and report a choice through
// chosen(). Qt 6.5 lets it go: with `pragma ComponentBehavior: Bound` the rows read the sheet's
// ids themselves (Qt 6.4's qmllint reports those reads as unqualified).
ListView {
    property string currentLanguage: ""
    property var localNames: ({})
    signal chosen(var record)
}
