// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// A translucent glass panel: what lies behind it blurred, a #222222 tint, a faint sheen and a
// fine white border, clipped to its rounded corners.
//
//   LiquidGlassContainer {
//       blur: 80; borderRadius: Theme.radiusXxl; padding: Theme.spaceXl; tintOpacity: 0.85
//       blurSource: someItemBehind      // optional; inside a popup the window's content is used
//       roundBottom: false              // square bottom corners (sheets at the window's foot)
//       Column { ... }                  // the child
//   }
// Size: give it a width (or anchors); its height follows the child (implicitHeight) unless set.
// "tintOpacity" is the opacity of the tint (named so because Item.opacity fades the whole panel).
Item {
    id: root

    default property alias content: contentHolder.data
    property real blur: 40
    property real borderRadius: Theme.radiusXl
    property bool roundBottom: true
    property real padding: 0
    property real tintOpacity: 0.85
    // The item whose picture lies behind the panel. When null and the panel sits in a popup, the
    // window's content is blurred.
    property Item blurSource: null

    readonly property Item _source: blurSource ? blurSource : _autoSource()
    readonly property Item contentItem: contentHolder

    // Where the panel sits over the blur source. A binding on mapToItem would only follow the
    // panel's own x and y, not its ancestors' (a bar anchored to the bottom of a growing window, a
    // popup sliding in), and the blur would show the wrong part of the page.
    property point _origin: Qt.point(0, 0)
    property var _watched: []

    function _updateOrigin() {
        // An ancestor can still move while the panel is being destroyed.
        if (!root || !root._source)
            return
        const p = root.mapToItem(root._source, 0, 0)
        root._origin = Qt.point(p.x, p.y)
    }

    function _unwatch() {
        for (let i = 0; i < _watched.length; ++i) {
            try {
                _watched[i].xChanged.disconnect(_updateOrigin)
                _watched[i].yChanged.disconnect(_updateOrigin)
            } catch (e) {
                // The ancestor is already gone, and its connections with it.
            }
        }
        _watched = []
    }

    function _watchAncestors() {
        _unwatch()
        const list = []
        for (let p = root; p && p !== root._source; p = p.parent) {
            p.xChanged.connect(_updateOrigin)
            p.yChanged.connect(_updateOrigin)
            list.push(p)
        }
        _watched = list
        _updateOrigin()
    }

    on_SourceChanged: _watchAncestors()
    onParentChanged: _watchAncestors()
    Component.onCompleted: _watchAncestors()
    Component.onDestruction: _unwatch()

    implicitWidth: contentHolder.childrenRect.width + 2 * padding
    implicitHeight: contentHolder.childrenRect.height + 2 * padding

    function _autoSource(): Item {
        // Popups live in the window's overlay, outside its content item: blurring the content
        // item is then free of recursion.
        var p = root.parent
        while (p) {
            if (p.toString().indexOf("QQuickOverlay") === 0 || p.toString().indexOf("QQuickPopupItem") === 0)
                return root.Window.window ? root.Window.window.contentItem : null
            p = p.parent
        }
        return null
    }

    // The rounded shape; its bottom reaches below the panel when only the top is rounded.
    Item {
        id: shape
        anchors.fill: parent
        clip: !root.roundBottom

        Item {
            id: glass
            width: parent.width
            height: parent.height + (root.roundBottom ? 0 : root.borderRadius)

            // The blur exists only while there is something to blur: a panel without a source
            // (the bottom bar before the window's first frame) costs no effect passes at all.
            // Loaded by its file so that its effects module loads with it, not at start-up.
            Loader {
                anchors.fill: parent
                active: root._source !== null
                source: "GlassBlur.qml"
                onLoaded: {
                    item.source = Qt.binding(function() { return root._source })
                    item.origin = Qt.binding(function() { return root._origin })
                    item.radius = Qt.binding(function() { return root.borderRadius })
                    item.blur = Qt.binding(function() { return root.blur })
                }
            }
            Rectangle {
                anchors.fill: parent
                radius: root.borderRadius
                color: Theme.withAlpha(Theme.panel, root.tintOpacity)
            }
            // The sheen: a faint light-to-dark fall from top to bottom, drawn by the rectangle
            // itself (no extra layer per panel).
            Rectangle {
                anchors.fill: parent
                radius: root.borderRadius
                gradient: Gradient {
                    GradientStop { position: 0.0; color: Theme.white05 }
                    GradientStop { position: 0.5; color: "transparent" }
                    GradientStop { position: 1.0; color: Theme.black05 }
                }
            }
            Rectangle {
                anchors.fill: parent
                radius: root.borderRadius
                color: "transparent"
                border.width: 0.5
                border.color: Theme.white10
                antialiasing: true
            }
        }
    }

    Item {
        id: contentHolder
        anchors.fill: parent
        anchors.margins: root.padding
    }
}
