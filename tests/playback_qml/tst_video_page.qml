import QtQuick
import QtQuick.Controls
import QtTest
import Brelta
import BreltaCore

// The video page with a real short video from the in-process sample server: following the
// manager's video, minimising into the mini player and back without a second player, and the
// stored viewing position.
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

    Component {
        id: miniVideo
        MiniVideoPlayer { width: 500; height: 75 }
    }

    TestCase {
        id: t
        name: "VideoPage"
        when: windowShown

        property var result: undefined
        function settle(task) {
            result = undefined
            MediaActions.await_(task, null).then(function(v) { t.result = (v === undefined ? null : v) })
            tryVerify(function() { return t.result !== undefined }, 15000)
            return result
        }

        // Opens the page the way the mini player and the page's replacement do (no tile guard).
        function openPage(video, list) {
            const page = AppNavigator.pushRoot("VideoPlayerScreen.qml", { video: video, videoList: list || [] })
            verify(page !== null)
            tryVerify(function() { return page._playerControls && page._videoController !== null
                                          && page._videoController.isInitialized }, 20000, "player ready")
            tryVerify(function() { return MediaPlayerManager.videoController === page._videoController }, 10000)
            return page
        }
        function errorLines() {
            return MediaActions.logLines.filter(function(l) { return l.indexOf("Error iniciando video: ") === 0 })
        }

        function initTestCase() {
            AppNavigator.rootStack = stack
            OfflineManager.initialize()
            tryVerify(function() { return OfflineManager.initialized === true }, 10000)
        }
        function init() {
            MediaActions.isNavigatingToVideo = false
        }
        function cleanup() {
            while (stack.depth > 1)
                stack.pop(null, StackView.Immediate)
            settle(MediaPlayerManager.stopVideo(true))
            tryVerify(function() { return !MediaPlayerManager.currentVideo }, 10000)
            MediaActions.isNavigatingToVideo = false
        }

        // A video without a stored "720p" choice in first place still plays the "720p" file.
        function test_playsThe720pFile() {
            const page = openPage(videoItem("vp-720", "Video 720"), [])
            verify(String(page._videoController.source).indexOf("sample-720p.mp4") >= 0,
                   String(page._videoController.source))
            compare(errorLines().length, 0)
        }

        // When the manager's video changes, the page gives way to a page of the new video that
        // takes the manager's player over; the old page's closing leaves that player alone.
        function test_followsTheManagersVideo() {
            const a = videoItem("vp-a", "Video A")
            const b = videoItem("vp-b", "Video B")
            const page = openPage(a, [a, b])
            tryVerify(function() { return page._listening }, 5000)

            const other = MediaPlayerManager.createVideoController(serverUrl + "/media/sample-720p.mp4")
            verify(settle(other.initialize()) === true)
            MediaPlayerManager.playVideo(b, other, [a, b])

            tryVerify(function() { return stack.currentItem !== page }, 10000, "page replaced")
            const next = stack.currentItem
            compare(stack.depth, 2)
            compare(next.video.guid, "vp-b")
            compare(next.videoList.length, 2)
            verify(MediaActions.isNavigatingToVideo)
            tryVerify(function() { return next._playerControls }, 10000)
            verify(next._videoController === other, "the new page took the manager's player over")
            // The replaced page released its own player but not the manager's new one.
            tryVerify(function() { return page === null || !UiHelpers.isAlive(page) || page._closed }, 5000)
            wait(300)
            compare(MediaPlayerManager.currentVideo.guid, "vp-b")
            verify(!other.isReleased)

            stack.pop(null, StackView.Immediate)
            tryVerify(function() { return !MediaActions.isNavigatingToVideo }, 5000)
            tryVerify(function() { return other.isReleased }, 10000)
            tryVerify(function() { return !MediaPlayerManager.currentVideo }, 10000)
        }

        // Back minimises: the player keeps going in the manager; the mini player reopens the page
        // with the same player, at the same point, without a second start.
        function test_minimiseAndReopenKeepOnePlayer() {
            const a = videoItem("vp-mini", "Video mini")
            const page = openPage(a, [a])
            const player = page._videoController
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
            const reopened = bar.reopen()
            verify(reopened !== null)
            verify(MediaActions.isNavigatingToVideo)
            verify(!MediaPlayerManager.isVideoMinimized)
            verify(!bar.visible)
            tryVerify(function() { return reopened._playerControls }, 10000)
            verify(reopened._videoController === player, "no second player")
            verify(player.position >= before)
            compare(errorLines().length, errorsBefore)

            // While that page shows, a second tap on the bar is refused.
            MediaPlayerManager.minimizeVideo()
            compare(bar.reopen(), null)
            compare(MediaActions.logLines[MediaActions.logLines.length - 1], "Ya hay una navegación en curso, ignorando...")
            MediaPlayerManager.maximizeVideo()

            // Closing it another way ends the video and releases the player.
            stack.pop(null, StackView.Immediate)
            tryVerify(function() { return player.isReleased }, 10000)
            tryVerify(function() { return !MediaPlayerManager.currentVideo }, 10000)
            verify(!MediaActions.isNavigatingToVideo)
        }

        // Playing to the end marks the video watched and stores its position and length.
        function test_playingToTheEndStoresAndMarksWatched() {
            const a = videoItem("vp-watch", "Video visto")
            verify(!AppData.isWatched("vp-watch"))
            const page = openPage(a, [])
            const player = page._videoController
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
            const player = page._videoController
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
