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

Item {
    id: root
    width: 800
    height: 600
    property SnackBarEntry watchedSnack: null

    Component {
        id: appBarWithBottom
        LiquidGlassAppBar { title: "T"; bottomContent: Item { implicitHeight: 60 } }
    }
    Component {
        id: appBarPlain
        LiquidGlassAppBar { title: "T" }
    }
    Component {
        id: smartImage
        SmartImage { width: 100; height: 100 }
    }
    Component {
        id: paddingHolder
        Item { property real padding: PlayerSpace.getDynamicBottomPadding() }
    }
    Component {
        id: snackHost
        SnackBarHost { width: 800; height: 600 }
    }
    Component {
        id: announcerComponent
        Announcer {}
    }
    Component {
        id: stackWithPage
        StackView {
            width: 300
            height: 200
            initialItem: Item {
                objectName: "firstPage"
                Item { objectName: "deep"; Item { objectName: "deeper" } }
            }
        }
    }
    Component {
        id: iconButton
        GlassIconButton { iconName: "volume_up"; accessibleName: "Silenciar" }
    }
    Component {
        id: glassPanel
        LiquidGlassContainer { width: 200; height: 60 }
    }
    Rectangle {
        id: behindGlass
        width: 300
        height: 100
        color: "teal"
    }
    SignalSpy {
        id: spinnerSpy
        signalName: "activeChanged"
    }

    TestCase {
        name: "LayoutHelpers"

        function test_gridColumns_data() {
            return [
                { tag: "1201 wide", w: 1201, h: 800, cols: 6 },
                { tag: "1200x800", w: 1200, h: 800, cols: 4 },
                { tag: "901 portrait", w: 901, h: 1400, cols: 4 },
                { tag: "500x900 portrait", w: 500, h: 900, cols: 2 },
                { tag: "601x900", w: 601, h: 900, cols: 4 },
                { tag: "600x900", w: 600, h: 900, cols: 2 },
                { tag: "700x500 landscape", w: 700, h: 500, cols: 4 },
                { tag: "square 500", w: 500, h: 500, cols: 2 },
            ]
        }
        function test_gridColumns(data) {
            compare(UiHelpers.getGridColumnCount(data.w, data.h), data.cols)
        }

        function test_landscape_data() {
            return [
                { tag: "wide", w: 801, h: 800, r: true },
                { tag: "square", w: 800, h: 800, r: false },
                { tag: "tall", w: 400, h: 800, r: false },
            ]
        }
        function test_landscape(data) {
            compare(UiHelpers.isLandscapeOrTablet(data.w, data.h), data.r)
        }

        function test_bottomPadding_data() {
            const item = { guid: "a", title: "A" }
            return [
                { tag: "nothing", a: null, v: null, min: false, p: 85 },
                { tag: "audio", a: item, v: null, min: false, p: 190 },
                { tag: "minimised video", a: null, v: item, min: true, p: 190 },
                { tag: "full-screen video", a: null, v: item, min: false, p: 85 },
                { tag: "audio and full video", a: item, v: item, min: false, p: 190 },
            ]
        }
        function test_bottomPadding(data) {
            compare(PlayerSpace.bottomPaddingFor(data.a, data.v, data.min), data.p)
        }

        // A binding on the padding follows the manager: audio loaded makes room for the mini
        // player, and so does a minimised video; a video page shown full size does not.
        function test_bottomPaddingReadsTheManager() {
            const holder = createTemporaryObject(paddingHolder, root)
            compare(holder.padding, 85)

            MediaPlayerManager.playAudio({ guid: "pad-audio", title: "Tono",
                files: [{ progressiveDownloadURL: serverUrl + "/media/tone-a.mp3", label: "", mimetype: "audio/mpeg" }] })
            tryCompare(holder, "padding", 190, 10000)
            let stopped = false
            MediaPlayerManager.stopAudio().then(function() { stopped = true })
            tryVerify(function() { return stopped }, 10000)
            tryCompare(holder, "padding", 85, 10000)

            const player = MediaPlayerManager.createVideoController(serverUrl + "/media/sample-360p.mp4")
            let ready = null
            player.initialize().then(function(ok) { ready = ok })
            tryVerify(function() { return ready !== null }, 20000)
            verify(ready === true)
            MediaPlayerManager.playVideo({ guid: "pad-video", title: "Video" }, player, [])
            tryVerify(function() { return MediaPlayerManager.currentVideo !== null }, 10000)
            compare(holder.padding, 85)
            MediaPlayerManager.minimizeVideo()
            tryCompare(holder, "padding", 190, 5000)
            stopped = false
            MediaPlayerManager.stopVideo(true).then(function() { stopped = true })
            tryVerify(function() { return stopped }, 10000)
            compare(holder.padding, 85)
        }

        // The stack and the page an element sits in, found through any depth of its parents;
        // an element in no stack has neither.
        function test_enclosingStackAndPage() {
            const stack = createTemporaryObject(stackWithPage, root)
            const page = stack.currentItem
            const deeper = findChild(page, "deeper")
            verify(deeper !== null)
            compare(UiHelpers.enclosingStack(deeper), stack)
            compare(UiHelpers.enclosingPage(deeper), page)
            compare(UiHelpers.enclosingStack(page), stack)
            compare(UiHelpers.enclosingPage(page), page)
            compare(UiHelpers.enclosingStack(behindGlass), null)
            compare(UiHelpers.enclosingPage(behindGlass), null)
            compare(UiHelpers.enclosingStack(null), null)
            // The older lookup agrees.
            const found = UiHelpers.enclosingStackPage(deeper)
            compare(found.stack, stack)
            compare(found.page, page)
        }

        function test_appBarHeight() {
            const withBottom = createTemporaryObject(appBarWithBottom, root)
            compare(withBottom.preferredHeight, 116)
            compare(withBottom.implicitHeight, 116)
            const plain = createTemporaryObject(appBarPlain, root)
            compare(plain.preferredHeight, 56)
        }

        function test_durationText_data() {
            return [
                { tag: "formatted wins", item: { durationFormatted: "5:28", duration: 1 }, t: "5:28" },
                { tag: "seconds", item: { duration: 327.723 }, t: "5:27" },
                { tag: "hours", item: { duration: 3725 }, t: "1:02:05" },
                { tag: "zero", item: { duration: 0 }, t: "0:00" },
                { tag: "none", item: { title: "x" }, t: "" },
                { tag: "garbage", item: { duration: "abc" }, t: "" },
                { tag: "negative", item: { duration: -4 }, t: "" },
                { tag: "null item", item: null, t: "" },
            ]
        }
        function test_durationText(data) {
            compare(UiHelpers.durationText(data.item), data.t)
        }

        function test_itemId() {
            compare(Platform.itemId({ guid: 12, title: "t" }), "12")
            compare(Platform.itemId({ title: "t" }), "t")
            compare(Platform.itemId({}), "")
            compare(Platform.itemId(null), "")
            // The one rule lives in C++: a null guid falls back to the title, a number is text.
            compare(Platform.itemId({ guid: null, title: "t" }), "t")
            compare(Platform.itemId({ guid: 0, title: "t" }), "0")
            compare(Platform.itemId({ guid: 1.5 }), "1.5")
        }

        // The helpers take free values (var): objects, promises and nothing pass as they are.
        function test_freeValuesPassAsTheyAre_data() {
            const record = { title: "t", items: [1, 2] }
            return [
                { tag: "a promise's value", arg: Promise.resolve(record), fallback: null, result: record },
                { tag: "a plain object", arg: record, fallback: null, result: record },
                { tag: "a plain value", arg: "x", fallback: 0, result: "x" },
                { tag: "nothing", arg: undefined, fallback: 5, result: 5 },
            ]
        }
        function test_freeValuesPassAsTheyAre(data) {
            let done = false, result
            UiHelpers.awaitTask(data.arg, data.fallback).then(function(r) { done = true; result = r })
            tryVerify(function() { return done })
            verify(result === data.result, "the same value back: " + JSON.stringify(result))
        }

        function test_safeString_data() {
            return [
                { tag: "text", v: "a", s: "a" },
                { tag: "number", v: 12.5, s: "12.5" },
                { tag: "zero", v: 0, s: "0" },
                { tag: "false", v: false, s: "false" },
                { tag: "null", v: null, s: "" },
                { tag: "undefined", v: undefined, s: "" },
                { tag: "object", v: { a: 1 }, s: "[object Object]" },
            ]
        }
        function test_safeString(data) {
            compare(UiHelpers.safeString(data.v), data.s)
        }

        function test_isSet_data() {
            return [
                { tag: "object with members", v: { a: 1 }, r: true },
                { tag: "empty object", v: {}, r: false },
                { tag: "text", v: "", r: true },
                { tag: "zero", v: 0, r: true },
                { tag: "null", v: null, r: false },
                { tag: "undefined", v: undefined, r: false },
            ]
        }
        function test_isSet(data) {
            compare(UiHelpers.isSet(data.v), data.r)
        }
    }

    TestCase {
        name: "SnackBars"

        function init() { UiHelpers.clearSnackBars() }
        function cleanup() { UiHelpers.clearSnackBars() }

        function test_queueShowsInOrder() {
            UiHelpers.showCustomSnackBar("uno")
            UiHelpers.showCustomSnackBar("dos", true)
            compare(UiHelpers.currentSnack.text, "uno")
            compare(UiHelpers.currentSnack.isError, false)
            compare(UiHelpers.currentSnack.durationMs, 2000)
            compare(UiHelpers.snackQueue.length, 1)
            // The first goes after its 2 seconds, then the second shows.
            tryVerify(function() { return UiHelpers.currentSnack && UiHelpers.currentSnack.text === "dos" }, 4000)
            compare(UiHelpers.currentSnack.isError, true)
            tryVerify(function() { return UiHelpers.currentSnack === null }, 4000)
        }

        function test_plainSnackBarsKeepTheirDuration() {
            UiHelpers.showPlainSnackBar("Proceso finalizado", 4000)
            compare(UiHelpers.currentSnack.plain, true)
            compare(UiHelpers.currentSnack.durationMs, 4000)
            wait(2500)
            compare(UiHelpers.currentSnack.text, "Proceso finalizado")
        }

        function test_hostBuildsTheBarWithTheFirstSnack() {
            const host = createTemporaryObject(snackHost, root)
            compare(host.bar, null, "nothing built before a snack bar")
            UiHelpers.showVisitSnackBar("https://example.org/y")
            verify(host.bar !== null)
            compare(host.bar.shownSnack.text, "Visita: https://example.org/y")
            tryCompare(host.bar, "opacity", 1)
            compare(host.bar.y, host.height - host.bar.height - 90)
            UiHelpers.dismissCurrentSnack()
            tryCompare(host.bar, "visible", false)
        }

        function test_hostShowsASnackAlreadyUp() {
            UiHelpers.showCustomSnackBar("antes")
            const host = createTemporaryObject(snackHost, root)
            verify(host.bar !== null)
            compare(host.bar.shownSnack.text, "antes")
            tryCompare(host.bar, "opacity", 1)
        }

        // A snack bar that went stays while the host fades it out, and is destroyed once the
        // next one goes: they do not pile up over a session.
        function test_goneSnackBarsAreDestroyed() {
            const host = createTemporaryObject(snackHost, root)
            UiHelpers.showCustomSnackBar("primero")
            UiHelpers.showCustomSnackBar("segundo")
            root.watchedSnack = UiHelpers.currentSnack
            compare(root.watchedSnack.text, "primero")
            UiHelpers.dismissCurrentSnack()
            compare(UiHelpers.currentSnack.text, "segundo")
            verify(root.watchedSnack !== null)
            compare(root.watchedSnack.text, "primero")
            UiHelpers.dismissCurrentSnack()
            compare(UiHelpers.currentSnack, null)
            compare(host.bar.shownSnack.text, "segundo")
            tryVerify(function() { return root.watchedSnack === null })
        }

        function test_visitSnackBarOffersCopy() {
            UiHelpers.showVisitSnackBar("https://example.org/x")
            compare(UiHelpers.currentSnack.text, "Visita: https://example.org/x")
            compare(UiHelpers.currentSnack.actionText, "Copiar")
            compare(UiHelpers.currentSnack.durationMs, 5000)
        }

        function test_actionRunsAndShowsNext() {
            let ran = 0
            UiHelpers.showPlainSnackBar("a", 5000, "Hacer", function() { ran++ })
            UiHelpers.showCustomSnackBar("b")
            UiHelpers.triggerSnackAction()
            compare(ran, 1)
            compare(UiHelpers.currentSnack.text, "b")
        }

        function test_failingActionDoesNotBreakTheQueue() {
            UiHelpers.showPlainSnackBar("a", 5000, "Hacer", function() { throw new Error("boom") })
            UiHelpers.showCustomSnackBar("b")
            ignoreWarning(/Snack action failed/)
            UiHelpers.triggerSnackAction()
            compare(UiHelpers.currentSnack.text, "b")
        }
    }

    TestCase {
        name: "Announcer"
        when: windowShown

        function init() { UiHelpers.clearSnackBars() }
        function cleanup() { UiHelpers.clearSnackBars() }

        // What it says is its notification's name; it shows for each announcement and goes.
        function test_saysAnnouncementsAndSnackBars() {
            const a = createTemporaryObject(announcerComponent, root, { holdMs: 300 })
            compare(a.visible, false, "nothing said yet")
            compare(a.Accessible.role, Accessible.Notification)
            UiHelpers.announce("En pausa")
            compare(a.text, "En pausa")
            compare(a.Accessible.name, "En pausa")
            verify(a.visible)
            tryCompare(a, "visible", false, 2000)
            UiHelpers.showCustomSnackBar("Agregado a Favoritos")
            compare(a.Accessible.name, "Agregado a Favoritos")
            verify(a.visible)
        }

        // The same words again appear anew (a reader speaks a notification as it shows).
        function test_sameWordsShowAgain() {
            const a = createTemporaryObject(announcerComponent, root)
            const spy = createTemporaryObject(visibleSpy, root, { target: a })
            UiHelpers.announce("Reproduciendo")
            UiHelpers.announce("Reproduciendo")
            // Shown, hidden, shown again.
            compare(spy.count, 3)
            verify(a.visible)
        }
    }

    Component {
        id: visibleSpy
        SignalSpy { signalName: "visibleChanged" }
    }

    TestCase {
        name: "IconButtons"
        when: windowShown

        // An icon-only button shows its name as a tip when focused from the keyboard, not only
        // under the pointer; an on/off one is a check box with its state.
        function test_tipOnFocus() {
            const b = createTemporaryObject(iconButton, root)
            const tip = findChild(b, "tipLoader")
            compare(tip.active, false)
            b.forceActiveFocus(Qt.TabFocusReason)
            verify(tip.active)
            tryVerify(function() { return tip.item && tip.item.visible }, 2000)
            compare(tip.item.text, "Silenciar")
            b.focus = false
            compare(tip.active, false)
        }

        function test_toggleIsACheckBox() {
            const b = createTemporaryObject(iconButton, root)
            compare(b.Accessible.role, Accessible.Button)
            b.toggle = true
            compare(b.Accessible.role, Accessible.CheckBox)
            compare(b.Accessible.checked, false)
            b.on = true
            compare(b.Accessible.checked, true)
        }
    }

    TestCase {
        name: "SmartImage"

        function test_emptyIsPlaceholder() {
            const img = createTemporaryObject(smartImage, root, { address: "" })
            compare(img.look, "placeholder")
        }
        function test_missingFileIsPlaceholder() {
            const img = createTemporaryObject(smartImage, root, { address: "/nonexistent/deleted.jpg" })
            compare(img.look, "placeholder")
        }
        function test_undecodableFileIsBroken() {
            const path = String(Qt.resolvedUrl("tst_ui_helpers.qml")).replace("file://", "")
            const img = createTemporaryObject(smartImage, root, { address: path })
            tryCompare(img, "look", "broken", 5000)
        }
        function test_networkImageLoads() {
            const img = createTemporaryObject(smartImage, root, { address: serverUrl + "/img/slate-sqr.jpg" })
            tryCompare(img, "look", "network", 10000)
        }
        function test_slowLoadShowsSpinnerAfterAWhile() {
            devServer.setDelay("/img/slate-sqr.jpg", 1500)
            const img = createTemporaryObject(smartImage, root,
                                              { slowLoadMs: 200, address: serverUrl + "/img/slate-sqr.jpg?slow" })
            compare(img.look, "loading")
            const slot = findChild(img, "spinnerSlot")
            verify(!slot.active, "no spinner at once")
            tryVerify(function() { return slot.active }, 1200, "spinner once the load is slow")
            tryCompare(img, "look", "network", 10000)
            verify(!slot.active, "spinner gone once loaded")
            devServer.clearFaults()
        }
        function test_quickLoadShowsNoSpinner() {
            const img = createTemporaryObject(smartImage, root,
                                              { slowLoadMs: 5000, address: serverUrl + "/img/slate-sqr.jpg?quick" })
            spinnerSpy.target = findChild(img, "spinnerSlot")
            spinnerSpy.clear()
            tryCompare(img, "look", "network", 5000)
            compare(spinnerSpy.count, 0)
        }
        function test_unreachableHostShowsRingThenOffline() {
            const img = createTemporaryObject(smartImage, root, { address: "http://127.0.0.1:9/x.jpg" })
            verify(img.look === "loading" || img.look === "offline")
            tryCompare(img, "look", "offline", 10000)
        }
    }

    TestCase {
        name: "LiquidGlassContainer"

        function test_blurBuiltOnlyWithSomethingToBlur() {
            const panel = createTemporaryObject(glassPanel, root)
            verify(findChild(panel, "glassBlur") === null, "no blur without a source")
            panel.blurSource = behindGlass
            tryVerify(function() { return findChild(panel, "glassBlur") !== null })
            compare(findChild(panel, "glassBlur").source, behindGlass)
            panel.blurSource = null
            tryVerify(function() { return findChild(panel, "glassBlur") === null }, 2000, "blur released")
        }
    }
}
