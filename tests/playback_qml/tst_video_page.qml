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

// The video page with a real short video from the in-process sample server: following the
// manager to the next video, full screen, minimising into the mini player and back without a
// second player, and the stored viewing position.
Item {
    id: root
    width: 900
    height: 700

    StackView {
        id: stack
        anchors.fill: parent
        initialItem: Item { objectName: "mainScreen" }
    }

    function videoItem(guid, title) {
        return {
            guid: guid, title: title, durationFormatted: "0:04", duration: 4,
            files: [{ progressiveDownloadURL: serverUrl + "/media/sample-360p.mp4", label: "360p" },
                    { progressiveDownloadURL: serverUrl + "/media/sample-720p.mp4", label: "720p" }]
        }
    }

    // A page that takes its time to leave.
    Transition {
        id: slowExit
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 3000 }
    }

    Component {
        id: miniVideo
        MiniVideoPlayer { width: 500; height: 75 }
    }

    BreltaTestCase {
        id: t
        name: "VideoPage"
        when: windowShown

        // Opens the page the way the mini player and the page's replacement do (no tile guard).
        function openPage(video, list) {
            const page = AppNavigator.pushRoot(MediaActions.videoPage, { video: video, videoList: list || [] })
            verify(page !== null)
            tryVerify(function() { return page.controlsReady && page.player !== null
                                          && page.player.isInitialized }, 20000, "player ready")
            tryVerify(function() { return MediaPlayerManager.videoController === page.player }, 10000)
            return page
        }
        function errorLines() {
            return mediaLog.filter(function(l) { return l.indexOf("Error iniciando video: ") === 0 })
        }

        function initTestCase() {
            AppNavigator.rootStack = stack
            OfflineManager.initialize()
            tryVerify(function() { return OfflineManager.initialized === true }, 10000)
        }
        function cleanup() {
            while (stack.depth > 1)
                stack.pop(null, StackView.Immediate)
            settle(MediaPlayerManager.stopVideo(true))
            tryVerify(function() { return !MediaPlayerManager.currentVideo }, 10000)
            tryVerify(function() { return !MediaActions.isNavigatingToVideo }, 5000)
        }

        // A video without a stored "720p" choice in first place still plays the "720p" file.
        function test_playsThe720pFile() {
            const page = openPage(videoItem("vp-720", "Video 720"), [])
            verify(String(page.player.source).indexOf("sample-720p.mp4") >= 0,
                   String(page.player.source))
            compare(errorLines().length, 0)
        }

        // When a video ends the manager starts the next one of the list; the open page follows it
        // (title, picture, following list), however it was opened.
        function test_followsTheNextVideo_data() {
            return [
                { tag: "opened by a tile", opener: "tile" },
                { tag: "reopened from the mini player", opener: "mini player" },
            ]
        }
        function test_followsTheNextVideo(data) {
            const a = videoItem("vp-a", "Video A")
            const b = videoItem("vp-b", "Video B")
            let page = null
            if (data.opener === "tile") {
                MediaActions.openVideo(stack.get(0), a, [a, b]).then(function(p) { page = p })
                tryVerify(function() { return page !== null }, 10000)
            } else {
                const first = openPage(a, [a, b])
                first.minimize()
                tryCompare(stack, "depth", 1)
                const bar = createTemporaryObject(miniVideo, root)
                page = settle(bar.reopen())
                verify(page !== null)
            }
            compare(MediaActions.shownVideoPage, page)
            tryVerify(function() { return page.controlsReady && page.player
                                          && page.player === MediaPlayerManager.videoController }, 20000)
            const finished = page.player

            // The 4 s sample plays to its end; the manager moves on to "Video B".
            tryVerify(function() { return MediaPlayerManager.currentVideo
                                          && MediaPlayerManager.currentVideo.guid === "vp-b" }, 20000)
            tryVerify(function() { return page.video.guid === "vp-b" }, 5000, "the page follows")
            verify(stack.currentItem === page)
            compare(stack.depth, 2)
            verify(page.player === MediaPlayerManager.videoController)
            verify(page.player !== finished)
            verify(!page.player.isReleased)
            compare(findChild(page, "videoTitle").text, "Video B")
            // B is the list's last video: nothing follows it, and the list says so.
            compare(page.followingVideos.map(function(v) { return v.guid }), [])
            tryVerify(function() { const end = findChild(page, "followingEnd"); return end && end.visible }, 5000)
            // The picture is the new player's.
            const area = findChild(page, "videoArea")
            tryVerify(function() { return area.controlsItem && area.controlsItem.player === page.player }, 10000)
            tryVerify(function() { return page.player.outputCount > 0 }, 5000)
            compare(MediaActions.shownVideoPage, page, "still the one page")

            stack.pop(null, StackView.Immediate)
            compare(MediaActions.shownVideoPage, null)
            tryVerify(function() { return !MediaPlayerManager.currentVideo }, 10000)
        }

        // The speed menu: one speed of several, with radio marks; the keypad's Enter picks one,
        // and the focus goes back to the speed button.
        function test_speedMenuIsASingleChoice() {
            const a = videoItem("vp-speed", "Video veloz")
            const page = openPage(a, [a])
            const area = findChild(page, "videoArea")
            const button = findChild(area.controlsItem, "speedButton")
            area.controlsItem.touch()
            waitForItemPolished(button.parent)
            tryVerify(function() { return !stack.busy })
            button.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
            const menu = findChild(area.controlsItem, "speedMenu")
            tryVerify(function() { return menu.opened })
            const chosen = []
            for (let i = 0; i < menu.count; ++i) {
                const it = menu.itemAt(i)
                verify(it.radio && it.checkable, it.text)
                if (it.checked)
                    chosen.push(it.text)
            }
            compare(chosen, ["1x"])
            compare(UiHelpers.activeFocusItem(page).text, "0.25x")
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Enter, Qt.KeypadModifier)
            tryCompare(page.player, "playbackRate", 0.5)
            tryVerify(function() { return menu.itemAt(1).checked && !menu.itemAt(3).checked })
            tryCompare(button, "activeFocus", true)
        }

        // While the video plays its controls hide a while after the last touch, unless one of
        // them has the focus (hidden, they stay in the Tab order); whenever it does not play they
        // show, untouched.
        function test_controlsShowUnlessPlaying() {
            // The lowest quality's sample runs 40 s: it plays through every wait below.
            const v = { guid: "vp-long", title: "Largo", duration: 40,
                        files: [{ progressiveDownloadURL: serverUrl + "/media/sample-240p.mp4", label: "240p" }] }
            const page = openPage(v, [])
            const controls = findChild(page, "videoArea").controlsItem
            const player = page.player
            tryVerify(function() { return player.isPlaying }, 10000)
            controls.touch()
            tryVerify(function() { return !controls.showing }, controls.hideAfterMs + 3000, "hidden while playing")
            const central = findChild(controls, "centralPlay")
            verify(central.visible && central.activeFocusOnTab, "still reachable by Tab")
            central.forceActiveFocus(Qt.TabFocusReason)
            verify(controls.showing, "shown by the focus")
            wait(controls.hideAfterMs + 500)
            verify(controls.showing, "kept while one has the focus")
            // The focus moves on past them (to the button under the picture).
            findChild(page, "playlistAddButton").forceActiveFocus(Qt.TabFocusReason)
            verify(!central.activeFocus)
            tryVerify(function() { return !controls.showing }, controls.hideAfterMs + 3000, "hidden once it left")
            player.pause()
            tryVerify(function() { return controls.showing }, 3000, "shown when paused")
            wait(controls.hideAfterMs + 500)
            verify(controls.showing, "kept while paused")
        }

        // Full screen: the picture takes the whole page with the controls over it; Escape leaves
        // full screen first, then minimises.
        function test_fullScreenFillsThePage() {
            const a = videoItem("vp-full", "Video completo")
            const page = openPage(a, [a, videoItem("vp-other", "Otro")])
            const area = findChild(page, "videoArea")
            verify(area.width < page.width || area.height < page.height)
            const button = findChild(area.controlsItem, "fullScreenButton")
            verify(button)
            area.controlsItem.touch()
            // The controls' rows place their buttons when polished.
            waitForItemPolished(button.parent)
            // The stack takes no input while the page slides in.
            tryVerify(function() { return !stack.busy })
            mouseClick(button)
            verify(page.fullScreen)
            compare(area.controlsItem.fullScreen, true)
            tryCompare(area, "width", page.width)
            tryCompare(area, "height", page.height)
            verify(!findChild(page, "followingList").visible)

            page.forceActiveFocus()
            keyClick(Qt.Key_Escape)
            verify(!page.fullScreen)
            compare(stack.depth, 2, "still open")
            verify(page.Window.window.visibility !== Window.FullScreen)
            tryVerify(function() { return area.width < page.width || area.height < page.height })

            keyClick(Qt.Key_Escape)
            tryCompare(stack, "depth", 1)
            verify(MediaPlayerManager.isVideoMinimized)
        }

        // Back minimises: the player keeps going in the manager; the mini player reopens the page
        // with the same player, at the same point, without a second start.
        function test_minimiseAndReopenKeepOnePlayer() {
            const a = videoItem("vp-mini", "Video mini")
            const page = openPage(a, [a])
            const player = page.player
            tryVerify(function() { return player.isPlaying }, 10000)

            page.forceActiveFocus()
            keyClick(Qt.Key_Escape)   // the back action
            tryCompare(stack, "depth", 1)
            verify(MediaPlayerManager.isVideoMinimized)
            compare(MediaPlayerManager.currentVideo.guid, "vp-mini")
            verify(MediaPlayerManager.videoController === player)
            verify(!player.isReleased)
            verify(MediaPlayerManager.isVideoPlaying)

            const bar = createTemporaryObject(miniVideo, root)
            verify(bar.visible)
            tryVerify(function() { return player.outputCount > 0 }, 5000, "the bar shows the picture")
            const before = player.position
            const errorsBefore = errorLines().length
            const reopened = settle(bar.reopen())
            verify(reopened !== null)
            compare(MediaActions.shownVideoPage, reopened)
            verify(!MediaPlayerManager.isVideoMinimized)
            verify(!bar.visible)
            tryVerify(function() { return reopened.controlsReady }, 10000)
            verify(reopened.player === player, "no second player")
            verify(player.position >= before)
            compare(errorLines().length, errorsBefore)

            // A second tap on the bar while that page shows brings the same page, not another.
            MediaPlayerManager.minimizeVideo()
            compare(settle(bar.reopen()), reopened)
            compare(stack.depth, 2)
            verify(!MediaPlayerManager.isVideoMinimized)

            // Closing it another way ends the video and releases the player.
            stack.pop(null, StackView.Immediate)
            tryVerify(function() { return player.isReleased }, 10000)
            tryVerify(function() { return !MediaPlayerManager.currentVideo }, 10000)
            compare(MediaActions.shownVideoPage, null)
        }

        // A tap on the mini player while the page still slides into it is not lost: the page
        // opens again once the slide has ended, with the same player.
        function test_tapWhileThePageSlidesAwayReopensIt() {
            const a = videoItem("vp-slide", "Video desliza")
            const page = openPage(a, [a])
            const player = page.player
            tryVerify(function() { return !stack.busy })
            page.minimize()
            verify(stack.busy, "the page slides away")
            verify(MediaPlayerManager.isVideoMinimized)
            const bar = createTemporaryObject(miniVideo, root)
            verify(bar.visible)
            let reopened = undefined
            bar.reopen().then(function(p) { reopened = p })
            verify(MediaActions.isNavigatingToVideo)
            tryVerify(function() { return reopened !== undefined }, 10000)
            verify(reopened !== null, "the tap opened the page")
            verify(reopened !== page)
            compare(stack.depth, 2)
            compare(stack.currentItem, reopened)
            verify(!MediaPlayerManager.isVideoMinimized)
            tryVerify(function() { return reopened.controlsReady }, 10000)
            verify(reopened.player === player, "no second player")
            verify(!player.isReleased)
        }

        // A tap on a video of the page's "Siguientes Videos" list opens that video in its place.
        // The page it replaces leaves slowly here: while it goes it must not take the new page's
        // player for the next video of its own list (and release it as it goes).
        function test_followingVideoTapOpensIt() {
            const quickExit = stack.replaceExit
            stack.replaceExit = slowExit
            const a = videoItem("vp-list-a", "Lista A")
            const b = videoItem("vp-list-b", "Lista B")
            let page = null
            MediaActions.openVideo(stack.get(0), a, [a, b]).then(function(p) { page = p })
            tryVerify(function() { return page !== null }, 10000)
            tryVerify(function() { return page.controlsReady && MediaPlayerManager.currentVideo
                                          && MediaPlayerManager.currentVideo.guid === "vp-list-a" }, 20000)
            // Held there: the 4 s sample would move on to B by itself.
            tryVerify(function() { return page.player.isPlaying }, 10000)
            page.player.pause()
            tryVerify(function() { return !MediaPlayerManager.isVideoPlaying }, 5000)
            tryVerify(function() { return !stack.busy })
            const list = findChild(page, "followingList")
            verify(list)
            tryVerify(function() { return list.count === 1 && list.itemAtIndex(0) !== null }, 5000)
            const row = list.itemAtIndex(0)
            compare(row.media.guid, "vp-list-b")
            waitForItemPolished(row)
            mouseClick(row, row.width / 3, row.height / 2)
            tryVerify(function() { return stack.currentItem !== page && stack.currentItem
                                          && stack.currentItem.video && stack.currentItem.video.guid === "vp-list-b" },
                      10000, "the tapped video's page")
            compare(stack.depth, 2)
            const next = stack.currentItem
            compare(MediaActions.shownVideoPage, next)
            tryVerify(function() { return MediaPlayerManager.currentVideo
                                          && MediaPlayerManager.currentVideo.guid === "vp-list-b" }, 20000)
            tryVerify(function() { return next.player === MediaPlayerManager.videoController }, 10000)
            verify(page.player !== next.player, "the leaving page took the new player")
            tryVerify(function() { return !UiHelpers.isAlive(page) || page.closed }, 10000)
            stack.replaceExit = quickExit
            verify(!next.player.isReleased)
            compare(MediaPlayerManager.currentVideo.guid, "vp-list-b")
            verify(next.player === MediaPlayerManager.videoController)
        }

        // Playing to the end marks the video watched and stores its position and length.
        function test_playingToTheEndStoresAndMarksWatched() {
            const a = videoItem("vp-watch", "Video visto")
            verify(!AppData.isWatched("vp-watch"))
            const page = openPage(a, [])
            const player = page.player
            tryVerify(function() { return AppData.isWatched("vp-watch") }, 20000, "watched at 95 % or the end")
            page.minimize()
            tryCompare(stack, "depth", 1)
            verify(!player.isReleased)
            const stored = AppData.getVideoProgress("vp-watch")
            verify(stored >= 3 && stored <= 4, "stored " + stored)
            verify(AppData.getProgressPercentage("vp-watch", 4) > 0.7)
        }

        // A stored position over 10 s resumes, unless the video is watched; 10 s or less starts over.
        function test_resumeRules_data() {
            return [
                { tag: "over 10 s, not watched", id: "vp-r1", stored: 11, watched: false, resumes: true },
                { tag: "exactly 10 s", id: "vp-r2", stored: 10, watched: false, resumes: false },
                { tag: "over 10 s but watched", id: "vp-r3", stored: 30, watched: true, resumes: false },
            ]
        }
        function test_resumeRules(data) {
            AppData.recordVideoProgress(data.id, data.stored, 40)
            if (data.watched)
                AppData.markWatched(data.id)
            compare(AppData.getVideoProgress(data.id), data.stored)
            const a = videoItem(data.id, "Reanudar")
            const page = openPage(a, [])
            const player = page.player
            // The sample is 4 s long: a seek to the stored point lands at its end at once.
            if (data.resumes) {
                tryVerify(function() { return player.isFinished || player.position >= 3000 }, 10000,
                          "position " + player.position)
            } else {
                tryVerify(function() { return player.position > 0 }, 10000)
                verify(player.position < 2500, "position " + player.position)
            }
        }
    }
}
