import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtMultimedia
import BreltaCore
import Brelta.Ui

// The floating mini video bar, 75 high, shown while a video is minimised (visible follows the
// manager). It shows the live picture of the manager's player. A tap reopens VideoPlayerScreen,
// which takes the same player over.
//   MiniVideoPlayer { anchors.left: ...; anchors.right: ...; anchors.bottom: miniAudio.top }
Item {
    id: bar
    readonly property var item: MediaPlayerManager.currentVideo
    readonly property bool active: item !== null && item !== undefined && MediaPlayerManager.isVideoMinimized
    readonly property var player: active ? MediaPlayerManager.videoController : null
    property var _attached: null
    property Item blurSource: null

    visible: active
    // The bar is 75 high; it keeps clear of the window's sides and of the element below it.
    readonly property real barHeight: 75
    readonly property real sideMargin: Theme.spaceM
    readonly property real gapBelow: 8
    implicitHeight: barHeight + gapBelow
    implicitWidth: 400

    onPlayerChanged: _attach()
    Component.onCompleted: _attach()
    Component.onDestruction: _detach()

    function _detach() {
        if (_attached && !_attached.isReleased)
            _attached.detachOutput(output)
        _attached = null
    }
    function _attach() {
        if (_attached === player)
            return
        _detach()
        if (player && !player.isReleased) {
            player.attachOutput(output)
            _attached = player
        }
    }

    // Reopens the video page (its player leaves this bar when the video is no longer minimised);
    // a tap while a page still moves waits for it. Resolves to the page, or null.
    function reopen() {
        return MediaActions.reopenVideo()
    }

    Rectangle {
        anchors.fill: glass
        anchors.margins: -4
        radius: 22
        color: "transparent"
        border.width: 4
        border.color: Theme.withAlpha(Theme.accent, 0.3)
    }
    LiquidGlassContainer {
        id: glass
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: bar.sideMargin
        anchors.rightMargin: bar.sideMargin
        height: bar.barHeight
        blur: 40
        borderRadius: 18
        tintOpacity: 0.9
        blurSource: bar.blurSource

        TapArea {
            objectName: "miniVideoOpen"
            name: qsTr("Abrir video: %1").arg(UiHelpers.safeString(bar.item ? bar.item.title : ""))
            ringRadius: Theme.radiusXl
            onTapped: bar.reopen()
        }
        RowLayout {
            anchors.fill: parent
            spacing: Theme.spaceM
            Rectangle {
                Layout.preferredWidth: bar.barHeight * 16 / 9
                Layout.preferredHeight: bar.barHeight
                radius: 18
                color: Theme.picture
                // Rounded like the bar: the picture is masked, not just clipped to its box.
                layer.enabled: true
                layer.effect: RoundedMask {}
                VideoOutput {
                    id: output
                    anchors.fill: parent
                    fillMode: VideoOutput.PreserveAspectCrop
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                spacing: Theme.spaceXxs
                Label {
                    Layout.fillWidth: true
                    text: bar.item ? UiHelpers.safeString(bar.item.title) : ""
                    textFormat: Text.PlainText
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontItem
                    font.bold: true
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Label {
                    text: AppTranslations.get("video", AppData.languageCode)
                    textFormat: Text.PlainText
                    color: Theme.accent
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                }
            }
            GlassIconButton {
                objectName: "playPauseButton"
                iconName: MediaPlayerManager.isVideoPlaying ? "pause" : "play_arrow"
                iconSize: 30
                onClicked: MediaPlayerManager.togglePlayVideo()
            }
            GlassIconButton {
                objectName: "closeButton"
                Layout.rightMargin: Theme.gapSmall
                iconName: "close"
                onClicked: MediaPlayerManager.stopVideo(false)
            }
        }
    }
}
