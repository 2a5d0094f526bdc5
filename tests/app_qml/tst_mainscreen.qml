// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtTest
import Brelta
import Brelta.Ui
import Brelta.Playback
import Brelta.Settings
import Brelta.Browse
import Brelta.Collection
import BreltaCore

// The main screen: tab stacks, the bottom bar, the back action, the banner, the mini players'
// places and the first-start disclaimer.
// TestCase itself is not visible: the pages under test live in this item.
Item {
    id: root
    width: 900
    height: 700

TestCase {
    id: testCase
    name: "MainScreen"
    when: windowShown
    width: 900
    height: 700

    // Stands for the window: sees the keys the main screen lets through.
    FocusScope {
        id: host
        parent: root
        width: 900
        height: 700
        focus: true
        property int escapesSeen: 0
        property int altLeftSeen: 0
        Keys.onPressed: function(event) {
            if (event.key === Qt.Key_Escape)
                escapesSeen++
            if (event.key === Qt.Key_Left && (event.modifiers & Qt.AltModifier))
                altLeftSeen++
        }
    }

    Component {
        id: mainComponent
        MainScreen { anchors.fill: parent; runStartUp: false }
    }
    Component {
        id: plainPage
        Rectangle { color: "#202020"; property string tag: "" }
    }
    Component {
        id: stackComp
        StackView { width: 400; height: 300; initialItem: pageWithButton }
    }
    Component {
        id: pageWithButton
        FocusScope {
            readonly property alias button: pageButton
            Button { id: pageButton; text: "Botón"; focusPolicy: Qt.StrongFocus }
        }
    }

    property int quitRequests: 0

    // A dialog that takes its time to come in.
    Transition {
        id: slowEnter
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 1500 }
    }

    function initTestCase() {
        // Keyboard shortcuts go to the active window only.
        const w = host.Window.window
        w.requestActivate()
        tryVerify(function() { return w.active })
    }

    function makeScreen(props) {
        const screen = createTemporaryObject(mainComponent, host, props || {})
        screen.forceActiveFocus()
        // Rows and columns place their children when polished, before the next frame.
        waitForRendering(screen)
        return screen
    }

    function navItem(screen, label) {
        const item = findChild(screen, "navItem_" + label)
        verify(item, "bottom-bar item " + label)
        return item
    }

    // The pages come from the features' components, outside the screen: closing the screen with a
    // category page open takes the page down cleanly (a binding left running on a half-gone page
    // prints TypeErrors, which fail this test).
    function test_closing_with_a_category_page_open() {
        OfflineManager.initialize()
        tryVerify(function() { return OfflineManager.initialized === true }, 10000)
        const screen = mainComponent.createObject(host)
        mouseClick(navItem(screen, "Audio"))
        const stack = screen.currentStack()
        const open = function() {
            return AppNavigation.pushInTab(stack.currentItem, BrowseNavigation.categoryPage,
                                           { categoryKey: "KingdomMelodies", name: "Melodías", isAudio: true })
        }
        // Back takes a page down.
        const first = open()
        verify(first)
        stack.pop()
        tryVerify(function() { return !UiHelpers.isAlive(first) }, 5000)
        const page = open()
        verify(page)
        tryVerify(function() { return page.content.count > 0 }, 10000)
        waitForRendering(page)
        screen.destroy()
        tryVerify(function() { return !UiHelpers.isAlive(page) }, 2000)
    }

    function test_tab_stacks_survive_switching() {
        const screen = makeScreen()
        compare(screen.selectedTab, 0)
        mouseClick(navItem(screen, "Audio"))
        compare(screen.selectedTab, 1)
        const audio = screen.tabStacks[1]
        const pushed = audio.push(plainPage, { tag: "category" })
        compare(audio.depth, 2)
        mouseClick(navItem(screen, "Inicio"))
        compare(screen.selectedTab, 0)
        verify(!audio.visible)
        verify(screen.tabStacks[0].visible)
        mouseClick(navItem(screen, "Audio"))
        compare(audio.depth, 2)
        compare(audio.currentItem, pushed)
        verify(audio.visible)
    }

    function test_hidden_tabs_built_after_first_frame() {
        const screen = makeScreen()
        // The shown tab at once; the hidden ones once a frame is on screen, without being opened.
        verify(screen.tabStacks[0].depth === 1)
        tryVerify(function() { return screen.firstFrameShown }, 5000)
        for (let i = 0; i < 4; ++i)
            tryCompare(screen.tabStacks[i], "depth", 1)
        compare(screen.selectedTab, 0)
        // The bar blurs the tabs from then on.
        compare(screen.bottomDock.blurSource, findChild(screen, "tabsLayer"))
    }

    function test_retap_pops_to_root() {
        const screen = makeScreen()
        mouseClick(navItem(screen, "Video"))
        const video = screen.tabStacks[2]
        const root = video.get(0)
        video.push(plainPage, {}, StackView.Immediate)
        video.push(plainPage, {}, StackView.Immediate)
        compare(video.depth, 3)
        mouseClick(navItem(screen, "Video"))
        tryCompare(video, "depth", 1)
        compare(video.currentItem, root)
        // Again at the root: nothing happens.
        mouseClick(navItem(screen, "Video"))
        compare(video.depth, 1)
        compare(video.currentItem, root)
        compare(screen.selectedTab, 2)
    }

    function test_back_pops_then_lets_through() {
        const screen = makeScreen()
        screen.selectTab(1)
        const audio = screen.tabStacks[1]
        audio.push(plainPage, {}, StackView.Immediate)
        audio.push(plainPage, {}, StackView.Immediate)
        const escapes = host.escapesSeen
        keyClick(Qt.Key_Escape)
        tryCompare(audio, "depth", 2)
        keyClick(Qt.Key_Left, Qt.AltModifier)
        tryCompare(audio, "depth", 1)
        compare(host.escapesSeen, escapes)
        // At the tab's root the key is not consumed: it reaches whoever holds the screen.
        keyClick(Qt.Key_Escape)
        compare(host.escapesSeen, escapes + 1)
        keyClick(Qt.Key_Left, Qt.AltModifier)
        compare(host.altLeftSeen, 1)
        compare(audio.depth, 1)
        verify(!screen.handleBackAction())
        // Only the selected tab is affected.
        screen.tabStacks[0].push(plainPage, {}, StackView.Immediate)
        verify(!screen.handleBackAction())
        compare(screen.tabStacks[0].depth, 2)
    }

    // Qt now and then hands the focus to a control of the page a push has just covered: the page
    // on top takes it back, so Tab never walks controls nobody sees.
    function test_focus_never_stays_on_a_covered_page() {
        const stack = createTemporaryObject(stackComp, root)
        const under = stack.currentItem
        under.button.forceActiveFocus(Qt.TabFocusReason)
        const top = AppNavigator.pushKeepingFocus(stack, pageWithButton, {})
        verify(top)
        tryVerify(function() { return !stack.busy })
        under.button.forceActiveFocus(Qt.OtherFocusReason)
        tryVerify(function() { return !under.button.activeFocus && top.activeFocus }, 2000)
        // Inside the page on top the focus goes where it is put.
        top.button.forceActiveFocus(Qt.TabFocusReason)
        verify(top.button.activeFocus)
    }

    function test_back_closes_a_player_page_first() {
        const screen = makeScreen()
        screen.selectTab(1)
        screen.tabStacks[1].push(plainPage, {}, StackView.Immediate)
        AppNavigator.pushRoot(plainPage, {})
        compare(screen.rootStack.depth, 2)
        verify(screen.handleBackAction())
        tryCompare(screen.rootStack, "depth", 1)
        compare(screen.tabStacks[1].depth, 2)
    }

    function test_banner_text_and_whole_percentage() {
        const screen = makeScreen()
        // Only while a prefetch runs.
        compare(screen.bannerSlot.active, OfflineManager.isDownloadingCatalog === true)
        compare(findChild(screen, "prefetchBanner") !== null, OfflineManager.isDownloadingCatalog === true)
        screen.bannerSlot.active = true
        const banner = findChild(screen, "prefetchBanner")
        verify(banner)
        verify(banner.visible)
        banner.statusMessage = "Descargando Audio..."
        banner.percentage = 42.7
        compare(banner.percentLabel.text, "42%")
        compare(banner.messageLabel.text, "Descargando Audio...")
        banner.percentage = 100
        compare(banner.percentLabel.text, "100%")
        banner.percentage = 0.4
        compare(banner.percentLabel.text, "0%")
    }

    function test_mini_players_above_the_bar_video_on_top() {
        const screen = makeScreen()
        const dock = screen.bottomDock
        dock.showVideo = true
        dock.showAudio = true
        tryVerify(function() { return dock.videoSlot.status !== Loader.Loading && dock.audioSlot.status !== Loader.Loading })
        waitForRendering(dock)
        verify(dock.videoSlot.visible)
        verify(dock.audioSlot.visible)
        const bar = dock.navBar.mapToItem(dock, 0, 0)
        verify(dock.videoSlot.y + dock.videoSlot.height <= dock.audioSlot.y)
        verify(dock.audioSlot.y + dock.audioSlot.height <= bar.y)
        if (dock.videoSlot.item && dock.audioSlot.item)
            verify(dock.videoSlot.y < dock.audioSlot.y)
        dock.showVideo = false
        verify(!dock.videoSlot.visible)
        verify(dock.audioSlot.visible)
        dock.showAudio = false
        verify(!dock.audioSlot.visible)
        // The dock stands on the window's bottom edge.
        compare(dock.y + dock.height, screen.height)
    }

    function test_labels_follow_language() {
        const screen = makeScreen({ _labelLanguage: "E" })
        verify(findChild(screen, "navItem_Home"))
        verify(findChild(screen, "navItem_Collection"))
    }

    function test_navigate_to_collection_downloads() {
        const screen = makeScreen({ downloadsTabDelayMs: 20 })
        screen.navigateToCollectionDownloads()
        compare(screen.selectedTab, 3)
        const favorites = screen.tabStacks[3].get(0)
        verify(favorites)
        if (favorites._selectedTab !== undefined)
            tryCompare(favorites, "_selectedTab", 1)
    }

    // Every tab's app bar has a settings button that opens the settings page on that tab; Ctrl+,
    // does the same from any tab, and a settings page on top is not stacked twice.
    function test_settings_from_every_tab_data() {
        return [
            { tag: "Inicio", index: 0, byKey: false }, { tag: "Audio", index: 1, byKey: false },
            { tag: "Video", index: 2, byKey: false }, { tag: "Colección", index: 3, byKey: false },
            { tag: "Inicio, Ctrl+,", index: 0, byKey: true }, { tag: "Audio, Ctrl+,", index: 1, byKey: true },
            { tag: "Video, Ctrl+,", index: 2, byKey: true }, { tag: "Colección, Ctrl+,", index: 3, byKey: true },
        ]
    }
    function test_settings_from_every_tab(data) {
        const screen = makeScreen()
        screen.selectTab(data.index)
        const stack = screen.tabStacks[data.index]
        tryVerify(function() { return stack.depth === 1 && stack.currentItem !== null })
        const open = function() {
            if (data.byKey) {
                screen.forceActiveFocus()
                keyClick(Qt.Key_Comma, Qt.ControlModifier)
                return
            }
            const button = findChild(stack.currentItem, "settingsButton")
            verify(button, "a settings button on " + data.tag)
            verify(button.visible)
            compare(button.Accessible.name, "Configuración")
            button.clicked()
        }
        open()
        tryVerify(function() { return stack.depth === 2 && stack.currentItem.objectName === "settingsScreen" })
        const page = stack.currentItem
        if (data.byKey) {
            open()
            compare(stack.depth, 2, "one settings page")
            compare(stack.currentItem, page)
        }
        compare(screen.selectedTab, data.index, "on the same tab")
    }

    // The sheet of keys lists the window's own keys too: settings, search and the item menu.
    function test_shortcuts_sheet_lists_settings_key() {
        const keys = PlaybackKeys.rows.map(function(r) { return r[0] })
        for (const k of ["Ctrl+,", "Ctrl+F, /", "Menú, Mayús+F10"])
            verify(keys.indexOf(k) >= 0, k + " in " + keys.join(" "))
    }

    // ---- disclaimer: one process, so the order matters: Salir first, then accept.

    function test_disclaimer_1_salir_quits_and_stores_nothing() {
        verify(!AppData.legalAccepted)
        quitRequests = 0
        const screen = makeScreen({ legalSecondDelayMs: 20, quitHandler: function() { testCase.quitRequests++ } })
        // Not built before it is to be shown.
        compare(screen.legalDialog, null)
        screen._maybeShowLegalDialog()
        tryVerify(function() { return screen.legalDialog && screen.legalDialog.opened })
        const dialog = screen.legalDialog
        // A tap outside does not close it.
        mouseClick(host, 5, 5)
        verify(dialog.opened)
        mouseClick(dialog.quitButton)
        compare(quitRequests, 1)
        verify(dialog.opened)
        verify(!AppData.legalAccepted)
        // The next start shows it again.
        screen.destroy()
        wait(0)
        const next = makeScreen({ legalSecondDelayMs: 20, quitHandler: function() { testCase.quitRequests++ } })
        next._maybeShowLegalDialog()
        tryVerify(function() { return next.legalDialog && next.legalDialog.opened })
        next.legalDialog.close()
    }

    // Accepted once it is open, and by a press while it still comes in (as early as a screen
    // reader's press can be): the dialog goes either way.
    function test_disclaimer_2_accept_stores_and_is_not_shown_again_data() {
        return [
            { tag: "once it is open", whileOpening: false },
            { tag: "while it comes in", whileOpening: true },
        ]
    }
    function test_disclaimer_2_accept_stores_and_is_not_shown_again(data) {
        const screen = makeScreen({ legalSecondDelayMs: 20 })
        screen._showLegalDialog()
        const dialog = screen.legalDialog
        tryVerify(function() { return dialog.opened })
        if (data.whileOpening) {
            dialog.close()
            tryVerify(function() { return !dialog.visible })
            dialog.enter = slowEnter
            dialog.open()
            verify(dialog.visible && !dialog.opened, "still coming in")
        }
        compare(dialog.acceptButton.text, "Aceptar y continuar")
        compare(dialog.quitButton.text, "Salir")
        compare(dialog.termsButton.text, "Ver términos")
        mouseClick(dialog.acceptButton)
        tryVerify(function() { return !dialog.visible }, 5000)
        verify(AppData.legalAccepted)
        const next = makeScreen({ legalSecondDelayMs: 20 })
        next._maybeShowLegalDialog()
        wait(200)
        verify(!next.legalDialog || !next.legalDialog.opened)
    }

    function test_disclaimer_3_start_up_after_first_frame() {
        // The full start-up path: the offline store is initialised and linked, then the timers run.
        const screen = makeScreen({ runStartUp: true, legalFirstDelayMs: 10, legalSecondDelayMs: 10,
                                    migrationDelayMs: 10 })
        tryVerify(function() { return screen.startUpDone }, 10000)
        verify(OfflineManager.initialized)
        compare(MediaPlayerManager.offlineManager, OfflineManager)
        wait(100)
        // Accepted by the previous test: not shown.
        verify(!screen.legalDialog || !screen.legalDialog.opened)
    }
}
}
