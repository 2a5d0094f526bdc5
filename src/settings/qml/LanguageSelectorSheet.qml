// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import BreltaCore
import Brelta.Ui
import "SettingsLogic.js" as SL

// The language selector: 85 % of the window high; each row shows the language's own name and its
// name in the interface language. The search goes over those, the English name, the catalogue's
// other spellings and the code (ignoring case and accents); Spanish, English and the current
// language lead an empty search.
//   LanguageSelectorSheet { currentLanguage: "S"; onLanguageSelected: function(code, vernacular) { ... } }
Popup {
    id: sheet

    property string currentLanguage: "S"
    signal languageSelected(string code, string vernacular)
    property var languages: AppData.allLanguages
    property bool destroyOnClose: false
    // The element it was opened from: the focus goes back there once it closes.
    property Item opener: null

    property string _searchQuery: ""
    // The sheet's texts, in SettingsLogic's translation context as SL.sheetTexts() gives them.
    readonly property string titleText: qsTranslate("SettingsLogic", "Seleccionar idioma")
    readonly property string hintText: qsTranslate("SettingsLogic", "Buscar idioma...")
    readonly property string emptyText: qsTranslate("SettingsLogic", "No se encontraron idiomas")
    readonly property var filtered: _getFilteredLanguages()
    readonly property alias searchField: search
    readonly property alias list: list

    // Each language's name in the interface language, by code (ICU's names). In English the
    // catalogue's own English names serve.
    readonly property var localNames: {
        const code = AppData.languageCode || "S"
        if (AppTranslations.interfaceLocale(code) === "en")
            return ({})
        return SL.localNamesOf(languages, function(locale) { return AppTranslations.languageName(locale, code) })
    }

    function _getFilteredLanguages(): var {
        return SL.filterLanguages(languages, _searchQuery, currentLanguage, localNames)
    }

    function setSearch(text: string): void {
        search.text = text
    }

    function choose(record: var): void {
        languageSelected(UiHelpers.safeString(record.code), UiHelpers.safeString(record.vernacular))
    }

    parent: Overlay.overlay
    modal: true
    dim: true
    focus: true
    padding: 0
    width: parent ? Math.min(parent.width, 720) : 400
    height: parent ? parent.height * 0.85 : 600
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height : 0
    // Added, not ORed: both are single bits, and Qt 6.4 compiles no `|` in a binding.
    closePolicy: Popup.CloseOnEscape + Popup.CloseOnPressOutside
    background: Item {}
    Overlay.modal: Rectangle { color: Theme.black55 }
    enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Theme.fadeMs } }
    exit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: Theme.fadeMs } }

    // The search field has the focus from the start: typing filters at once, and screen readers
    // read the sheet's title with it.
    onAboutToShow: {
        UiHelpers.popupOpening(sheet, opener)
        search.focus = true
    }
    // The search text is not kept between openings.
    onClosed: {
        UiHelpers.popupClosed(sheet)
        search.text = ""
        if (destroyOnClose)
            sheet.destroy()
    }

    // Built at once, not deferred as the style's own is, since it holds ids. Sized from the start
    // (its implicit size follows its children, which follow its size).
    contentItem: _body
    readonly property Item _body: LiquidGlassContainer {
        width: sheet.availableWidth
        height: sheet.availableHeight
        // Announced by its title; on the panel, as a popup is no item.
        Accessible.role: Accessible.Dialog
        Accessible.name: sheet.titleText
        blur: 40
        borderRadius: Theme.radiusXl
        roundBottom: false
        tintOpacity: 0.95

        Rectangle {
            id: handle
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            width: 40
            height: 4
            radius: Theme.radiusXs
            color: Theme.white30
        }
        Label {
            id: title
            objectName: "sheetTitle"
            x: 20
            y: handle.y + 20
            text: sheet.titleText
            textFormat: Text.PlainText
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontTitle
            font.bold: true
        }
        TextField {
            id: search
            objectName: "searchField"
            Accessible.name: sheet.hintText
            anchors.top: title.bottom
            anchors.topMargin: Theme.gapLarge
            x: 16
            width: parent.width - 32
            height: 48
            placeholderText: sheet.hintText
            placeholderTextColor: Theme.secondaryText
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontItem
            leftPadding: 44
            rightPadding: 44
            selectByMouse: true
            Material.accent: Theme.accent
            onTextChanged: sheet._searchQuery = text
            background: Rectangle {
                radius: Theme.radiusCard
                color: Theme.white08
            }
            MaterialIcon {
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                name: "search"
                color: Theme.secondaryText
                size: 22
            }
            GlassIconButton {
                objectName: "clearButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: sheet._searchQuery !== ""
                icon: "clear"
                iconSize: 20
                iconColor: Theme.secondaryText
                onClicked: search.text = ""
            }
        }
        Label {
            id: countLine
            objectName: "countLine"
            anchors.top: search.bottom
            anchors.topMargin: Theme.gapMedium
            x: 20
            text: SL.languageCountText(list.count)
            textFormat: Text.PlainText
            color: Theme.secondaryText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontDetail
        }
        LanguageList {
            id: list
            objectName: "languageList"
            anchors.top: countLine.bottom
            anchors.topMargin: Theme.spaceS
            anchors.bottom: parent.bottom
            width: parent.width
            clip: true
            model: sheet.filtered
            visible: list.count > 0
            currentLanguage: sheet.currentLanguage
            localNames: sheet.localNames
            onChosen: function(record) { sheet.choose(record) }
            delegate: ItemDelegate {
                id: langRow
                Accessible.onPressAction: clicked()
                FocusRing { radius: Theme.radiusM }
                focusPolicy: Qt.StrongFocus
                required property var modelData
                readonly property LanguageList languageList: ListView.view as LanguageList
                readonly property bool isCurrent: languageList !== null && modelData.code === languageList.currentLanguage
                width: ListView.view.width
                height: 60
                leftPadding: Theme.spaceXl
                rightPadding: Theme.spaceXl
                onClicked: languageList.chosen(modelData)
                text: UiHelpers.safeString(modelData.vernacular)
                Accessible.name: text
                Accessible.description: SL.secondName(modelData, languageList ? (languageList as LanguageList).localNames : null)
                Accessible.checkable: true
                Accessible.checked: isCurrent
                Keys.onReturnPressed: languageList.chosen(modelData)
                Keys.onEnterPressed: languageList.chosen(modelData)
                // Built at once, not deferred as the style's own is, since it holds ids.
                contentItem: _body
                readonly property Item _body: Item {
                    MaterialIcon {
                        id: signIcon
                        anchors.verticalCenter: parent.verticalCenter
                        visible: langRow.modelData.isSignLanguage === true
                        width: visible ? 32 : 0
                        horizontalAlignment: Text.AlignLeft
                        name: "sign_language"
                        color: Theme.accent
                        size: 22
                    }
                    Column {
                        anchors.left: signIcon.right
                        anchors.right: check.left
                        anchors.rightMargin: Theme.spaceS
                        anchors.verticalCenter: parent.verticalCenter
                        Label {
                            width: parent.width
                            text: UiHelpers.safeString(langRow.modelData.vernacular)
                            textFormat: Text.PlainText
                            horizontalAlignment: Text.AlignLeft
                            color: langRow.isCurrent ? Theme.accent : Theme.text
                            font.bold: langRow.isCurrent
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontLabel
                            elide: Text.ElideRight
                        }
                        Label {
                            width: parent.width
                            text: SL.secondName(langRow.modelData, langRow.languageList ? (langRow.languageList as LanguageList).localNames : null)
                            textFormat: Text.PlainText
                            horizontalAlignment: Text.AlignLeft
                            color: Theme.secondaryText
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontDetail
                            elide: Text.ElideRight
                        }
                    }
                    MaterialIcon {
                        id: check
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        visible: langRow.isCurrent
                        name: "check_circle"
                        color: Theme.accent
                    }
                }
            }
        }
        Label {
            objectName: "emptyLabel"
            visible: list.count === 0
            anchors.centerIn: list
            text: sheet.emptyText
            textFormat: Text.PlainText
            color: Theme.secondaryText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontItem
        }
    }
}
