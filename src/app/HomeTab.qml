// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import BreltaCore
import Brelta.Ui
import Brelta.Playback
import Brelta.Settings
import Brelta.Browse
import Brelta.Collection
import "HomeLogic.js" as HL

// The Home tab. Online: the recommended video, "Mis Playlists", "Lo nuevo" and two buttons.
// Offline (stored or active offline mode, or no video list): the offline header, the playlists
// with their edit switch and the downloads. Pulling the page down (or F5) refreshes the catalogue.
Item {
    id: page
    objectName: "homeTab"
    // Named for screen readers: the page says what it is as the focus enters it.
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Inicio")

    property real bottomSpace: 85

    // The hero's and "Lo nuevo"'s videos: null until the first list arrives.
    readonly property var videos: feed.loaded ? feed.videos : null
    property bool editMode: false
    property bool _refreshing: false
    // The downloads tab shown (0 audio, 1 video); kept here so that it outlasts a change of layout.
    property int _downloadsTab: 0

    readonly property bool _storedOffline: Platform.storedOfflineMode
    readonly property bool offlineLayout: HL.useOfflineLayout(_storedOffline, OfflineManager.isOfflineMode === true, videos)
    readonly property bool showSpinner: !offlineLayout && feed.loading
    readonly property bool wide: UiHelpers.isLandscapeOrTablet(width, height)
    readonly property string layoutName: showSpinner ? "loading" : (offlineLayout ? "offline" : "online") + (wide ? "-wide" : "")
    readonly property var combinedItems: PlaylistManager.combinedItems
    // The downloads index (a list given here replaces it, as tests do with records of their own).
    property var downloads: OfflineManager.downloadedItems || []
    readonly property var _split: CollectionLogic.splitDownloads(downloads)
    readonly property int _downloadCount: downloads.length
    readonly property string lang: AppData.languageCode || "S"

    Rectangle { anchors.fill: parent; color: Theme.background }

    HomeFeed { id: feed }

    Component.onCompleted: feed.refresh()

    // ---- data -------------------------------------------------------------------------------

    function _snack(text: string, isError: bool): void {
        if (UiHelpers.isAlive(page) && page.visible)
            UiHelpers.showCustomSnackBar(text, isError)
    }

    // The refresh running now (null when none): a pull or F5 meanwhile joins it instead of
    // starting a second full catalogue update.
    property var _refreshRun: null

    function _refresh(): var {
        if (_refreshRun)
            return _refreshRun
        if (OfflineManager.isOfflineMode === true) {
            _snack(qsTr("Modo offline activado. Desactívalo en Configuración para actualizar."), false)
            return Promise.resolve()
        }
        _refreshing = true
        _refreshRun = UiHelpers.awaitTask(OfflineManager.hasInternet(), false).then(function(online) {
            if (online !== true) {
                page._snack(qsTr("❌ Sin conexión a internet. Verifica tu conexión."), true)
                return
            }
            return UiHelpers.awaitTask(OfflineManager.updateFromNetwork()).then(function() {
                feed.refresh()
                page._snack(qsTr("✓ Contenido actualizado"), false)
            })
        }).then(function() {
            if (UiHelpers.isAlive(page)) {
                page._refreshing = false
                page._refreshRun = null
            }
        })
        return _refreshRun
    }

    function _openHero(): void {
        _openVideoPlayer(videos[0], videos)
    }

    function _openCollectionDownloads(): void {
        _navigateToCollectionDownloads()
    }

    function _toggleEditMode(): void {
        editMode = !editMode
    }

    // The online layout has no switch to end the edit mode: it ends when that layout comes.
    onOfflineLayoutChanged: if (!offlineLayout) editMode = false

    // The video page on the root stack, above the tabs; resolves to the page or null. Opened as a
    // tile opens it, so a double tap opens one page and a playing video gives way first.
    function _openVideoPlayer(item: var, list: var): var {
        return MediaActions.openVideo(page, item, list)
    }

    function _openSettings(): void {
        AppNavigation.openSettings(page, settingsPage)
    }

    Component {
        id: settingsPage
        SettingsScreen {}
    }

    function _openTerms(): void {
        const url = Platform.termsUrl
        if (!Platform.openUrl(url) && UiHelpers.isAlive(page))
            UiHelpers.showVisitSnackBar(url)
    }

    function _navigateToCollectionDownloads(): bool {
        let p = page.parent
        while (p) {
            if (typeof p.navigateToCollectionDownloads === "function") {
                p.navigateToCollectionDownloads()
                return true
            }
            p = p.parent
        }
        if (AppNavigation.mainScreen) {
            AppNavigation.mainScreen.navigateToCollectionDownloads()
            return true
        }
        return false
    }

    Shortcut {
        sequence: "F5"
        enabled: page.visible
        onActivated: page._refresh()
    }

    // ---- layouts ------------------------------------------------------------------------------

    // The spinners exist only while they turn.
    Loader {
        anchors.centerIn: parent
        active: page.showSpinner
        sourceComponent: BusyIndicator {
            objectName: "loadingSpinner"
            Material.accent: Theme.accent
        }
    }

    Loader {
        id: layoutLoader
        anchors.fill: parent
        active: !page.showSpinner
        sourceComponent: page.offlineLayout ? (page.wide ? offlineWide : offlineUpright)
                                            : (page.wide ? onlineWide : onlineUpright)
    }
    readonly property Item layoutItem: layoutLoader.item as Item

    // Home has no app bar: its settings button floats at the top right, where the other tabs
    // have theirs.
    SettingsButton {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: Theme.gapSmall
        anchors.rightMargin: Theme.spaceXs + 6
        backdrop: true
    }

    Loader {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
        active: page._refreshing
        sourceComponent: BusyIndicator {
            objectName: "refreshIndicator"
            width: 40
            height: 40
            Material.accent: Theme.accent
        }
    }

    // A component cannot read the page's ids: each layout reads the page through the loader it is
    // in (its parent, whose parent is the page) and calls its functions.
    Component {
        id: onlineUpright
        HomePullFlickable {
            id: layout
            readonly property HomeTab host: parent ? parent.parent as HomeTab : null
            readonly property var videos: host ? host.videos : []
            readonly property real bottomSpace: host ? host.bottomSpace : 0
            onPulled: host._refresh()
            HomeHero { objectName: "homeHero"; width: parent.width; item: layout.videos[0]
                       lang: layout.host ? layout.host.lang : "S"; onOpen: layout.host._openHero() }
            HomeSectionTitle { text: qsTr("Mis Playlists") }
            HomePlaylistsSection { width: parent.width; entries: layout.host ? layout.host.combinedItems : []
                                   editMode: layout.host ? layout.host.editMode : false; grid: false }
            HomeSectionTitle { text: qsTr("Lo nuevo") }
            HomeVideoTiles { width: parent.width; videos: layout.videos }
            HomeButtons { width: parent.width; host: layout.host }
            Item { width: 1; height: layout.bottomSpace + 20 }
        }
    }
    Component {
        id: onlineWide
        Row {
            id: layout
            readonly property HomeTab host: parent ? parent.parent as HomeTab : null
            readonly property var videos: host ? host.videos : []
            readonly property real bottomSpace: host ? host.bottomSpace : 0
            HomePullFlickable {
                width: parent.width * 3 / 5
                height: parent.height
                onPulled: layout.host._refresh()
                HomeHero { objectName: "homeHero"; width: parent.width; item: layout.videos[0]
                           lang: layout.host ? layout.host.lang : "S"; onOpen: layout.host._openHero() }
                HomeSectionTitle { text: qsTr("Mis Playlists") }
                HomePlaylistsSection { width: parent.width; entries: layout.host ? layout.host.combinedItems : []
                                       editMode: layout.host ? layout.host.editMode : false; grid: true }
                HomeButtons { width: parent.width; host: layout.host }
                Item { width: 1; height: layout.bottomSpace + 40 }
            }
            HomePullFlickable {
                width: parent.width * 2 / 5
                height: parent.height
                onPulled: layout.host._refresh()
                HomeSectionTitle { text: qsTr("Lo nuevo") }
                HomeVideoTiles { width: parent.width; videos: layout.videos }
                Item { width: 1; height: layout.bottomSpace }
            }
        }
    }
    Component {
        id: offlineUpright
        HomePullFlickable {
            id: layout
            readonly property HomeTab host: parent ? parent.parent as HomeTab : null
            onPulled: host._refresh()
            HomeOfflineHeader { width: parent.width }
            HomePlaylistsSliver { width: parent.width; host: layout.host }
            HomeSectionTitle { text: qsTr("Descargas") }
            HomeDownloadsSection { width: parent.width; host: layout.host }
            Item { width: 1; height: layout.host ? layout.host.bottomSpace : 0 }
        }
    }
    Component {
        id: offlineWide
        Row {
            id: layout
            readonly property HomeTab host: parent ? parent.parent as HomeTab : null
            readonly property real bottomSpace: host ? host.bottomSpace : 0
            HomePullFlickable {
                width: parent.width * 2 / 3
                height: parent.height
                onPulled: layout.host._refresh()
                HomeOfflineHeader { width: parent.width }
                HomePlaylistsSliver { width: parent.width; host: layout.host }
                HomeSettingsButton { width: parent.width; host: layout.host }
                Item { width: 1; height: layout.bottomSpace }
            }
            HomePullFlickable {
                width: parent.width / 3
                height: parent.height
                onPulled: layout.host._refresh()
                HomeSectionTitle { text: qsTr("Descargas") }
                HomeDownloadsSection { width: parent.width; host: layout.host }
                Item { width: 1; height: layout.bottomSpace }
            }
        }
    }

    // ---- pieces -------------------------------------------------------------------------------

    component HomePlaylistsSliver: Column {
        id: sliver
        property HomeTab host: null
        readonly property bool editMode: host ? host.editMode : false
        Item {
            width: parent.width
            height: 52
            HomeSectionTitle {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Mis Playlists")
            }
            GlassIconButton {
                objectName: "homeEditButton"
                anchors.right: parent.right
                anchors.rightMargin: Theme.spaceS
                anchors.verticalCenter: parent.verticalCenter
                icon: sliver.editMode ? "check_circle" : "edit"
                iconColor: sliver.editMode ? Theme.accent : Theme.text
                tooltip: sliver.editMode ? qsTr("Terminar edición") : qsTr("Editar orden")
                onClicked: sliver.host._toggleEditMode()
            }
        }
        HomePlaylistsSection {
            width: parent.width
            entries: sliver.host ? sliver.host.combinedItems : []
            editMode: sliver.editMode
            grid: sliver.host ? sliver.host.wide : false
        }
    }

    // One tile per video: the list is at most Platform.homeListLimit long (HomeFeed cuts it).
    // Each tile is made by its own Loader in the window's spare time between frames,
    // so a full list arriving does not hold the window back; they show top to bottom within a few
    // frames.
    component HomeVideoTiles: HomeVideoColumn {
        id: tiles
        objectName: "homeVideoTiles"
        spacing: Theme.spaceXs
        Repeater {
            model: tiles.videos || []
            delegate: Loader {
                id: slot
                required property var modelData
                readonly property HomeVideoColumn column: parent as HomeVideoColumn
                x: 12
                width: parent ? parent.width - 24 : 0
                asynchronous: true
                sourceComponent: VideoListTile {}
                onLoaded: {
                    const tile = slot.item as VideoListTile
                    tile.media = slot.modelData
                    tile.mediaList = slot.column ? slot.column.videos : null
                }
            }
        }
    }

    component HomeButtons: Column {
        id: buttons
        property HomeTab host: null
        topPadding: Theme.spaceXxl
        spacing: Theme.spaceM
        ActionButton {
            objectName: "termsButton"
            look: ActionButton.Outlined
            iconName: "description"
            text: qsTr("Términos y Condiciones")
            // The background sits 6 above and below, as on the toolkit's own buttons.
            topInset: 6
            bottomInset: 6
            x: 16
            width: parent.width - 32
            height: 50
            onClicked: buttons.host._openTerms()
        }
        ActionButton {
            objectName: "settingsButton"
            look: ActionButton.Quiet
            iconName: "settings"
            text: qsTr("Configuración")
            topInset: 6
            bottomInset: 6
            x: 16
            width: parent.width - 32
            height: 50
            onClicked: buttons.host._openSettings()
        }
    }

    component HomeSettingsButton: Item {
        id: settingsBox
        property HomeTab host: null
        height: 74
        ActionButton {
            objectName: "offlineSettingsButton"
            iconName: "settings"
            text: qsTr("Ir a Configuración")
            topInset: 6
            bottomInset: 6
            x: 16
            y: 12
            width: parent.width - 32
            height: 50
            onClicked: settingsBox.host._openSettings()
        }
    }

    component HomeOfflineHeader: Item {
        height: 64
        Row {
            anchors.centerIn: parent
            spacing: Theme.spaceS
            MaterialIcon { name: "wifi_off"; color: Theme.offline; size: 20; anchors.verticalCenter: parent.verticalCenter }
            Label { textFormat: Text.PlainText; text: qsTr("Modo Offline"); color: Theme.offline; font.family: Theme.fontFamily; font.pixelSize: Theme.fontItem
                    font.bold: true; anchors.verticalCenter: parent.verticalCenter }
            Label { textFormat: Text.PlainText; text: "•"; color: Theme.secondaryText; anchors.verticalCenter: parent.verticalCenter }
            Label { textFormat: Text.PlainText; text: qsTr("Contenido descargado"); color: Theme.secondaryText; font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody; anchors.verticalCenter: parent.verticalCenter }
        }
    }

    component HomeDownloadsSection: Column {
        id: dsec
        objectName: "downloadsSection"
        property HomeTab host: null
        property bool showSettingsButton: true
        readonly property int downloadCount: host ? host._downloadCount : 0
        readonly property var split: host ? host._split : ({ audio: [], video: [] })
        readonly property int shownTab: host ? host._downloadsTab : 0
        readonly property var audioShown: HL.firstFive(split.audio)
        readonly property var videoShown: HL.firstFive(split.video)
        readonly property bool showAllButton: HL.showAllDownloadsButton(downloadCount)
        spacing: 0

        Label {
            visible: dsec.downloadCount === 0
            width: parent.width
            topPadding: Theme.spaceXl
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("No hay descargas disponibles")
            textFormat: Text.PlainText
            color: Theme.secondaryText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontItem
        }
        Item { visible: dsec.downloadCount === 0; width: 1; height: 30 }

        Item {
            visible: dsec.downloadCount > 0
            width: parent.width
            height: 56
            PillSwitch {
                x: 16
                y: 6
                width: parent.width - 32
                height: 44
                border.width: 0
                segmentRadius: Theme.radiusL
                thumbEasing: Easing.Linear
                fadeLabels: false
                labelObjectName: "downloadsTabLabel"
                labels: [qsTr("Audio (%1)").arg(dsec.split.audio.length), qsTr("Video (%1)").arg(dsec.split.video.length)]
                currentIndex: dsec.shownTab
                onSelected: function(index) { dsec.host._downloadsTab = index }
            }
        }
        Item {
            visible: dsec.downloadCount > 0
            width: parent.width
            height: 400
            clip: true
            Label {
                anchors.centerIn: parent
                visible: (dsec.shownTab === 0 ? dsec.audioShown : dsec.videoShown).length === 0
                text: dsec.shownTab === 0 ? qsTr("No hay audio descargado") : qsTr("No hay videos descargados")
                textFormat: Text.PlainText
                color: Theme.secondaryText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontItem
            }
            Column {
                width: parent.width
                spacing: Theme.spaceXs
                Repeater {
                    model: dsec.shownTab === 0 ? dsec.audioShown : dsec.videoShown
                    delegate: dsec.shownTab === 0 ? audioDownloadTile : videoDownloadTile
                }
                Component {
                    id: audioDownloadTile
                    AudioListTile {
                        required property var modelData
                        x: 12
                        width: parent ? parent.width - 24 : 0
                        media: modelData
                    }
                }
                Component {
                    id: videoDownloadTile
                    VideoListTile {
                        required property var modelData
                        x: 12
                        width: parent ? parent.width - 24 : 0
                        media: modelData
                    }
                }
            }
        }
        AbstractButton {
            id: allDownloadsButton
            Accessible.onPressAction: clicked()
            FocusRing { radius: Theme.radiusM }
            objectName: "allDownloadsButton"
            text: qsTr("Ver todas las descargas en Colección")
            Keys.onReturnPressed: dsec.host._openCollectionDownloads()
            Keys.onEnterPressed: dsec.host._openCollectionDownloads()
            visible: dsec.downloadCount > 0 && dsec.showAllButton
            anchors.horizontalCenter: parent.horizontalCenter
            onClicked: dsec.host._openCollectionDownloads()
            leftPadding: Theme.spaceL
            rightPadding: Theme.spaceL
            topPadding: Theme.gapLarge
            bottomPadding: Theme.gapLarge
            background: Rectangle {
                radius: Theme.radiusS
                color: allDownloadsButton.down ? Theme.withAlpha(Theme.accent, 0.2) : "transparent"
            }
            contentItem: Label {
                text: qsTr("Ver todas las descargas en Colección")
                textFormat: Text.PlainText
                color: Theme.accent
                font.bold: true
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
            }
        }
        Item { visible: dsec.showSettingsButton && dsec.downloadCount > 0; width: 1; height: 20 }
        HomeSettingsButton { visible: dsec.showSettingsButton; width: parent.width; host: dsec.host }
    }
}
