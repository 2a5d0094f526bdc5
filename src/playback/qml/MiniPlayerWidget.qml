import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import BreltaCore
import Brelta.Ui

// The mini audio bar, 75 high, shown while audio is loaded (visible follows the manager).
// The main screen places it above the bottom bar:
//   MiniPlayerWidget { anchors.left: ...; anchors.right: ...; anchors.bottom: bottomBar.top }
// A tap opens FullScreenAudioPlayer on the root stack.
Item {
    id: bar
    readonly property var item: MediaPlayerManager.currentAudio
    readonly property bool active: item !== null && item !== undefined
    property Item blurSource: null

    visible: active
    // The bar is 75 high; it keeps clear of the window's sides and of the element below it.
    readonly property real barHeight: 75
    readonly property real sideMargin: Theme.spaceM
    readonly property real gapBelow: 8
    implicitHeight: barHeight + gapBelow
    implicitWidth: 400

    function openPlayer() { return AppNavigator.pushRoot(MediaActions.audioPage, {}) }

    // The accent glow.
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
            objectName: "miniAudioOpen"
            name: qsTr("Abrir reproductor: %1").arg(UiHelpers.safeString(bar.item ? bar.item.title : ""))
            ringRadius: Theme.radiusXl
            onTapped: bar.openPlayer()
        }
        RowLayout {
            anchors.fill: parent
            spacing: Theme.spaceM
            SmartImage {
                Layout.preferredWidth: bar.barHeight
                Layout.preferredHeight: bar.barHeight
                address: bar.active ? Platform.imageUrl(bar.item) : ""
                fit: "cover"
                borderRadius: 18
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                spacing: Theme.spaceXxs
                Label {
                    Layout.fillWidth: true
                    text: bar.active ? UiHelpers.safeString(bar.item.title) : ""
                    textFormat: Text.PlainText
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontItem
                    font.weight: Font.Medium
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Label {
                    objectName: "miniAudioState"
                    // What the audio really does: playing, paused, stopped or at the queue's end.
                    text: {
                        const state = MediaPlayerManager.audioState
                        if (state === "paused")
                            return qsTr("En pausa")
                        if (state === "stopped")
                            return qsTr("Detenido")
                        if (state === "ended")
                            return qsTr("Terminado")
                        return AppTranslations.get("now_playing", AppData.languageCode)
                    }
                    textFormat: Text.PlainText
                    color: Theme.accent
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                }
            }
            GlassIconButton {
                objectName: "playPauseButton"
                iconName: MediaPlayerManager.isAudioPlaying ? "pause" : "play_arrow"
                iconSize: 30
                onClicked: MediaPlayerManager.togglePlayAudio()
            }
            GlassIconButton {
                objectName: "closeButton"
                Layout.rightMargin: Theme.gapSmall
                iconName: "close"
                onClicked: MediaPlayerManager.stopAudio()
            }
        }
    }
}
