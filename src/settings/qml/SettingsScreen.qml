// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import BreltaCore
import Brelta.Ui
import Brelta.Playback
import "SettingsLogic.js" as SL

// The settings page, opened on the Home tab's stack: language, history, download folders,
// offline mode and the about card. A language or folder change ends with the restart, which
// rebuilds the window's whole interface over the same services.
Page {
    id: page
    // Named for screen readers: the page says what it is as the focus enters it.
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Configuración")
    objectName: "settingsScreen"

    // Console lines of the settings page.
    readonly property LoggingCategory _log: LoggingCategory {
        name: "brelta.settings"
        defaultLogLevel: LoggingCategory.Debug
    }

    property bool _offlineMode: false
    readonly property string lang: AppData.languageCode || "S"
    // 105 with a player, else 20, but never less than the bottom bar and a mini player cover:
    // the page runs under them, and the last rows of the about card must stay reachable.
    readonly property real bottomSpace: Math.max(PlayerSpace.isPlayerActive() ? 105 : 20,
                                                 PlayerSpace.getDynamicBottomPadding() + 20)
    readonly property string version: Qt.application.version
    readonly property string termsUrl: Platform.termsUrl
    readonly property alias flick: flick

    // Replaceable so that tests can answer the folder picker: resolves a path, or "" when cancelled.
    property var pickFolder: function(title) {
        return new Promise(function(resolve) {
            folderChooser.active = true
            const dialog = folderChooser.item
            dialog.title = title
            dialog.resolver = resolve
            dialog.open()
        })
    }
    // The restart: the window builds a new root over the same services, with this page on top.
    property var restartHandler: function() {
        const w = page.Window.window
        if (w && typeof w.restartInterface === "function")
            w.restartInterface(true)
        else
            console.warn(_log, "No window to restart")
    }
    // The sheet opened last (tests reach it here).
    property LanguageSelectorSheet languageSheet: null

    background: Rectangle { color: Theme.background }

    function qualityName(quality: string): string {
        return quality === "auto" ? qsTr("Automática") : quality
    }

    function _alive(): bool {
        return UiHelpers.isAlive(page)
    }


    Component.onCompleted: {
        _offlineMode = Platform.storedOfflineMode
        // The language row shows the language's own name, which needs the list of languages.
        if (AppData.languagesLoaded !== true)
            AppData.loadLanguagesFromApi()
    }

    // ---- actions ----------------------------------------------------------------------------

    function _openLink(url: string): void {
        // The desktop only says whether it took the address; when it did not, the user gets the
        // address to copy.
        if (!Platform.openUrl(url) && _alive())
            UiHelpers.showVisitSnackBar(url)
    }

    function _toggleOfflineMode(value: bool): var {
        _offlineMode = value
        return UiHelpers.awaitTask(Platform.storeBool("offline_mode", value)).then(function() {
            if (page._alive())
                UiHelpers.showCustomSnackBar(SL.offlineSnackText(value))
        })
    }

    function _clearHistory(): var {
        return UiHelpers.confirm(page, {
            title: qsTr("Borrar historial"),
            text: qsTr("¿Estás seguro de que quieres borrar todo el historial de reproducción y progreso?\n\n"
                       + "Nota: Esto no borrará tus playlists creadas."),
            noText: qsTr("Cancelar"), yesText: qsTr("Borrar"), yesFilled: true, yesColor: Theme.error
        }).then(function(yes) {
            if (!yes)
                return false
            return UiHelpers.awaitTask(AppData.clearHistory()).then(function() {
                if (page._alive())
                    UiHelpers.showCustomSnackBar(qsTr("Historial borrado exitosamente"))
                return true
            })
        })
    }

    function _selectFolder(isVideo: bool): var {
        const fail = function(e) {
            console.log(_log, "Error seleccionando carpeta: " + e)
            if (page._alive())
                UiHelpers.showCustomSnackBar(qsTr("Error al seleccionar carpeta"), true)
        }
        let picked
        try {
            // A replaceable property, not a method: called as the plain function it holds.
            const pick = page.pickFolder
            picked = Promise.resolve(pick(SL.folderDialogTitle(isVideo)))
        } catch (e) {
            fail(e)
            return Promise.resolve()
        }
        return picked.then(function(path) {
            if (!path)
                return
            const task = isVideo ? OfflineManager.setCustomVideoPath(path) : OfflineManager.setCustomAudioPath(path)
            return UiHelpers.awaitTask(task).then(function() {
                if (!page._alive())
                    return
                return UiHelpers.confirm(page, { title: qsTr("Carpeta actualizada"), text: SL.folderUpdatedText(isVideo),
                                                 noText: qsTr("Más tarde"), yesText: qsTr("Reiniciar"), yesFilled: true,
                                                 yesColor: Theme.accent }).then(function(yes) {
                    if (yes && page._alive())
                        page.restartHandler()
                })
            })
        }).catch(fail)
    }

    function _showLanguageSelector(): var {
        const code = lang
        if (AppData.languagesLoaded === true) {
            return Promise.resolve(_openSheet(code))
        }
        return new Promise(function(resolve) {
            UiHelpers.awaitTask(AppData.loadLanguagesFromApi()).then(function() {
                resolve(page._alive() ? page._openSheet(code) : null)
            })
        })
    }

    Component {
        id: languageSheetComponent
        LanguageSelectorSheet {}
    }

    function _openSheet(code: string): LanguageSelectorSheet {
        const sheet = UiHelpers.openDialog(page, languageSheetComponent, { currentLanguage: code })
        if (sheet)
            sheet.languageSelected.connect(function(c, vernacular) { page._languageChosen(sheet, c) })
        languageSheet = sheet
        return sheet
    }

    function _languageChosen(sheet: LanguageSelectorSheet, code: string): var {
        return UiHelpers.awaitTask(AppData.setLanguage(code)).then(function() {
            if (!UiHelpers.isAlive(sheet) || !sheet.visible)
                return
            return UiHelpers.awaitTask(OfflineManager.clearCache()).then(function() {
                if (UiHelpers.isAlive(sheet))
                    sheet.close()
                page.restartHandler()
            })
        })
    }

    // Loaded by its file name on first use, so the dialogs module stays out of the start.
    Loader {
        id: folderChooser
        objectName: "folderChooser"
        active: false
        source: "FolderChooser.qml"
    }

    // ---- layout -----------------------------------------------------------------------------

    header: LiquidGlassAppBar {
        title: qsTr("Configuración")
        blurSource: flick
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: column.height + page.bottomSpace
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: Math.min(flick.width - 32, 760)
            x: (flick.width - width) / 2
            topPadding: Theme.spaceL
            spacing: Theme.gapMedium

            // Disclaimer box
            Rectangle {
                width: parent.width
                height: disclaimer.implicitHeight + 28
                radius: Theme.radiusL
                color: Theme.withAlpha(Theme.offline, 0.08)
                border.width: 0.5
                border.color: Theme.withAlpha(Theme.offline, 0.35)
                Column {
                    id: disclaimer
                    x: 14
                    y: 14
                    width: parent.width - 28
                    spacing: Theme.gapSmall
                    Row {
                        spacing: Theme.spaceS
                        MaterialIcon { name: "warning"; color: Theme.offline; size: 20 }
                        Label {
                            text: qsTr("Aplicación No Oficial")
                            textFormat: Text.PlainText
                            color: Theme.offline
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontItem
                            font.bold: true
                        }
                    }
                    Label {
                        width: parent.width
                        text: qsTr("Esta aplicación no está afiliada ni respaldada por Watchtower Bible and Tract Society of Pennsylvania. Todo el contenido multimedia pertenece a sus respectivos propietarios.")
                        textFormat: Text.PlainText
                        color: Theme.secondaryText
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontDetail
                        wrapMode: Text.Wrap
                    }
                }
            }

            SectionTitle { label: qsTr("Idioma / Language") }
            SettingsCard {
                SettingsRow {
                    objectName: "languageRow"
                    iconName: "translate"
                    title: qsTr("Idioma de contenido")
                    subtitle: { AppData.allLanguages; return AppData.getLanguageName(page.lang) }
                    chevron: true
                    onClicked: page._showLanguageSelector()
                }
            }

            SectionTitle { label: qsTr("Privacidad y Datos") }
            SettingsCard {
                SettingsRow {
                    objectName: "clearHistoryRow"
                    iconName: "delete_forever"
                    tint: Theme.error
                    title: qsTr("Borrar historial")
                    subtitle: qsTr("Elimina todo el historial de reproducción y progreso")
                    chevron: true
                    onClicked: page._clearHistory()
                }
            }

            SectionTitle { objectName: "storageTitle"; label: qsTr("Almacenamiento") }
            SettingsCard {
                SettingsRow {
                    objectName: "audioFolderRow"
                    iconName: "music_note"
                    tint: Theme.tintBlue
                    title: qsTr("Carpeta de audios")
                    subtitle: OfflineManager.customAudioPath ? OfflineManager.customAudioPath : qsTr("Ubicación predeterminada")
                    subtitleLines: 2
                    chevron: true
                    onClicked: page._selectFolder(false)
                }
                Divider {}
                SettingsRow {
                    objectName: "videoFolderRow"
                    iconName: "video_library"
                    title: qsTr("Carpeta de videos")
                    subtitle: OfflineManager.customVideoPath ? OfflineManager.customVideoPath : qsTr("Ubicación predeterminada")
                    subtitleLines: 2
                    chevron: true
                    onClicked: page._selectFolder(true)
                }
            }

            SectionTitle { label: qsTr("Modo de Uso") }
            SettingsCard {
                SettingsRow {
                    objectName: "offlineRow"
                    iconName: "cloud_off"
                    title: qsTr("Modo Offline")
                    subtitle: qsTr("Solo muestra contenido descargado")
                    Switch {
                        id: offlineSwitch
                        objectName: "offlineSwitch"
                        Accessible.name: qsTr("Modo Offline")
                        Accessible.onToggleAction: { toggle(); toggled() }
                        Accessible.onPressAction: { toggle(); toggled() }
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.gapSmall
                        anchors.verticalCenter: parent.verticalCenter
                        checked: page._offlineMode
                        Material.accent: Theme.accent
                        onToggled: page._toggleOfflineMode(checked)
                    }
                    onClicked: page._toggleOfflineMode(!page._offlineMode)
                }
            }

            SectionTitle { label: qsTr("Reproducción") }
            SettingsCard {
                SettingsRow {
                    id: qualityRow
                    objectName: "videoQualityRow"
                    iconName: "high_quality"
                    tint: Theme.tintBlue
                    title: qsTr("Calidad de video")
                    subtitle: page.qualityName(AppData.videoQuality)
                    chevron: true
                    onClicked: UiHelpers.popupMenu(qualityMenu, qualityRow)
                    // One quality of several: radio marks.
                    GlassMenu {
                        id: qualityMenu
                        objectName: "videoQualityMenu"
                        title: qsTr("Calidad de video")
                        Repeater {
                            model: AppData.videoQualities
                            GlassMenuItem {
                                id: qualityItem
                                required property string modelData
                                objectName: "quality_" + qualityItem.modelData
                                // As page.qualityName(), which a delegate cannot reach in Qt 6.4.
                                text: qualityItem.modelData === "auto" ? qsTr("Automática") : qualityItem.modelData
                                radio: true
                                chosen: AppData.videoQuality === qualityItem.modelData
                                onTriggered: AppData.videoQuality = qualityItem.modelData
                            }
                        }
                    }
                }
                Divider {}
                SettingsRow {
                    objectName: "shortcutsRow"
                    iconName: "keyboard"
                    title: qsTr("Atajos de teclado")
                    subtitle: qsTr("Teclas del reproductor (pulsa ?)")
                    chevron: true
                    onClicked: MediaActions.showShortcuts(page)
                }
            }

            SectionTitle { label: qsTr("Acerca de") }
            SettingsCard {
                SettingsRow {
                    objectName: "versionRow"
                    iconName: "info_outline"
                    title: qsTr("Versión")
                    subtitle: page.version
                    interactive: false
                }
                Divider {}
                SettingsRow {
                    objectName: "assistantRow"
                    iconName: "auto_awesome"
                    tint: Theme.tintPurple
                    title: qsTr("IA Tobrin")
                    subtitle: qsTr("Inteligencia Artificial")
                    trailingIcon: "open_in_new"
                    onClicked: page._openLink(Platform.assistantUrl)
                }
                Divider {}
                SettingsRow {
                    objectName: "siteRow"
                    iconName: "language"
                    title: qsTr("Sitio Web")
                    subtitle: SL.hostOf(Platform.productUrl)
                    trailingIcon: "open_in_new"
                    onClicked: page._openLink(Platform.productUrl)
                }
                Divider {}
                SettingsRow {
                    objectName: "termsRow"
                    iconName: "description"
                    title: qsTr("Términos y Condiciones")
                    trailingIcon: "open_in_new"
                    onClicked: page._openLink(page.termsUrl)
                }
                Divider {}
                SettingsRow {
                    objectName: "whatsappRow"
                    iconName: "campaign"
                    tint: Theme.download
                    title: qsTr("Actualizaciones y Novedades")
                    subtitle: qsTr("Canal de WhatsApp")
                    trailingIcon: "open_in_new"
                    onClicked: page._openLink(Platform.whatsappUrl)
                }
            }
        }
    }

    component SectionTitle: Label {
        property string label: ""
        topPadding: Theme.gapLarge
        leftPadding: Theme.spaceXs
        color: Theme.accent
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontDetail
        font.bold: true
        font.letterSpacing: 1
        text: SL.sectionTitle(label)
        textFormat: Text.PlainText
    }

    component SettingsCard: Rectangle {
        default property alias rows: cardColumn.data
        width: parent ? parent.width : 300
        height: cardColumn.height
        radius: Theme.radiusL
        color: Theme.white05
        border.width: 0.5
        border.color: Theme.white10
        clip: true
        Column {
            id: cardColumn
            width: parent.width
            onChildrenChanged: {
                for (let i = 0; i < children.length; ++i)
                    children[i].width = Qt.binding(function() { return cardColumn.width })
            }
        }
    }

    component Divider: Rectangle {
        height: 1
        color: Theme.white08
    }

    component SettingsRow: ItemDelegate {
        id: srow
        Accessible.onPressAction: if (interactive) clicked()
        FocusRing { radius: Theme.radiusM }
        property string iconName: ""
        property color tint: Theme.accent
        property string title: ""
        property string subtitle: ""
        property int subtitleLines: 1
        property bool chevron: false
        property string trailingIcon: ""
        property bool interactive: true
        height: Math.max(68, texts.implicitHeight + 24)
        hoverEnabled: interactive
        // Read as its title, with the subtitle as its description; rows that only hold a switch
        // leave the focus to the switch.
        text: title
        Accessible.name: title
        Accessible.description: subtitle
        focusPolicy: interactive ? Qt.StrongFocus : Qt.NoFocus
        // A row that only shows a value (or holds a switch) is not a control: its texts and its
        // switch are read on their own.
        Accessible.ignored: !interactive
        Keys.onReturnPressed: if (interactive) srow.clicked()
        Keys.onEnterPressed: if (interactive) srow.clicked()
        down: interactive && pressed
        background: Rectangle {
            color: srow.interactive && srow.down ? Theme.white08
                 : srow.interactive && srow.hovered ? Theme.white04 : "transparent"
        }
        contentItem: Item {}
        Rectangle {
            id: iconBox
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            width: 38
            height: 38
            radius: Theme.radiusThumb
            color: Theme.withAlpha(srow.tint, 0.16)
            MaterialIcon {
                anchors.centerIn: parent
                name: srow.iconName
                color: srow.tint
                size: 22
            }
        }
        Column {
            id: texts
            anchors.left: iconBox.right
            anchors.leftMargin: Theme.gapLarge
            anchors.right: parent.right
            anchors.rightMargin: 64
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spaceXxs
            Label {
                width: parent.width
                text: srow.title
                textFormat: Text.PlainText
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontItem
                font.weight: Font.Medium
                elide: Text.ElideRight
            }
            Label {
                width: parent.width
                visible: srow.subtitle !== ""
                text: srow.subtitle
                textFormat: Text.PlainText
                color: Theme.secondaryText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontDetail
                wrapMode: Text.WrapAnywhere
                maximumLineCount: srow.subtitleLines
                elide: Text.ElideRight
            }
        }
        MaterialIcon {
            anchors.right: parent.right
            anchors.rightMargin: Theme.gapLarge
            anchors.verticalCenter: parent.verticalCenter
            visible: srow.chevron || srow.trailingIcon !== ""
            name: srow.trailingIcon !== "" ? srow.trailingIcon : "chevron_right"
            color: Theme.secondaryText
            size: srow.trailingIcon !== "" ? 20 : 24
        }
    }
}
