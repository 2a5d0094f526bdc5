import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import BreltaCore
import Brelta.Ui

// The full-screen audio page, opened on the root stack:
//   AppNavigator.pushRoot(MediaActions.audioPage, {})
// Shows whatever MediaPlayerManager plays; closing it (button or a drag down of more than 100)
// leaves the audio playing.
Page {
    id: page

    property real _dragOffset: 0
    property bool _isDragging: false
    readonly property var item: MediaPlayerManager.currentAudio
    readonly property bool hasItem: item !== null && item !== undefined
    readonly property bool landscape: UiHelpers.isLandscapeOrTablet(width, height)
    readonly property bool tall: height >= 700
    readonly property string queueName: {
        const n = MediaPlayerManager.playlistName
        return n === null || n === undefined ? "VA Raded" : String(n)
    }
    readonly property bool favoriteFilled: hasItem && MediaActions.isInAnyPlaylist(item, PlaylistManager.playlists)
    readonly property int positionSec: Math.floor(MediaPlayerManager.audioPosition / 1000)
    readonly property int durationSec: Math.floor(MediaPlayerManager.audioDuration / 1000)
    signal routeEnded()

    function _formatDuration(seconds) { return MediaActions.formatDuration(seconds) }
    function _handleFavoriteAction(context, it) { return MediaActions.handleFavoriteAction(context, it) }
    function close() { AppNavigator.popRoot(page) }

    function _handleVerticalDragUpdate(dy) {
        _isDragging = true
        _dragOffset = Math.max(0, _dragOffset + dy)
    }
    function _handleVerticalDragEnd() {
        if (_dragOffset > 100) {
            _isDragging = false
            close()
            return
        }
        _dragOffset = 0
        _isDragging = false
    }

    StackView.onRemoved: routeEnded()
    // The player keys reach the page, not the tile that opened it.
    Component.onCompleted: forceActiveFocus()
    Keys.onEscapePressed: function(event) { event.accepted = true; page.close() }
    Keys.onPressed: function(event) { PlaybackKeys.handleAudio(event) }
    focus: true

    background: Rectangle {
        gradient: Gradient {
            orientation: Gradient.Vertical
            GradientStop { position: 0.0; color: Theme.audioGlowTop }
            GradientStop { position: 0.55; color: Theme.audioGlowMiddle }
            GradientStop { position: 1.0; color: Theme.background }
        }
    }

    Item {
        id: body
        anchors.fill: parent
        readonly property real h: Math.max(1, page.height)
        opacity: page._dragOffset > 0 ? Math.max(0, Math.min(1, 1 - page._dragOffset / h)) : 1
        scale: page._dragOffset > 0 ? Math.max(0.9, Math.min(1, 1 - (page._dragOffset / h) * 0.1)) : 1
        Behavior on opacity { NumberAnimation { duration: Theme.fadeMs } }
        transform: Translate {
            y: page._dragOffset
            Behavior on y {
                enabled: !page._isDragging
                NumberAnimation { duration: Theme.springMs; easing.type: Easing.OutCubic }
            }
        }

        DragHandler {
            target: null
            xAxis.enabled: false
            property real lastY: 0
            onActiveChanged: if (active) lastY = 0; else page._handleVerticalDragEnd()
            onTranslationChanged: {
                if (!active)
                    return
                page._handleVerticalDragUpdate(translation.y - lastY)
                lastY = translation.y
            }
        }

        LiquidGlassAppBar {
            id: appBar
            width: parent.width
            title: qsTr("REPRODUCIENDO")
            leading: GlassIconButton {
                objectName: "closeButton"
                iconName: "keyboard_arrow_down"
                iconSize: 30
                onClicked: page.close()
            }
        }

        Loader {
            anchors.top: appBar.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            active: page.hasItem
            sourceComponent: page.landscape ? landscapeLayout : portraitLayout
        }
    }

    Component {
        id: cover
        Rectangle {
            property real side: 200
            width: side
            height: side
            radius: 20
            color: Theme.panel
            // The accent glow around the cover.
            Rectangle {
                anchors.fill: parent
                anchors.margins: -10
                radius: 30
                color: "transparent"
                border.width: 10
                border.color: Theme.withAlpha(Theme.accent, 0.25)
            }
            SmartImage {
                anchors.fill: parent
                address: Platform.imageUrl(page.item)
                fit: "cover"
                borderRadius: 20
            }
        }
    }

    Component {
        id: titleAndQueue
        Column {
            property int lines: 2
            spacing: 6
            Label {
                width: parent.width
                text: UiHelpers.safeString(page.item ? page.item.title : "")
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: page.tall || page.landscape ? 22 : 18
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: parent.lines
                elide: Text.ElideRight
            }
            Label {
                objectName: "queueName"
                width: parent.width
                text: page.queueName
                color: Theme.secondaryText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
            }
        }
    }

    Component {
        id: playerControls
        Column {
            spacing: Theme.spaceXs
            Slider {
                id: seek
                objectName: "seekBar"
                width: parent.width
                Accessible.name: qsTr("Posición del audio")
                from: 0
                to: page.durationSec > 0 ? page.durationSec : 1
                // While the length is unknown the position may pass the end: show it at the end.
                value: Math.min(page.positionSec, to)
                onMoved: MediaPlayerManager.seekAudio(Math.floor(value) * 1000)
                background: Item {
                    x: seek.leftPadding
                    y: seek.topPadding + seek.availableHeight / 2 - 2
                    width: seek.availableWidth
                    height: 4
                    Rectangle { anchors.fill: parent; radius: 2; color: Theme.white12 }
                    Rectangle {
                        width: seek.visualPosition * parent.width
                        height: parent.height
                        radius: 2
                        color: Theme.accent
                    }
                }
                handle: Rectangle {
                    x: seek.leftPadding + seek.visualPosition * (seek.availableWidth - width)
                    y: seek.topPadding + seek.availableHeight / 2 - height / 2
                    width: 14
                    height: 14
                    radius: 7
                    color: Theme.text
                }
            }
            Item {
                width: parent.width
                height: 20
                Label {
                    x: 8
                    text: page._formatDuration(page.positionSec)
                    color: Theme.secondaryText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                }
                Label {
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.spaceS
                    text: page._formatDuration(page.durationSec)
                    color: Theme.secondaryText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 14
                GlassIconButton {
                    objectName: "shuffleButton"
                    anchors.verticalCenter: parent.verticalCenter
                    iconName: "shuffle"
                    iconColor: MediaPlayerManager.isShuffle ? Theme.accent : Theme.secondaryText
                    toggle: true
                    on: MediaPlayerManager.isShuffle === true
                    onClicked: MediaPlayerManager.toggleShuffle()
                }
                GlassIconButton {
                    anchors.verticalCenter: parent.verticalCenter
                    iconName: "skip_previous"
                    iconSize: 34
                    width: 52
                    height: 52
                    onClicked: MediaPlayerManager.playPreviousAudio()
                }
                AbstractButton {
                    id: playPauseButton
                    Accessible.onPressAction: clicked()
                    objectName: "playPauseButton"
                    width: 72
                    height: 72
                    text: MediaPlayerManager.isAudioPlaying ? qsTr("Pausar")
                                                            : qsTr("Reproducir")
                    Accessible.name: text
                    Keys.onReturnPressed: MediaPlayerManager.togglePlayAudio()
                    Keys.onEnterPressed: MediaPlayerManager.togglePlayAudio()
                    FocusRing { radius: 38 }
                    onClicked: MediaPlayerManager.togglePlayAudio()
                    background: Rectangle { radius: 36; color: playPauseButton.down ? Theme.pressedLight : Theme.text }
                    contentItem: MaterialIcon {
                        name: MediaPlayerManager.isAudioPlaying ? "pause" : "play_arrow"
                        color: Theme.picture
                        size: 40
                    }
                }
                GlassIconButton {
                    anchors.verticalCenter: parent.verticalCenter
                    iconName: "skip_next"
                    iconSize: 34
                    width: 52
                    height: 52
                    onClicked: MediaPlayerManager.playNextAudio()
                }
                GlassIconButton {
                    objectName: "favoriteButton"
                    anchors.verticalCenter: parent.verticalCenter
                    iconName: page.favoriteFilled ? "favorite" : "favorite_border"
                    iconColor: Theme.accent
                    onClicked: page._handleFavoriteAction(page, page.item)
                }
            }
            VolumeControl {
                anchors.horizontalCenter: parent.horizontalCenter
                sliderWidth: Math.min(220, parent.width - 80)
                iconSize: 22
                accent: Theme.text
            }
        }
    }

    Component {
        id: portraitLayout
        Flickable {
            id: flick
            contentHeight: Math.max(height, col.implicitHeight + 48)
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Column {
                id: col
                width: Math.min(flick.width - 48, 560)
                anchors.horizontalCenter: parent.horizontalCenter
                y: Math.max(24, (flick.height - implicitHeight) / 2)
                spacing: Theme.spaceXxl
                Loader {
                    objectName: "cover"
                    anchors.horizontalCenter: parent.horizontalCenter
                    sourceComponent: cover
                    onLoaded: item.side = Qt.binding(function() { return page.width * (page.tall ? 0.75 : 0.65) })
                }
                Loader { width: parent.width; sourceComponent: titleAndQueue }
                Loader { width: parent.width; sourceComponent: playerControls }
            }
        }
    }

    Component {
        id: landscapeLayout
        Row {
            Item {
                width: parent.width / 2
                height: parent.height
                Loader {
                    objectName: "cover"
                    anchors.centerIn: parent
                    sourceComponent: cover
                    onLoaded: item.side = Qt.binding(function() { return page.height * 0.6 })
                }
            }
            Item {
                width: parent.width / 2
                height: parent.height
                Column {
                    width: Math.min(parent.width - 48, 520)
                    anchors.centerIn: parent
                    spacing: Theme.spaceXxl
                    Loader {
                        width: parent.width
                        sourceComponent: titleAndQueue
                        onLoaded: item.lines = 3
                    }
                    Loader { width: parent.width; sourceComponent: playerControls }
                }
            }
        }
    }
}
