// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtTest
import BreltaTest
import Brelta.Ui
import BreltaCore

// The shared elements' texts follow the interface language: what is on screen changes in place,
// and what is made later (a snack bar) is made in the new language.
Item {
    id: root
    width: 800
    height: 600

    Component { id: confirmComp; ConfirmDialog {} }
    Component { id: iconButton; GlassIconButton { icon: "close" } }

    BreltaTestCase {
        name: "InterfaceTexts"
        when: windowShown

        function cleanup() {
            settle(AppData.setLanguage("S"))
            UiHelpers.clearSnackBars()
        }

        function test_textsFollowTheLanguage_data() {
            return [
                { tag: "Spanish", code: "S", no: "Cancelar", yes: "Borrar", close: "Cerrar", visit: "Visita: x",
                  copy: "Copiar" },
                { tag: "English", code: "E", no: "Cancel", yes: "Delete", close: "Close", visit: "Visit: x",
                  copy: "Copy" },
                { tag: "Portuguese", code: "T", no: "Cancelar", yes: "Apagar", close: "Fechar", visit: "Visite: x",
                  copy: "Copiar" },
                { tag: "French", code: "F", no: "Annuler", yes: "Supprimer", close: "Fermer", visit: "Visitez : x",
                  copy: "Copier" },
                { tag: "Italian", code: "I", no: "Annulla", yes: "Elimina", close: "Chiudi", visit: "Visita: x",
                  copy: "Copia" },
                { tag: "German", code: "X", no: "Abbrechen", yes: "Löschen", close: "Schließen", visit: "Besuche: x",
                  copy: "Kopieren" },
                { tag: "another language reads English", code: "KO", no: "Cancel", yes: "Delete", close: "Close",
                  visit: "Visit: x", copy: "Copy" }
            ]
        }
        function test_textsFollowTheLanguage(d) {
            const dialog = createTemporaryObject(confirmComp, root)
            const button = createTemporaryObject(iconButton, root)
            compare(dialog.noText, "Cancelar")
            compare(button.Accessible.name, "Cerrar")
            settle(AppData.setLanguage(d.code))
            compare(dialog.noText, d.no)
            compare(dialog.yesText, d.yes)
            compare(button.Accessible.name, d.close)
            UiHelpers.showVisitSnackBar("x")
            compare(UiHelpers.currentSnack.text, d.visit)
            compare(UiHelpers.currentSnack.actionText, d.copy)
        }
    }
}
