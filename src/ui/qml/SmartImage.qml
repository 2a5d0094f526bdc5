// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import BreltaCore

// Shows a network address or a local file, filling the space it is given.
//   SmartImage { address: url; fit: "cover"; borderRadius: Theme.radiusM; width: 160; height: 90 }
// address: "" -> placeholder; "http..." -> network image (disk-cached); else a local file path,
//          tested for existence each time the element is built (missing -> placeholder).
// fit: "cover" (crop to fill) or "contain" (fit inside).
// look (read-only, for tests): "placeholder", "loading", "network", "offline", "file", "broken".
Item {
    id: root

    property string address: ""
    property string fit: "cover"
    property real borderRadius: 0

    readonly property bool isNetwork: address.indexOf("http") === 0
    property bool _fileExists: false
    readonly property string look: {
        if (address === "")
            return "placeholder"
        if (isNetwork) {
            if (picture.status === Image.Error)
                return "offline"
            return picture.status === Image.Ready ? "network" : "loading"
        }
        if (!_fileExists)
            return "placeholder"
        if (picture.status === Image.Error)
            return "broken"
        return "file"
    }

    clip: borderRadius <= 0
    implicitWidth: 100
    implicitHeight: 100

    onAddressChanged: _check()
    Component.onCompleted: {
        _check()
        _settleLater()
    }

    // The size the picture is decoded at, taken once the element's size has settled: a layout
    // gives its size a moment after it is made, and a picture asked for at the first size would
    // be asked for again at once (the first request cancelled, the decoding done twice).
    property size _decodeSize: Qt.size(0, 0)
    onWidthChanged: _settleLater()
    onHeightChanged: _settleLater()
    // A timer of its own rather than Qt.callLater: it goes with the element, so a call can never
    // reach an element already destroyed (a language change rebuilds the pages).
    Timer {
        id: settle
        interval: 0
        onTriggered: root._settle()
    }
    function _settleLater() {
        settle.restart()
    }
    function _settle() {
        _decodeSize = Qt.size(Math.max(1, width) * Screen.devicePixelRatio,
                              Math.max(1, height) * Screen.devicePixelRatio)
    }
    readonly property bool _sized: _decodeSize.width > 0

    // Set once a load has taken longer than slowLoadMs; the spinner shows from then on.
    property int slowLoadMs: 300
    property bool _slow: false
    onLookChanged: if (look !== "loading") _slow = false
    Timer {
        interval: root.slowLoadMs
        running: root.look === "loading" && !root._slow
        onTriggered: root._slow = true
    }

    function _check() {
        _fileExists = address !== "" && !isNetwork && Platform.fileExists(address)
    }

    // Shown until the picture is there; its own radius rounds it.
    Rectangle {
        anchors.fill: parent
        radius: root.borderRadius
        color: Theme.panel
        visible: root.look !== "network" && root.look !== "file"

        MaterialIcon {
            anchors.centerIn: parent
            size: Math.max(16, Math.min(48, Math.min(parent.width, parent.height) * 0.4))
            name: root.look === "offline" ? "cloud_off"
                : root.look === "broken" ? "broken_image" : "image"
            color: root.look === "placeholder" ? Theme.white10 : Theme.white25
            visible: root.look !== "loading"
        }
        // Only for a slow load: most artwork comes from the disk cache at once, and a spinner
        // flashing over every tile for a moment is noise (and a grid would keep one idle
        // spinner per tile).
        Loader {
            objectName: "spinnerSlot"
            anchors.centerIn: parent
            // The loader gives the spinner its size.
            width: Math.min(28, root.width * 0.5)
            height: width
            active: root.look === "loading" && root._slow
            sourceComponent: BusyIndicator {
                Material.accent: Theme.accent
            }
        }
    }

    Image {
        id: picture
        anchors.fill: parent
        asynchronous: true
        cache: true
        smooth: true
        fillMode: root.fit === "contain" ? Image.PreserveAspectFit : Image.PreserveAspectCrop
        // Decoded at the size it is shown in device pixels: artwork is mostly larger than its
        // tile, and every decoded picture stays in memory while its tile exists.
        sourceSize.width: root._decodeSize.width
        sourceSize.height: root._decodeSize.height
        source: root.address === "" || !root._sized ? ""
              : root.isNetwork ? root.address
              : root._fileExists ? Platform.localFileUrl(root.address) : ""
        // With rounded corners the shader below draws it.
        visible: status === Image.Ready && root.borderRadius <= 0
    }

    // Rounded corners straight from the picture's texture: an offscreen layer per picture cost a
    // render pass for every tile on screen.
    ShaderEffect {
        anchors.fill: parent
        visible: picture.status === Image.Ready && root.borderRadius > 0
        readonly property Image source: picture
        readonly property size area: Qt.size(width, height)
        readonly property size pictureSize: Qt.size(picture.implicitWidth, picture.implicitHeight)
        readonly property real radius: root.borderRadius
        readonly property real cover: root.fit === "contain" ? 0 : 1
        // Absolute: a relative address would be read from the file that uses this item.
        fragmentShader: "qrc:/Brelta/Ui/shaders/roundedimage.frag.qsb"
    }
}
