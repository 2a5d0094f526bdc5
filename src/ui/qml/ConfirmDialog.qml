// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// A yes/no glass dialog: the grey text button answers no, the other yes; closing it any other
// way answers no. Emits answered(yes) once. Usually opened through UiHelpers.confirm().
LiquidGlassDialog {
    id: dlg

    property string noText: qsTr("Cancelar")
    property string yesText: qsTr("Borrar")
    property bool yesFilled: false
    property color yesColor: Theme.error
    property bool _answered: false
    signal answered(bool yes)

    destroyOnClose: true
    // Read out at once, question and text, as an alert is.
    accessibleRole: Accessible.AlertMessage

    function answer(yes: bool): void {
        if (_answered)
            return
        _answered = true
        answered(yes)
        close()
    }

    onClosed: answer(false)

    actions: [
        DialogButton {
            objectName: "noButton"
            text: dlg.noText
            onClicked: dlg.answer(false)
        },
        DialogButton {
            objectName: "yesButton"
            text: dlg.yesText
            filled: dlg.yesFilled
            fillColor: dlg.yesColor
            textColor: dlg.yesFilled ? Theme.text : dlg.yesColor
            onClicked: dlg.answer(true)
        }
    ]
}
