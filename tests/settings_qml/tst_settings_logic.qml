// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtTest
import "qrc:/Brelta/Settings/SettingsLogic.js" as SL

TestCase {
    name: "SettingsLogic"

    readonly property var langs: [
        { code: "CHS", name: "Chinese Mandarin (Simplified)", vernacular: "中文简体（普通话）" },
        { code: "E", name: "English", vernacular: "English" },
        { code: "KO", name: "Korean", vernacular: "한국어" },
        { code: "S", name: "Spanish", vernacular: "español" },
        { code: "F", name: "French", vernacular: "Français" },
        { code: "T", name: "Portuguese (Brazil)", vernacular: "Português (Brasil)" }
    ]

    function codes(list) { return list.map(function (r) { return r.code }) }

    function test_orderWithoutQuery() {
        compare(codes(SL.filterLanguages(langs, "", "F")), ["S", "E", "F", "CHS", "KO", "T"])
        compare(codes(SL.filterLanguages(langs, "", "S")), ["S", "E", "CHS", "KO", "F", "T"])
        compare(SL.filterLanguages([], "", "S").length, 0)
    }

    function test_queryIgnoresCase_data() {
        return [{ tag: "vernacular", q: "ESP", want: ["S"] }, { tag: "code", q: "ko", want: ["KO"] },
                { tag: "name", q: "brazil", want: ["T"] }, { tag: "none", q: "zzz", want: [] },
                { tag: "keeps list order", q: "en", want: ["E", "F"] }]
    }
    function test_queryIgnoresCase(d) {
        compare(codes(SL.filterLanguages(langs, d.q, "S")), d.want)
    }

    // The name in the interface language and the catalogue's other spellings are searched too,
    // without regard to accents.
    function test_queryFindsLocalNamesAndSpellings_data() {
        return [{ tag: "interface name", q: "alem", want: ["X"] }, { tag: "without accents", q: "aleman", want: ["X"] },
                { tag: "accented query", q: "ALEMÁN", want: ["X"] }, { tag: "own name", q: "deutsch", want: ["X"] },
                { tag: "English name", q: "germ", want: ["X"] }, { tag: "other spelling", q: "tedesca", want: ["X"] },
                { tag: "accents of the own name", q: "francais", want: ["F"] }]
    }
    function test_queryFindsLocalNamesAndSpellings(d) {
        const list = langs.concat([{ code: "X", name: "German", vernacular: "Deutsch", locale: "de",
                                     altSpellings: ["Lingua tedesca"] }])
        compare(codes(SL.filterLanguages(list, d.q, "S", { X: "Alemán", F: "Francés" })), d.want)
    }

    function test_secondName() {
        const de = { code: "X", name: "German", vernacular: "Deutsch", locale: "de" }
        compare(SL.secondName(de, { X: "Alemán" }), "Alemán")
        compare(SL.secondName(de, { X: "" }), "German", "no name known: the English one")
        compare(SL.secondName(de, {}), "German")
        compare(SL.secondName({ code: "Q" }, {}), "")
        const names = SL.localNamesOf([de, { code: "N" }], function(locale) { return "<" + locale + ">" })
        compare(names.X, "<de>")
        verify(names.N === undefined)
    }

    function test_countText_data() {
        return [{ tag: "none", n: 0, e: "0 idiomas disponibles" }, { tag: "one", n: 1, e: "1 idioma disponible" },
                { tag: "two", n: 2, e: "2 idiomas disponibles" }, { tag: "many", n: 131, e: "131 idiomas disponibles" }]
    }
    function test_countText(d) {
        compare(SL.languageCountText(d.n), d.e)
    }

    function test_missingFieldsCountAsEmpty() {
        compare(codes(SL.filterLanguages([{ code: "Q" }, { name: "x" }], "q", "S")), ["Q"])
    }

    // In the interface language: the runner starts in Spanish, the texts' own.
    function test_sheetTexts() {
        compare(SL.sheetTexts().title, "Seleccionar idioma")
        compare(SL.sheetTexts().hint, "Buscar idioma...")
        compare(SL.sheetTexts().empty, "No se encontraron idiomas")
        compare(SL.languageCountText(3), "3 idiomas disponibles")
    }

    function test_texts() {
        compare(SL.sectionTitle("Privacy & Data"), "PRIVACY & DATA")
        compare(SL.folderUpdatedText(true),
                "La carpeta de videos ha sido actualizada.\n\n¿Deseas reiniciar la aplicación para aplicar los cambios?")
        compare(SL.folderDialogTitle(false), "Selecciona la carpeta para audios")
        compare(SL.hostOf("https://brelta.example/app#x"), "brelta.example")
        compare(SL.pathFromUrl("file:///tmp/My%20Music"), "/tmp/My Music")
        compare(SL.pathFromUrl("file:///C:/Music"), "C:/Music")
    }
}
