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
