// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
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
    // Named for screen readers: the page says what it is as the focus enters it.
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Reproductor de audio")

    property real _dragOffset: 0
    property bool _isDragging: false
    // How far the page has been dragged down towards the mini player (0 when not held).
    readonly property real dragOffset: _dragOffset
    readonly property var item: MediaPlayerManager.currentAudio
    readonly property bool hasItem: item !== null && item !== undefined
    readonly property bool landscape: UiHelpers.isLandscapeOrTablet(width, height)
    readonly property bool tall: height >= 700
    readonly property string queueName: MediaPlayerManager.playlistName === null
                                        || MediaPlayerManager.playlistName === undefined
                                        ? "VA Raded" : String(MediaPlayerManager.playlistName)
    readonly property bool favoriteFilled: hasItem && MediaActions.isInAnyPlaylist(item, PlaylistManager.playlists)
    readonly property int positionSec: Math.floor(MediaPlayerManager.audioPosition / 1000)
    readonly property int durationSec: Math.floor(MediaPlayerManager.audioDuration / 1000)
    signal routeEnded()

    function _handleFavoriteAction(context: Item, it: var): void { MediaActions.handleFavoriteAction(context, it) }
    function close(): void { AppNavigator.popRoot(page) }

    function _handleVerticalDragUpdate(dy: real): void {
        _isDragging = true
        _dragOffset = Math.max(0, _dragOffset + dy)
    }
    function _handleVerticalDragEnd(): void {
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
    Keys.onPressed: function(event) {
        var result = PlaybackKeys.audioKey(event.key, event.modifiers)
        if (result !== PlaybackKeys.untouched)
            event.accepted = result === PlaybackKeys.taken
    }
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
            title: MediaPlayerManager.audioState === "paused" ? qsTr("EN PAUSA")
                 : MediaPlayerManager.audioState === "stopped" ? qsTr("DETENIDO")
                 : MediaPlayerManager.audioState === "ended" ? qsTr("TERMINADO")
                 : qsTr("REPRODUCIENDO")
            leading: GlassIconButton {
                objectName: "closeButton"
                iconName: "keyboard_arrow_down"
                iconSize: 30
                onClicked: page.close()
            }
        }

        Loader {
            id: layout
            anchors.top: appBar.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            active: page.hasItem
            sourceComponent: page.landscape ? landscapeLayout : portraitLayout
        }
        // The layout is built from a component, out of reach of the page's ids: what it shows is
        // set on it from here, and its favourite button is heard here.
        Binding { target: layout.item; property: "page"; value: page; when: layout.item !== null }
        Binding { target: layout.item; property: "item"; value: page.item; when: layout.item !== null }
        Binding { target: layout.item; property: "tall"; value: page.tall; when: layout.item !== null }
        Binding {
            target: layout.item
            property: "queueName"
            value: page.queueName
            when: layout.item !== null
        }
        Binding {
            target: layout.item
            property: "favoriteFilled"
            value: page.favoriteFilled
            when: layout.item !== null
        }
        Binding {
            target: layout.item
            property: "positionSec"
            value: page.positionSec
            when: layout.item !== null
        }
        Binding {
            target: layout.item
            property: "durationSec"
            value: page.durationSec
            when: layout.item !== null
        }
        Connections {
            target: layout.item
            ignoreUnknownSignals: true
            function onFavoriteRequested() { page._handleFavoriteAction(page, page.item) }
        }
    }

    // A layout of the page: what it shows is set on it by the page; it asks there for the
    // favourite action.
    component AudioLayout: Item {
        property Item page: null
        property var item: null
        property bool tall: false
        property string queueName: ""
        property bool favoriteFilled: false
        property int positionSec: 0
        property int durationSec: 0
        signal favoriteRequested()
    }

    // The pieces of both layouts, given what they show by their layout.
    component Cover: Rectangle {
        id: coverBox
        // The picture's address.
        property string address: ""
        property real side: 200
        width: side
        height: side
        radius: Theme.radiusXl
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
            address: coverBox.address
            fit: "cover"
            borderRadius: Theme.radiusXl
        }
    }

    component TitleAndQueue: Column {
        id: titleBox
        property var item: null
        property bool big: false
        property string queueName: ""
        property int lines: 2
        spacing: Theme.gapSmall
        Label {
            width: parent.width
            text: UiHelpers.safeString(titleBox.item ? titleBox.item.title : "")
            textFormat: Text.PlainText
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: titleBox.big ? 22 : 18
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: titleBox.lines
            elide: Text.ElideRight
        }
        Label {
            objectName: "queueName"
            width: parent.width
            text: titleBox.queueName
            textFormat: Text.PlainText
            color: Theme.secondaryText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }
    }

    component PlayerControls: Column {
        id: controlsBox
        property int positionSec: 0
        property int durationSec: 0
        property bool favoriteFilled: false
        signal favoriteRequested()
        spacing: Theme.spaceXs
        TimeSlider {
            id: seek
            objectName: "seekBar"
            width: parent.width
            Accessible.name: qsTr("Posición del audio")
            positionMs: controlsBox.positionSec * 1000
            durationMs: controlsBox.durationSec * 1000
            track: Theme.white12
            knob: Theme.text
            onSeekRequested: (ms) => MediaPlayerManager.seekAudio(ms)
        }
        Item {
            width: parent.width
            height: 20
            Label {
                x: 8
                text: MediaActions.formatDuration(controlsBox.positionSec)
                textFormat: Text.PlainText
                color: Theme.secondaryText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
            }
            Label {
                anchors.right: parent.right
                anchors.rightMargin: Theme.spaceS
                text: MediaActions.formatDuration(controlsBox.durationSec)
                textFormat: Text.PlainText
                color: Theme.secondaryText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gapLarge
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
                iconName: controlsBox.favoriteFilled ? "favorite" : "favorite_border"
                iconColor: Theme.accent
                toggle: true
                on: controlsBox.favoriteFilled
                accessibleName: qsTr("Favorito")
                onClicked: controlsBox.favoriteRequested()
            }
        }
        VolumeControl {
            anchors.horizontalCenter: parent.horizontalCenter
            sliderWidth: Math.min(220, parent.width - 80)
            iconSize: 22
            accent: Theme.text
        }
    }

    Component {
        id: portraitLayout
        AudioLayout {
            id: tallLayout
            Flickable {
                id: flick
                anchors.fill: parent
                contentHeight: Math.max(height, col.implicitHeight + 48)
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                Column {
                    id: col
                    width: Math.min(flick.width - 48, 560)
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: Math.max(24, (flick.height - implicitHeight) / 2)
                    spacing: Theme.spaceXxl
                    Cover {
                        objectName: "cover"
                        anchors.horizontalCenter: parent.horizontalCenter
                        address: Platform.imageUrl(tallLayout.item)
                        side: tallLayout.page ? tallLayout.page.width * (tallLayout.tall ? 0.75 : 0.65) : 200
                    }
                    TitleAndQueue {
                        width: parent.width
                        item: tallLayout.item
                        big: tallLayout.tall
                        queueName: tallLayout.queueName
                    }
                    PlayerControls {
                        width: parent.width
                        positionSec: tallLayout.positionSec
                        durationSec: tallLayout.durationSec
                        favoriteFilled: tallLayout.favoriteFilled
                        onFavoriteRequested: tallLayout.favoriteRequested()
                    }
                }
            }
        }
    }

    Component {
        id: landscapeLayout
        AudioLayout {
            id: wideLayout
            Row {
                id: wide
                anchors.fill: parent
                Item {
                    width: parent.width / 2
                    height: parent.height
                    Cover {
                        objectName: "cover"
                        anchors.centerIn: parent
                        address: Platform.imageUrl(wideLayout.item)
                        side: wideLayout.page ? wideLayout.page.height * 0.6 : 200
                    }
                }
                Item {
                    width: parent.width / 2
                    height: parent.height
                    Column {
                        width: Math.min(parent.width - 48, 520)
                        anchors.centerIn: parent
                        spacing: Theme.spaceXxl
                        TitleAndQueue {
                            width: parent.width
                            item: wideLayout.item
                            big: true
                            queueName: wideLayout.queueName
                            lines: 3
                        }
                        PlayerControls {
                            width: parent.width
                            positionSec: wideLayout.positionSec
                            durationSec: wideLayout.durationSec
                            favoriteFilled: wideLayout.favoriteFilled
                            onFavoriteRequested: wideLayout.favoriteRequested()
                        }
                    }
                }
            }
        }
    }
}
