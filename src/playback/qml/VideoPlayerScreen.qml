// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import BreltaCore
import Brelta.Ui

// The video page, opened on the root stack:
//   AppNavigator.pushRoot(MediaActions.videoPage, {video: item, videoList: items})
// (tiles go through MediaActions.openVideo). It takes over the manager's player when the manager
// already plays this video, else creates one from MediaPlayerManager.videoSource (the downloaded
// file, else the file of the chosen quality) and hands it to the manager. Back, the minimise button or a drag down of more than
// 80 leave the player running for the mini video player. When the manager moves on to the next
// video of the list, the page shows that one. Emits routeEnded() once when it leaves the stack
// (closed, minimised or replaced).
Page {
    id: page
    // Named for screen readers: the page says what it is as the focus enters it.
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Reproductor de video: %1").arg(UiHelpers.safeString(video ? video.title : ""))

    property var video: ({})
    property var videoList: []

    property VideoPlayerController _videoController: null
    property bool _playerControls: false
    property bool _hasError: false
    property bool _isMinimizing: false
    property real _dragOffset: 0
    property bool _isDragging: false
    property bool _listening: false
    property bool _closed: false
    property real _lastSavedMs: 0
    property int _storedPosition: 0
    // What the page is at, for those outside: the player it shows (null until the manager has one
    // ready), whether that player's controls are set up, whether the video failed to start, the
    // drag down towards the mini player (how far, whether it is held), whether it is leaving for
    // the mini player, and whether it has closed.
    readonly property VideoPlayerController player: _videoController
    readonly property bool controlsReady: _playerControls
    readonly property bool hasError: _hasError
    readonly property real dragOffset: _dragOffset
    readonly property bool dragging: _isDragging
    readonly property bool minimizing: _isMinimizing
    readonly property bool closed: _closed
    readonly property string _itemId: Platform.itemId(video)
    readonly property var followingVideos: MediaActions.followingVideos(video, videoList)
    // The same as a list model: when the page moves on to the next video, only the row of the one
    // now playing goes; the others keep their tiles.
    readonly property MediaItemList _following: MediaItemList { id: following }
    onFollowingVideosChanged: following.setItems(followingVideos)
    readonly property bool landscape: UiHelpers.isLandscapeOrTablet(width, height)
    // The subtitles stored with a download (they work offline), else those of the file that plays.
    readonly property string _storedSubtitles: OfflineManager.localSubtitlesPath(_itemId)
    readonly property string subtitlesSource: _storedSubtitles !== "" ? _storedSubtitles
                                                                      : MediaPlayerManager.subtitlesUrl(video)

    // The picture fills the window, the title and the list hidden behind it.
    property bool fullScreen: false
    // The window's state before it went full screen, restored when leaving.
    property int _windowedVisibility: Window.Windowed
    // The current layout's place for the picture, set by the layout.
    property Item _layoutSlot: null

    signal routeEnded()

    background: Rectangle { color: page._hasError ? Theme.background : Theme.picture }

    Component.onCompleted: {
        following.setItems(followingVideos)
        // The player keys reach the page, not the tile that opened it.
        forceActiveFocus()
        _init()
        _setupAutoplayListener()
        MediaPlayerManager.reportVideoPage(page, fullScreen)
    }
    // The desktop's player controls show full screen and may ask for it.
    onFullScreenChanged: if (!_closed) MediaPlayerManager.reportVideoPage(page, fullScreen)
    Connections {
        target: MediaPlayerManager
        function onVideoFullScreenRequested(on: bool) {
            if (!page._closed && page._onTop())
                page._setFullScreen(on)
        }
    }
    StackView.onRemoved: _close()
    // Back on top (a page over it has gone): catch up with what the manager plays now.
    StackView.onActivating: if (_listening) _checkForNextVideo()

    function _onTop(): bool {
        return page.StackView.status === StackView.Active || page.StackView.status === StackView.Activating
    }
    Component.onDestruction: _close()

    function _fail(error: string): void {
        MediaActions.log("Error iniciando video: " + error)
        _hasError = true
    }

    // The same video: the same item id (its "guid", else its "title").
    function _sameGuid(a: var, b: var): bool {
        return !!a && !!b && Platform.itemId(a) !== "" && Platform.itemId(a) === Platform.itemId(b)
    }

    function _init(): void {
        const current = MediaPlayerManager.currentVideo
        if (current && _sameGuid(current, video) && MediaPlayerManager.videoController) {
            _videoController = MediaPlayerManager.videoController
            _handedOver = true
            _setupPlayerControls()
            return
        }
        const v = video
        const list = videoList
        UiHelpers.awaitTask(OfflineManager.getLocalMediaPath(_itemId, true), "").then(function(path) {
            if (!UiHelpers.isAlive(page) || page._closed)
                return
            const source = MediaPlayerManager.videoSource(path || "", v || {})
            if (source === "") {
                const hasFiles = !!v && Array.isArray(v.files) && v.files.length > 0
                page._fail(hasFiles ? "no file address" : "no files to play")
                return
            }
            const player = MediaPlayerManager.createVideoController(source)
            if (!player) {
                page._fail("cannot create a player for " + source)
                return
            }
            page._videoController = player
            UiHelpers.awaitTask(player.initialize(), false).then(function(ok) {
                if (!UiHelpers.isAlive(page) || page._closed) {
                    player.release()
                    return
                }
                if (!ok) {
                    page._fail(player.errorString !== "" ? player.errorString : "initialization failed")
                    player.release()
                    page._videoController = null
                    return
                }
                MediaPlayerManager.playVideo(v, player, list)
                page._setupPlayerControls()
            })
        })
    }

    function _setupPlayerControls(): void {
        if (!_videoController)
            return
        _playerControls = true
        if (!_videoController.isPlaying)
            _videoController.play()
        // Resume where the user left off, the next frame.
        _storedPosition = AppData.getVideoProgress(_itemId)
        _lastSavedMs = _videoController.position
        resumeTimer.restart()
    }

    // The next frame: the stored position, once the player has taken its source.
    Timer {
        id: resumeTimer
        interval: 0
        onTriggered: page._resumeStoredPosition()
    }
    function _resumeStoredPosition(): void {
        if (page._closed || !page._videoController)
            return
        if (MediaActions.shouldResume(page._storedPosition, AppData.isWatched(page._itemId))
                && page._videoController.position < page._storedPosition * 1000 - 2000) {
            page._videoController.seek(page._storedPosition * 1000)
            page._lastSavedMs = page._storedPosition * 1000
        }
    }

    // Stores position and length every 5 s of playback; watched at 95 % or the end.
    function _saveProgressPeriodically(): void {
        const p = _videoController
        if (!p || p.isReleased)
            return
        const step = MediaActions.progressStep(p.position, p.duration, _lastSavedMs, p.isFinished)
        if (step.save && p.isPlaying) {
            MediaActions.recordProgress(_itemId, p.position, p.duration)
            _lastSavedMs = p.position
        }
        if (step.watched)
            MediaActions.markWatched(_itemId)
    }

    function _saveProgressNow(): void {
        const p = _videoController
        if (!p || p.isReleased || p.position <= 0)
            return
        MediaActions.recordProgress(_itemId, p.position, p.duration)
        _lastSavedMs = p.position
    }

    Connections {
        target: page._videoController
        ignoreUnknownSignals: true
        function onPositionChanged() { page._saveProgressPeriodically() }
        function onFinishedChanged() {
            if (!page._videoController || !page._videoController.isFinished)
                return
            page._saveProgressPeriodically()
            page._saveProgressNow()
        }
    }

    // The manager's moves are followed from the next frame on, once this page's own start is made.
    function _setupAutoplayListener(): void {
        listenTimer.restart()
    }
    Timer {
        id: listenTimer
        interval: 0
        onTriggered: page._listening = true
    }

    Connections {
        target: MediaPlayerManager
        enabled: page._listening && !page._closed
        function onChanged() { page._checkForNextVideo() }
    }

    // Set once this page's player is the manager's: from then on the page shows whatever video
    // the manager plays in its place.
    property bool _handedOver: false

    // When a video ends the manager starts the next one of the list with a player of its own and
    // releases the finished one. The page follows it in place (title, picture, following list),
    // so the open page never shows a dead player while the next video plays unseen.
    function _checkForNextVideo(): void {
        if (!UiHelpers.isAlive(page) || _closed)
            return
        // Only the page on top follows: a page being replaced by another video's page would take
        // that page's player for the next video of its own list (and release it when it goes).
        if (!_onTop())
            return
        var held = MediaPlayerManager.videoController
        var current = MediaPlayerManager.currentVideo
        if (!_handedOver) {
            if (held && _videoController === held && current && _sameGuid(current, video))
                _handedOver = true
            return
        }
        if (!held || !current || held === _videoController || MediaPlayerManager.isVideoMinimized)
            return
        _followManager(current, held)
    }

    function _followManager(current: var, held: VideoPlayerController): void {
        if (videoArea.controlsItem)
            videoArea.controlsItem.release()
        _playerControls = false
        _hasError = false
        videoList = MediaPlayerManager.videoQueue.toArray()
        video = current
        _videoController = held
        _handedOver = true
        _setupPlayerControls()
    }

    function toggleFullScreen(): void {
        _setFullScreen(!fullScreen)
    }

    function _setFullScreen(on: bool): void {
        if (on === fullScreen)
            return
        if (on) {
            if (page.Window.window) {
                _windowedVisibility = page.Window.window.visibility === Window.FullScreen
                        ? Window.Windowed : page.Window.window.visibility
                page.Window.window.visibility = Window.FullScreen
            }
            fullScreen = true
        } else {
            fullScreen = false
            if (page.Window.window && page.Window.window.visibility === Window.FullScreen)
                page.Window.window.visibility = _windowedVisibility
        }
    }

    // The back action: full screen is left first, then the page shrinks into the mini player.
    function handleBackAction(): void {
        if (fullScreen)
            _setFullScreen(false)
        else
            minimize()
    }

    // Leaves the page for the mini video player; the player keeps playing in the manager.
    function minimize(): void {
        if (_closed)
            return
        _setFullScreen(false)
        _saveProgressNow()
        MediaPlayerManager.minimizeVideo()
        _isMinimizing = true
        AppNavigator.popRoot(page)
    }

    function _handleVerticalDragUpdate(dy: real): void {
        _isDragging = true
        _dragOffset = Math.max(0, _dragOffset + dy)
    }

    function _handleVerticalDragEnd(): void {
        if (_dragOffset > 80) {
            minimize()
            return
        }
        _dragOffset = 0
        _isDragging = false
    }

    function _close(): void {
        if (_closed)
            return
        _closed = true
        _listening = false
        _setFullScreen(false)
        MediaPlayerManager.videoPageClosed(page)
        if (videoArea.controlsItem)
            videoArea.controlsItem.release()
        if (!_isMinimizing) {
            _saveProgressNow()
            MediaActions.releaseVideoPage(_videoController)
        }
        routeEnded()
    }

    // The window's back action minimises instead of stopping.
    Keys.onBackPressed: function(event) { event.accepted = true; page.handleBackAction() }
    Keys.onEscapePressed: function(event) { event.accepted = true; page.handleBackAction() }
    // The player keys; the controls show while they are used.
    Keys.onPressed: function(event) {
        var result = PlaybackKeys.videoKey(event.key, event.modifiers, page._videoController, page)
        if (result !== PlaybackKeys.untouched)
            event.accepted = result === PlaybackKeys.taken
        if (result === PlaybackKeys.taken && videoArea.controlsItem)
            videoArea.controlsItem.touch()
    }
    focus: true

    Item {
        id: body
        anchors.fill: parent
        readonly property real h: Math.max(1, page.height)
        opacity: Math.max(0, Math.min(1, 1 - page._dragOffset / h))
        scale: Math.max(0.85, Math.min(1, 1 - (page._dragOffset / h) * 0.15))
        transform: Translate {
            y: page._dragOffset
            Behavior on y {
                enabled: !page._isDragging
                NumberAnimation { duration: Theme.springMs; easing.type: Easing.OutCubic }
            }
        }
        visible: !page._hasError

        // The video area: picture and controls, or a busy indicator; the minimise button; drags.
        // It lies over the slot of the current layout, so the picture survives a layout change.
        // First in the Tab order (the controls, then the title and the list), drawn above.
        VideoArea {
            id: videoArea
            objectName: "videoArea"
            z: 1
            page: page
            slot: page._layoutSlot
            player: page._videoController
            playerControls: page._playerControls
            fullScreen: page.fullScreen
            subtitlesSource: page.subtitlesSource
            onFullScreenToggled: page.toggleFullScreen()
            onMinimizeRequested: page.minimize()
            onDragMoved: (dy) => page._handleVerticalDragUpdate(dy)
            onDragEnded: page._handleVerticalDragEnd()
        }

        Loader {
            id: layout
            anchors.fill: parent
            visible: !page.fullScreen
            sourceComponent: page.landscape ? landscapeLayout : portraitLayout
        }
        // The layout is built from a component, out of reach of the page's ids: what it shows is
        // set on it from here.
        Binding { target: layout.item; property: "page"; value: page; when: layout.item !== null }
        Binding { target: layout.item; property: "video"; value: page.video; when: layout.item !== null }
        Binding {
            target: layout.item
            property: "videoList"
            value: page.videoList
            when: layout.item !== null
        }
        Binding {
            target: layout.item
            property: "following"
            value: page._following
            when: layout.item !== null
        }

    }

    Label {
        anchors.centerIn: parent
        visible: page._hasError
        text: qsTr("No se pudo reproducir el video")
        textFormat: Text.PlainText
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontLabel
    }


    // The title, the length and the playlist button, under the picture. A plain item around the
    // layout: as a layout inside the landscape layout, it would keep the height the title had
    // before it got its width.
    component TitleBlock: Item {
        id: block
        property Item page: null
        property var video: null
        property bool landscape: false
        implicitWidth: blockLayout.implicitWidth
        implicitHeight: blockLayout.implicitHeight
        ColumnLayout {
            id: blockLayout
            width: parent.width
            spacing: Theme.spaceS
            Label {
                objectName: "videoTitle"
                Layout.fillWidth: true
                text: UiHelpers.safeString(block.video ? block.video.title : "")
                textFormat: Text.PlainText
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontHeading
                font.bold: true
                wrapMode: Text.Wrap
                maximumLineCount: block.landscape ? 2 : 4
                elide: Text.ElideRight
            }
            RowLayout {
                Layout.fillWidth: true
                Label {
                    text: UiHelpers.durationText(block.video)
                    textFormat: Text.PlainText
                    color: Theme.secondaryText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                }
                Item { Layout.fillWidth: true }
                GlassIconButton {
                    objectName: "playlistAddButton"
                    iconName: "playlist_add"
                    iconColor: Theme.accent
                    tooltip: qsTr("Agregar a Playlist")
                    onClicked: MediaActions.showAddToPlaylistDialog(block.page !== null ? block.page : block, block.video)
                }
            }
        }
    }

    component FollowingHeading: Label {
        text: qsTr("Siguientes Videos")
        textFormat: Text.PlainText
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontLabel
        font.bold: true
    }

    // A layout of the page: what it shows is set on it by the page; it tells the page where the
    // picture goes.
    component VideoLayout: Item {
        id: videoLayout
        property Item page: null
        property var video: ({})
        property var videoList: []
        // The videos after the one shown, as the list shows them.
        property MediaItemList following: null
        property Item slot: null
        Binding {
            target: videoLayout.page
            property: "_layoutSlot"
            value: videoLayout.slot
            when: videoLayout.page !== null
            restoreMode: Binding.RestoreNone
        }
    }

    Component {
        id: portraitLayout
        VideoLayout {
            id: portrait
            slot: portraitSlot
            ColumnLayout {
                anchors.fill: parent
                spacing: 0
                Item {
                    id: portraitSlot
                    Layout.fillWidth: true
                    Layout.preferredHeight: width * 9 / 16
                }
                FollowingVideosList {
                    page: portrait.page
                    video: portrait.video
                    videoList: portrait.videoList
                    model: portrait.following
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    header: Column {
                        id: header
                        readonly property FollowingVideosList list: ListView.view as FollowingVideosList
                        width: list ? list.width : 0
                        padding: Theme.spaceL
                        spacing: Theme.spaceM
                        TitleBlock {
                            width: parent.width - 32
                            page: header.list ? header.list.page : null
                            video: header.list ? header.list.video : null
                        }
                        Rectangle { width: parent.width - 32; height: 1; color: Theme.white10 }
                        FollowingHeading {}
                    }
                    delegate: VideoListTile {
                        required property var modelData
                        required itemId
                        required title
                        required detailText
                        required imageUrl
                        readonly property FollowingVideosList list: ListView.view as FollowingVideosList
                        x: 12
                        width: (list ? list.width : 0) - 24
                        media: modelData
                        mediaList: list ? list.videoList : null
                    }
                }
            }
        }
    }

    Component {
        id: landscapeLayout
        VideoLayout {
            id: landscape
            slot: landscapeSlot
            RowLayout {
                anchors.fill: parent
                spacing: Theme.spaceL
                ColumnLayout {
                    // The layout fills the page.
                    Layout.preferredWidth: landscape.width * 3 / 5
                    Layout.maximumWidth: landscape.width * 3 / 5
                    Layout.fillWidth: false
                    Layout.fillHeight: true
                    Item {
                        id: landscapeSlot
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                    }
                    TitleBlock {
                        page: landscape.page
                        video: landscape.video
                        landscape: true
                        Layout.fillWidth: true
                        Layout.leftMargin: Theme.spaceL
                        Layout.rightMargin: Theme.spaceS
                        Layout.bottomMargin: Theme.spaceS
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.topMargin: Theme.spaceL
                    FollowingHeading {}
                    FollowingVideosList {
                        page: landscape.page
                        video: landscape.video
                        videoList: landscape.videoList
                        model: landscape.following
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        delegate: VideoListTile {
                            required property var modelData
                            required itemId
                            required title
                            required detailText
                            required imageUrl
                            readonly property FollowingVideosList list: ListView.view as FollowingVideosList
                            width: (list ? list.width : 0) - 12
                            media: modelData
                            mediaList: list ? list.videoList : null
                        }
                    }
                }
            }
        }
    }
}
