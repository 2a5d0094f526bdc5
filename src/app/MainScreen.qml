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

// The home page of the window: four tabs, each with its own navigation stack that stays alive,
// the prefetch banner, the mini players and the floating bottom bar. The player pages open on
// rootStack, above all of that. After the first frame it finishes the start-up (offline store,
// disclaimer, favourites migration).
FocusScope {
    id: mainScreen
    objectName: "mainScreen"

    // Console lines of the window's start-up.
    readonly property LoggingCategory _log: LoggingCategory {
        name: "brelta.app"
        defaultLogLevel: LoggingCategory.Debug
    }
    focus: true

    // Selected tab: 0 Home, 1 Audio, 2 Video, 3 Collection.
    property int _currentIndex: 0
    readonly property int selectedTab: _currentIndex
    // Each tab's navigation stack, by tab index.
    readonly property list<StackView> tabStacks: [homeStack, audioStack, videoStack, collectionStack]
    readonly property alias rootStack: rootStack
    // The disclaimer, built the first time it is shown (null before).
    property LegalDisclaimerDialog legalDialog: null
    readonly property alias bannerSlot: bannerSlot
    readonly property alias bottomDock: bottomDock

    // Space the tab pages keep free under their content for the bars.
    readonly property real bottomSpace: PlayerSpace.getDynamicBottomPadding()

    // Start-up work after the first frame; tests build the screen without it.
    property bool runStartUp: true
    property int legalFirstDelayMs: 500
    property int legalSecondDelayMs: 500
    property int migrationDelayMs: 2000
    property int downloadsTabDelayMs: 100
    // Leaving the application ("Salir"); replaceable so tests can see the request.
    property var quitHandler: function() { Qt.quit() }

    // The label language is read once, when the bar is built (not followed).
    property string _labelLanguage: AppData.languageCode || "S"

    // Set once the first frame is on screen. Then, and not before, the hidden tabs build their
    // root pages, the bottom bar starts its blur (extra render passes over the tabs; in the first
    // frame the bar shows its tint only, which looks the same over the dark page) and the start-up
    // work runs. frameSwapped comes from the render thread; the engine delivers it here queued.
    property bool _firstFrameShown: false
    readonly property bool firstFrameShown: _firstFrameShown
    Connections {
        id: firstFrame
        target: mainScreen._firstFrameShown ? null : mainScreen.Window.window
        function onFrameSwapped() {
            firstFrame.target = null
            // After whatever else waits for this frame (the window's own first-frame report).
            // Qt.callLater is a function-valued property; called as the function it holds.
            const later = Qt.callLater
            later(mainScreen._onFirstFrame)
        }
    }

    function _onFirstFrame(): void {
        if (_firstFrameShown)
            return
        _firstFrameShown = true
        if (runStartUp)
            _finishStartUp()
    }

    // Set once the after-first-frame work has run.
    property bool startUpDone: false
    signal startUpFinished()

    Component.onCompleted: {
        AppNavigation.mainScreen = mainScreen
        AppNavigation.settingsPage = settingsPage
        AppNavigator.rootStack = rootStack
    }
    Component.onDestruction: {
        if (AppNavigation.mainScreen === mainScreen) {
            AppNavigation.mainScreen = null
            AppNavigation.settingsPage = null
        }
        if (AppNavigator.rootStack === rootStack)
            AppNavigator.rootStack = null
        // The pages come from the features' components, so they live outside this screen: they
        // go now, while the stacks they sit in are still whole.
        for (let i = 0; i < tabStacks.length; ++i)
            tabStacks[i].clear(StackView.Immediate)
        rootStack.clear(StackView.Immediate)
    }

    // ---- navigation -------------------------------------------------------------------------

    function currentStack(): StackView {
        return _stackAt(_currentIndex)
    }

    function _stackAt(index: int): StackView {
        return tabStacks[index]
    }

    // Bottom-bar tap: another tab shows its stack as it was left; the selected one returns to its
    // first page.
    function selectTab(index: int): void {
        if (index < 0 || index > 3)
            return
        if (index !== _currentIndex) {
            _currentIndex = index
            // Nothing focusable changes: readers are told which tab shows now.
            UiHelpers.announce(AppTranslations.textIn("MainScreen",
                [QT_TR_NOOP("Inicio"), QT_TR_NOOP("Audio"), QT_TR_NOOP("Video"), QT_TR_NOOP("Colección")][index],
                _labelLanguage))
            return
        }
        const stack = _stackAt(index)
        if (stack && stack.depth > 1)
            stack.pop(null)
    }

    // The system back action. Returns true when it was consumed: a player page on the root stack
    // is closed first, else the selected tab's top page is popped. At a tab's first page it is
    // let through.
    function handleBackAction(): bool {
        if (rootStack.depth > 1) {
            // A player page decides what back means for it (the video page shrinks into the
            // mini player instead of closing).
            const top = rootStack.currentItem
            if (top && typeof top.handleBackAction === "function")
                top.handleBackAction()
            else if (top && typeof top.minimize === "function")
                top.minimize()
            else if (top && typeof top.close === "function")
                top.close()
            else
                rootStack.pop()
            return true
        }
        const stack = currentStack()
        if (stack && stack.depth > 1) {
            stack.pop()
            return true
        }
        return false
    }

    // Pages of the current tab (category pages, playlist pages, settings).
    function pushInCurrentTab(page: Component, properties: var): Item {
        return AppNavigator.pushKeepingFocus(currentStack(), page, properties)
    }

    function navigateToCollectionDownloads(): void {
        _currentIndex = 3
        downloadsTabTimer.restart()
    }

    Timer {
        id: downloadsTabTimer
        interval: mainScreen.downloadsTabDelayMs
        onTriggered: {
            const root = collectionStack.get(0, StackView.DontLoad)
            if (root && typeof root.switchToDownloadsTab === "function")
                root.switchToDownloadsTab()
        }
    }

    readonly property bool _canGoBack: rootStack.depth > 1 || currentStack().depth > 1

    // Escape, the Back key and Alt+Left. Disabled at a tab's first page, so the key is left to
    // whoever else wants it.
    Shortcut {
        sequences: ["Escape", "Alt+Left", "Back"]
        enabled: mainScreen._canGoBack && mainScreen.visible
        onActivated: mainScreen.handleBackAction()
    }

    // Keys no page took: "?" shows the player keys; play/pause, next and previous reach whatever
    // plays, from any screen.
    // The settings page from any tab (the desktop's Ctrl+,), but over a player page.
    Shortcut {
        sequences: ["Ctrl+,"]
        enabled: mainScreen.visible && rootStack.depth === 1
        onActivated: mainScreen.openSettings()
    }
    function openSettings(): Item {
        return AppNavigation.openSettings(currentStack().currentItem, settingsPage)
    }

    // Search from anywhere but over a player page.
    Shortcut {
        sequences: ["Ctrl+F"]
        enabled: mainScreen.visible && rootStack.depth === 1
        onActivated: mainScreen.openSearch()
    }
    function openSearch(): void {
        const top = tabStacks[_currentIndex].currentItem
        if (top && top.objectName === "searchPage")
            top.focusField()
        else
            BrowseNavigation.openSearch(null)
    }

    Keys.onPressed: function(event) {
        if (event.text === "/" && rootStack.depth === 1) {
            event.accepted = true
            mainScreen.openSearch()
            return
        }
        if (PlaybackKeys.isHelpKey(event)) {
            event.accepted = true
            MediaActions.showShortcuts(mainScreen)
            return
        }
        PlaybackKeys.handleAnywhere(event)
    }

    // ---- layers -------------------------------------------------------------------------------

    StackView {
        id: rootStack
        objectName: "rootStack"
        // Out of the screen reader's tree (its pages stay): an unnamed layer said at every move.
        Accessible.ignored: true
        anchors.fill: parent
        initialItem: tabsPage
    }

    Item {
        id: tabsPage
        // The tabs with everything that floats over them; the player pages cover all of it.

        Rectangle {
            anchors.fill: parent
            color: Theme.background
        }

        Item {
            id: tabsLayer
            objectName: "tabsLayer"
            anchors.fill: parent

            TabStack {
                id: homeStack
                windowShown: mainScreen._firstFrameShown
                objectName: "homeStack"
                active: mainScreen._currentIndex === 0
                rootPage: homePage
                bottomSpace: mainScreen.bottomSpace
            }
            TabStack {
                id: audioStack
                windowShown: mainScreen._firstFrameShown
                objectName: "audioStack"
                active: mainScreen._currentIndex === 1
                rootPage: audioPage
                bottomSpace: mainScreen.bottomSpace
            }
            TabStack {
                id: videoStack
                windowShown: mainScreen._firstFrameShown
                objectName: "videoStack"
                active: mainScreen._currentIndex === 2
                rootPage: videoPage
                bottomSpace: mainScreen.bottomSpace
            }
            TabStack {
                id: collectionStack
                windowShown: mainScreen._firstFrameShown
                objectName: "collectionStack"
                active: mainScreen._currentIndex === 3
                rootPage: collectionPage
                bottomSpace: mainScreen.bottomSpace
            }
        }

        // Built only while a prefetch runs.
        Loader {
            id: bannerSlot
            objectName: "prefetchBannerSlot"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: Theme.spaceM
            active: OfflineManager.isDownloadingCatalog === true
            sourceComponent: PrefetchBanner {
                objectName: "prefetchBanner"
                statusMessage: OfflineManager.catalogStatusMessage || ""
                percentage: Number(OfflineManager.catalogDownloadPercentage) || 0
            }
        }

        BottomDock {
            id: bottomDock
            objectName: "bottomDock"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            blurSource: mainScreen._firstFrameShown ? tabsLayer : null
            showVideo: UiHelpers.isSet(MediaPlayerManager.currentVideo)
                       && MediaPlayerManager.isVideoMinimized === true
            showAudio: UiHelpers.isSet(MediaPlayerManager.currentAudio)
            currentIndex: mainScreen._currentIndex
            labelLanguage: mainScreen._labelLanguage
            onTabTapped: function(index) { mainScreen.selectTab(index) }
        }
    }

    // The tabs' root pages.
    Component {
        id: homePage
        HomeTab {}
    }
    Component {
        id: audioPage
        AudioCategoryListScreen {}
    }
    Component {
        id: videoPage
        VideoCategoryListScreen {}
    }
    Component {
        id: collectionPage
        FavoritesScreen {}
    }
    Component {
        id: legalDialogComponent
        LegalDisclaimerDialog {}
    }
    Component {
        id: settingsPage
        SettingsScreen {}
    }

    // The mouse's Back button.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.BackButton
        onClicked: function(mouse) { mouse.accepted = mainScreen.handleBackAction() }
    }

    // ---- start-up after the first frame -------------------------------------------------------

    function _finishStartUp(): void {
        // initialize() returns at once; its loading goes on in the service.
        const pending = OfflineManager.initialize()
        if (pending && typeof pending.then === "function")
            pending.then(_afterOfflineInitialize)
        else
            _afterOfflineInitialize()
    }

    function _afterOfflineInitialize(): void {
        if (!UiHelpers.isAlive(mainScreen))
            return
        MediaPlayerManager.offlineManager = OfflineManager
        migrationTimer.start()
        legalFirstTimer.start()
        startUpDone = true
        startUpFinished()
    }

    Timer {
        id: migrationTimer
        interval: mainScreen.migrationDelayMs
        onTriggered: mainScreen._migrateFavoritesToPlaylist()
    }

    function _migrateFavoritesToPlaylist(): void {
        const legacy = AppData.legacyFavorites
        if (legacy && legacy.length > 0)
            PlaylistManager.migrateFavoritesToPlaylist(legacy)
    }

    Timer {
        id: legalFirstTimer
        interval: mainScreen.legalFirstDelayMs
        onTriggered: mainScreen._maybeShowLegalDialog()
    }

    Timer {
        id: legalSecondTimer
        interval: mainScreen.legalSecondDelayMs
        onTriggered: {
            if (!mainScreen.visible || AppData.legalAccepted === true)
                return
            mainScreen._showLegalDialog()
        }
    }

    function _maybeShowLegalDialog(): void {
        if (AppData.legalAccepted === true) {
            console.info(_log, "Disclaimer accepted earlier: not shown")
            return
        }
        legalSecondTimer.start()
    }

    function _showLegalDialog(): void {
        if (!legalDialog) {
            const dialog = legalDialogComponent.createObject(mainScreen, { objectName: "legalDialog" }) as LegalDisclaimerDialog
            if (!dialog) {
                console.warn(_log, "Cannot build the disclaimer")
                return
            }
            dialog.acceptRequested.connect(function() {
                AppData.acceptLegal().then(function() {
                    // Also while it still comes in: a press that early is a press all the same.
                    if (UiHelpers.isAlive(dialog) && dialog.visible)
                        dialog.close()
                })
            })
            dialog.quitRequested.connect(function() { mainScreen.quitHandler() })
            dialog.termsRequested.connect(function() {
                const url = Platform.termsUrl
                // The desktop tells only whether it took the address; when it did not, the user
                // gets the address to copy.
                if (!Platform.openUrl(url) && UiHelpers.isAlive(mainScreen))
                    UiHelpers.showVisitSnackBar(url)
            })
            legalDialog = dialog
        }
        legalDialog.open()
    }

    // ---- pieces of the screen -----------------------------------------------------------------

    // One tab: a navigation stack whose first page is the tab's root page, kept alive while
    // hidden.
    component TabStack: StackView {
        id: tabStack
        property Component rootPage
        property real bottomSpace: 0
        property bool active: false
        anchors.fill: parent
        visible: active
        enabled: active
        // Out of the screen reader's tree, as the root stack; its pages say their names.
        Accessible.ignored: true

        // The shown tab builds its root page at once; the hidden ones once the first frame is on
        // screen, so the window appears sooner. Each stack exists from the start.
        property bool windowShown: false
        Component.onCompleted: if (active || windowShown) _buildRoot()
        onWindowShownChanged: if (windowShown) _buildRoot()
        onActiveChanged: if (active) _buildRoot()

        function _buildRoot(): void {
            if (depth > 0)
                return
            const item = push(rootPage, {}, StackView.Immediate)
            if (item && item.bottomSpace !== undefined)
                item.bottomSpace = Qt.binding(function() { return tabStack.bottomSpace })
        }
    }

    // The mini players (video above audio) and the floating bottom bar.
    component BottomDock: Column {
        id: dock
        property bool showVideo: false
        property bool showAudio: false
        property int currentIndex: 0
        property string labelLanguage: "S"
        property Item blurSource: null
        readonly property alias videoSlot: videoSlot
        readonly property alias audioSlot: audioSlot
        readonly property alias navBar: navBar
        signal tabTapped(int index)

        Loader {
            id: videoSlot
            objectName: "miniVideoSlot"
            width: parent.width
            active: dock.showVideo
            visible: active
            sourceComponent: MiniVideoPlayer {}
        }
        Loader {
            id: audioSlot
            objectName: "miniAudioSlot"
            width: parent.width
            active: dock.showAudio
            visible: active
            sourceComponent: MiniPlayerWidget {}
        }
        // Keeps the bar clear of the window's bottom and side edges.
        Item {
            width: parent.width
            height: navBar.height + 16
            LiquidGlassContainer {
                id: navBar
                objectName: "navBar"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                width: Math.min(parent.width - 32, 520)
                height: 65
                borderRadius: 32.5
                blur: 40
                tintOpacity: 0.85
                blurSource: dock.blurSource

                // The four tabs, in their order (tabTapped gives the index).
                Row {
                    id: navRow
                    anchors.fill: parent
                    NavItem {
                        width: navRow.width / 4
                        height: navRow.height
                        iconName: "home"
                        label: AppTranslations.textIn("MainScreen", QT_TR_NOOP("Inicio"), dock.labelLanguage)
                        selected: dock.currentIndex === 0
                        onTapped: dock.tabTapped(0)
                    }
                    NavItem {
                        width: navRow.width / 4
                        height: navRow.height
                        iconName: "headset"
                        label: AppTranslations.textIn("MainScreen", QT_TR_NOOP("Audio"), dock.labelLanguage)
                        selected: dock.currentIndex === 1
                        onTapped: dock.tabTapped(1)
                    }
                    NavItem {
                        width: navRow.width / 4
                        height: navRow.height
                        iconName: "play_circle"
                        label: AppTranslations.textIn("MainScreen", QT_TR_NOOP("Video"), dock.labelLanguage)
                        selected: dock.currentIndex === 2
                        onTapped: dock.tabTapped(2)
                    }
                    NavItem {
                        width: navRow.width / 4
                        height: navRow.height
                        iconName: "bookmark"
                        label: AppTranslations.textIn("MainScreen", QT_TR_NOOP("Colección"), dock.labelLanguage)
                        selected: dock.currentIndex === 3
                        onTapped: dock.tabTapped(3)
                    }
                }
            }
        }
    }

    // One bottom-bar item: the selected one shows its label on an accent pill.
    component NavItem: Item {
        id: navItem
        property string iconName: ""
        property string label: ""
        property bool selected: false
        signal tapped()
        function _focusSibling(step: int): void {
            const row = parent
            if (!row)
                return
            const items = []
            for (let i = 0; i < row.children.length; ++i) {
                if (row.children[i].activeFocusOnTab)
                    items.push(row.children[i])
            }
            const at = items.indexOf(navItem)
            const next = items[(at + step + items.length) % items.length]
            if (next)
                next.forceActiveFocus(Qt.TabFocusReason)
        }
        objectName: "navItem_" + label

        activeFocusOnTab: true
        Accessible.role: Accessible.PageTab
        Accessible.name: label
        Accessible.focusable: true
        Accessible.selectable: true
        Accessible.selected: selected
        Accessible.onPressAction: navItem.tapped()
        // Left and Right move along the tabs (Enter or Space then selects one).
        Keys.onLeftPressed: navItem._focusSibling(-1)
        Keys.onRightPressed: navItem._focusSibling(1)
        Keys.onSpacePressed: navItem.tapped()
        Keys.onReturnPressed: navItem.tapped()
        Keys.onEnterPressed: navItem.tapped()
        FocusRing { radius: Theme.radiusXl; anchors.margins: Theme.gapSmall }
        // Unselected, the tab shows its icon alone: its name comes as a tip.
        IconTip { target: navItem; text: navItem.label; shown: !navItem.selected && (navMouse.containsMouse || navItem.activeFocus) }

        Rectangle {
            id: pill
            anchors.centerIn: parent
            height: 40
            radius: Theme.radiusXl
            width: navItem.selected ? Math.min(navItem.width - 6, pillRow.implicitWidth + 28) : 48
            color: navItem.selected ? Theme.withAlpha(Theme.accent, 0.22)
                 : navMouse.containsMouse ? Theme.white08 : "transparent"
            clip: true
            Behavior on width { NumberAnimation { duration: 250; easing.type: Easing.OutQuint } }
            Behavior on color { ColorAnimation { duration: 250; easing.type: Easing.OutQuint } }

            Row {
                id: pillRow
                anchors.centerIn: parent
                spacing: navItem.selected ? 6 : 0
                MaterialIcon {
                    name: navItem.iconName
                    size: 24
                    color: navItem.selected ? Theme.accentLight : Theme.mutedText
                    anchors.verticalCenter: parent.verticalCenter
                    Behavior on color { ColorAnimation { duration: 250; easing.type: Easing.OutQuint } }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: navItem.label
                    textFormat: Text.PlainText
                    visible: navItem.selected
                    opacity: navItem.selected ? 1 : 0
                    color: Theme.accentLight
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontDetail
                    font.weight: Font.DemiBold
                    Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.OutQuint } }
                }
            }
        }
        // The whole item area answers, its transparent parts too.
        MouseArea {
            id: navMouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: navItem.tapped()
        }
    }
}
