// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// One snack bar of UiHelpers' queue: what it says, how it looks, how long it stays and what its
// button does. UiHelpers makes them; the snack bar host and the announcer read them.
QtObject {
    property string text: ""
    property bool isError: false
    // The toolkit's look instead of the accent or error colour.
    property bool plain: false
    property int durationMs: 2000
    // The button's text; "" when it has none.
    property string actionText: ""
    // Run by the button (a function), or null.
    property var action: null
}
