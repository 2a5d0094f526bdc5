// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtTest
import BreltaTest
import Brelta
import Brelta.Ui
import Brelta.Playback
import Brelta.Settings
import Brelta.Browse
import Brelta.Collection
import BreltaCore
import "qrc:/Brelta/Settings/SettingsLogic.js" as SL

// The settings page and the language selector over the real AppData (languages from the in-process
// sample server) and the real preferences store.
Item {
    id: root
    width: 800
    height: 1000

    Component { id: settingsComp; SettingsScreen { width: 800; height: 1000 } }
    Component { id: sheetComp; LanguageSelectorSheet {} }

    BreltaTestCase {
        name: "SettingsScreen"
        when: windowShown

        function cleanup() {
            const d = UiHelpers.lastDialog
            if (d && UiHelpers.isAlive(d) && d.opened)
                d.close()
            UiHelpers.clearSnackBars()
            wait(250)
        }

        function codes(list) { return list.map(function(r) { return r.code }) }

        function test_a_languageRowShowsCodeUntilLoaded() {
            tryVerify(function() { return AppData.loaded === true }, 10000)
            settle(AppData.setLanguage("S"))
            const page = createTemporaryObject(settingsComp, root)
            if (AppData.languagesLoaded)
                skip("languages already loaded in this run")
            compare(findChild(page, "languageRow").subtitle, "S")
            settle(AppData.loadLanguagesFromApi())
            compare(findChild(page, "languageRow").subtitle, "español")
        }

        function test_b_sheetOrderingAndFilter() {
            settle(AppData.loadLanguagesFromApi())
            verify(AppData.allLanguages.length > 3)
            const sheet = createTemporaryObject(sheetComp, root, { currentLanguage: "F" })
            sheet.open()
            tryVerify(function() { return sheet.opened })
            fuzzyCompare(sheet.height, root.height * 0.85, 1)
            compare(codes(sheet.filtered).slice(0, 3), ["S", "E", "F"])
            compare(findChild(sheet.contentItem, "countLine").text,
                    sheet.filtered.length + " idiomas disponibles")
            sheet.setSearch("ESP")
            verify(sheet.filtered.length >= 1)
            verify(codes(sheet.filtered).indexOf("S") >= 0)
            verify(findChild(sheet.contentItem, "clearButton").visible)
            sheet.setSearch("zzzz-none")
            compare(sheet.filtered.length, 0)
            verify(findChild(sheet.contentItem, "emptyLabel").visible)
            compare(findChild(sheet.contentItem, "emptyLabel").text, "No se encontraron idiomas")
            compare(findChild(sheet.contentItem, "countLine").text, "0 idiomas disponibles")
            sheet.close()
        }

        // The sheet speaks the interface language, and changes with it while it is open.
        function test_c_sheetFollowsTheInterfaceLanguage_data() {
            return [
                { tag: "Spanish", code: "S", title: "Seleccionar idioma", empty: "No se encontraron idiomas",
                  count: "0 idiomas disponibles" },
                { tag: "English", code: "E", title: "Select language", empty: "No languages found",
                  count: "0 languages available" },
                { tag: "Portuguese", code: "T", title: "Selecionar idioma", empty: "Nenhum idioma encontrado",
                  count: "0 idioma disponível" },  // zero takes the singular in Portuguese and French
                { tag: "French", code: "F", title: "Choisir la langue", empty: "Aucune langue trouvée",
                  count: "0 langue disponible" },
                { tag: "Italian", code: "I", title: "Seleziona lingua", empty: "Nessuna lingua trovata",
                  count: "0 lingue disponibili" },
                { tag: "German", code: "X", title: "Sprache auswählen", empty: "Keine Sprachen gefunden",
                  count: "0 Sprachen verfügbar" },
                { tag: "Korean reads English", code: "KO", title: "Select language", empty: "No languages found",
                  count: "0 languages available" }
            ]
        }
        function test_c_sheetFollowsTheInterfaceLanguage(d) {
            const sheet = createTemporaryObject(sheetComp, root, { currentLanguage: "S" })
            sheet.setSearch("zzzz-none")
            settle(AppData.setLanguage(d.code))
            compare(sheet.titleText, d.title)
            compare(sheet.contentItem.Accessible.name, d.title)
            compare(findChild(sheet.contentItem, "emptyLabel").text, d.empty)
            compare(findChild(sheet.contentItem, "countLine").text, d.count)
            settle(AppData.setLanguage("S"))
            compare(sheet.titleText, "Seleccionar idioma")
        }

        // Each row's second line is the language's name in the interface language; the search
        // finds a language by its own name, its English name and that name; one match reads
        // "1 idioma disponible".
        function test_c2_namesInTheInterfaceLanguage_data() {
            return [
                { tag: "Spanish", code: "S", second: "Alemán", query: "alem", count: "1 idioma disponible" },
                { tag: "French", code: "F", second: "Allemand", query: "allem", count: "1 langue disponible" },
                { tag: "Italian", code: "I", second: "Tedesco", query: "tedes", count: "1 lingua disponibile" },
                { tag: "Portuguese", code: "T", second: "Alemão", query: "alema", count: "1 idioma disponível" },
                { tag: "German", code: "X", second: "Deutsch", query: "deuts", count: "1 Sprache verfügbar" },
                { tag: "English", code: "E", second: "German", query: "germ", count: "1 language available" },
            ]
        }
        function test_c2_namesInTheInterfaceLanguage(d) {
            settle(AppData.loadLanguagesFromApi())
            settle(AppData.setLanguage(d.code))
            const sheet = createTemporaryObject(sheetComp, root, { currentLanguage: "S" })
            sheet.open()
            tryVerify(function() { return sheet.opened })
            const german = AppData.allLanguages.filter(function(r) { return r.code === "X" })[0]
            compare(SL.secondName(german, sheet.localNames), d.second)
            for (const q of [d.query, "Deutsch", "German"]) {
                sheet.setSearch(q)
                compare(codes(sheet.filtered), ["X"], q)
            }
            sheet.setSearch(d.query)
            compare(findChild(sheet.contentItem, "countLine").text, d.count)
            const row = sheet.list.itemAtIndex(0)
            verify(row)
            compare(row.Accessible.description, d.second)
            sheet.close()
            settle(AppData.setLanguage("S"))
        }

        function test_d_sectionTitlesEnglish() {
            settle(AppData.setLanguage("E"))
            const page = createTemporaryObject(settingsComp, root)
            const storage = findChild(page, "storageTitle")
            compare(storage.label, "Storage")
            compare(storage.label.toUpperCase(), "STORAGE")
            compare(findChild(page, "siteRow").title, "Website")
            compare(findChild(page, "whatsappRow").subtitle, "WhatsApp Channel")
            compare(findChild(page, "versionRow").subtitle, "2.0.0")
            settle(AppData.setLanguage("S"))
            compare(findChild(page, "siteRow").title, "Sitio Web")
            compare(storage.label, "Almacenamiento")
        }

        function test_e_clearHistory() {
            AppData.markWatched("w1")
            AppData.recordVideoProgress("w1", 30, 100)
            tryVerify(function() { return AppData.isWatched("w1") })
            const page = createTemporaryObject(settingsComp, root)
            // "Cancelar" keeps everything.
            let answer = null
            page._clearHistory().then(function(r) { answer = r })
            let dlg = UiHelpers.lastDialog
            tryVerify(function() { return dlg.opened })
            compare(dlg.title, "Borrar historial")
            compare(dlg.yesText, "Borrar")
            dlg.answer(false)
            tryVerify(function() { return answer === false })
            verify(AppData.isWatched("w1"))
            answer = null
            page._clearHistory().then(function(r) { answer = r })
            dlg = UiHelpers.lastDialog
            tryVerify(function() { return dlg.opened })
            dlg.answer(true)
            tryVerify(function() { return answer === true }, 10000)
            verify(!AppData.isWatched("w1"))
            compare(AppData.getVideoProgress("w1"), 0)
            compare(snackHistory[snackHistory.length - 1], "Historial borrado exitosamente")
        }

        function test_f_offlineSwitchStoresPreference() {
            const page = createTemporaryObject(settingsComp, root)
            const wasService = OfflineManager.isOfflineMode
            compare(page._offlineMode, Platform.storedBool("offline_mode"))
            settle(page._toggleOfflineMode(true))
            verify(Platform.storedBool("offline_mode"))
            compare(snackHistory[snackHistory.length - 1], "Modo offline activado")
            // The service follows the stored value only at the next start.
            compare(OfflineManager.isOfflineMode, wasService)
            const again = createTemporaryObject(settingsComp, root)
            verify(again._offlineMode)
            verify(findChild(again, "offlineSwitch").checked)
            settle(again._toggleOfflineMode(false))
            verify(!Platform.storedBool("offline_mode"))
            compare(snackHistory[snackHistory.length - 1], "Modo online activado")
        }

        function test_g_folderPickerRestartAndLater() {
            let restarts = 0
            const page = createTemporaryObject(settingsComp, root, {
                pickFolder: function(title) { return Promise.resolve("/tmp/brelta-audio-test") },
                restartHandler: function() { restarts++ }
            })
            let done = false
            page._selectFolder(false).then(function() { done = true })
            tryVerify(function() { return UiHelpers.lastDialog && UiHelpers.lastDialog.title === "Carpeta actualizada" && UiHelpers.lastDialog.opened }, 10000)
            compare(UiHelpers.lastDialog.text,
                    "La carpeta de audios ha sido actualizada.\n\n¿Deseas reiniciar la aplicación para aplicar los cambios?")
            compare(OfflineManager.customAudioPath, "/tmp/brelta-audio-test")
            compare(findChild(page, "audioFolderRow").subtitle, "/tmp/brelta-audio-test")
            UiHelpers.lastDialog.answer(false)      // "Más tarde"
            tryVerify(function() { return done })
            compare(restarts, 0)
            done = false
            page._selectFolder(false).then(function() { done = true })
            tryVerify(function() { return UiHelpers.lastDialog.title === "Carpeta actualizada" && UiHelpers.lastDialog.opened }, 10000)
            UiHelpers.lastDialog.answer(true)       // "Reiniciar"
            tryVerify(function() { return done })
            compare(restarts, 1)
        }

        function test_h_folderPickerCancelledOrFailing() {
            const page = createTemporaryObject(settingsComp, root, {
                pickFolder: function(title) { return Promise.resolve("") }
            })
            const before = snackHistory.length
            settle(page._selectFolder(true))
            compare(snackHistory.length, before)
            page.pickFolder = function(title) { throw new Error("no picker") }
            settle(page._selectFolder(true))
            compare(snackHistory[snackHistory.length - 1], "Error al seleccionar carpeta")
        }

        function test_h2_realFolderPickerOpensAndCancels() {
            // The page's own picker, loaded on first use: it opens titled, and a cancel resolves "".
            const page = createTemporaryObject(settingsComp, root)
            let answer = null
            page.pickFolder("Selecciona la carpeta para audios").then(function(path) { answer = path })
            const chooser = findChild(page, "folderChooser")
            verify(chooser && chooser.item, "the folder picker did not load")
            compare(chooser.item.title, "Selecciona la carpeta para audios")
            chooser.item.reject()
            tryVerify(function() { return answer === "" }, 2000, "the cancelled picker did not resolve \"\"")
        }

        function test_i_languageChosenRestarts() {
            let restarts = 0
            const page = createTemporaryObject(settingsComp, root, { restartHandler: function() { restarts++ } })
            const sheet = settle(page._showLanguageSelector())
            verify(sheet)
            tryVerify(function() { return sheet.opened })
            compare(sheet.currentLanguage, AppData.languageCode)
            sheet.choose({ code: "E", vernacular: "English" })
            tryCompare(AppData, "languageCode", "E", 10000)
            tryVerify(function() { return restarts === 1 }, 10000)
            settle(AppData.setLanguage("S"))
        }

        function test_j_aboutCardAndItsLastRowClearOfTheBottomBar() {
            const page = createTemporaryObject(settingsComp, root)
            compare(findChild(page, "versionRow").subtitle, "2.0.0")
            compare(findChild(page, "siteRow").title, "Sitio Web")
            compare(findChild(page, "termsRow").title, "Términos y Condiciones")
            compare(findChild(page, "whatsappRow").title, "Actualizaciones y Novedades")
            compare(findChild(page, "whatsappRow").subtitle, "Canal de WhatsApp")
            compare(findChild(page, "assistantRow").title, "IA Tobrin")
            // The page runs under the bottom bar (85): scrolled to its end, the last row is above it.
            verify(!PlayerSpace.isPlayerActive())
            const flick = page.flick
            flick.contentY = Math.max(0, flick.contentHeight - flick.height)
            const last = findChild(page, "whatsappRow")
            const bottom = last.mapToItem(page, 0, last.height).y
            verify(bottom <= page.height - PlayerSpace.getDynamicBottomPadding(),
                   "last row ends at " + bottom)
        }
    }
}
