// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtTest
import Brelta.Ui

// The mini players' frame: the bar opens the player, the two icon buttons play/pause and close,
// each by pointer and keys, and screen readers read them by name.
Item {
    id: root
    width: 800
    height: 300

    Button {
        id: before
        x: 10
        y: 10
        text: "Antes"
    }
    MiniPlayerFrame {
        id: frame
        x: 0
        y: 100
        width: 700
        openName: "Abrir reproductor: Puerto dorado"
        openObjectName: "miniOpen"
        title: "Puerto dorado"
        detail: "En pausa"
        detailObjectName: "miniDetail"
        property var heard: []
        onOpenRequested: heard.push("open")
        onPlayPauseRequested: heard.push("playPause")
        onCloseRequested: heard.push("close")
        Rectangle {
            id: picture
            anchors.fill: parent
            color: "red"
        }
    }

    TestCase {
        id: tc
        name: "MiniPlayerFrame"
        when: windowShown

        function init() {
            frame.heard = []
            frame.playing = false
            frame.pictureWidth = Qt.binding(function() { return frame.barHeight })
            before.forceActiveFocus(Qt.TabFocusReason)
        }

        function control(name) {
            const found = findChild(frame, name)
            verify(found, name)
            return found
        }

        // The bar keeps clear of the sides and of what is below; the picture takes its slot.
        function test_geometry_data() {
            return [{ tag: "square picture", pictureWidth: 75 },
                    { tag: "wide picture", pictureWidth: 75 * 16 / 9 }]
        }
        function test_geometry(d) {
            frame.pictureWidth = d.pictureWidth
            compare(frame.implicitHeight, 75 + 8)
            const bar = control("miniPlayerBar")
            compare(bar.height, 75)
            compare(bar.x, Theme.spaceM)
            compare(bar.width, frame.width - 2 * Theme.spaceM)
            waitForRendering(frame)
            compare(picture.width, d.pictureWidth)
            compare(picture.height, 75)
            const at = picture.mapToItem(bar, 0, 0)
            compare(at.x, 0)
        }

        // What each control is called, its role, and which signal it sends on a click.
        function test_controls_data() {
            return [
                { tag: "bar", name: "miniOpen", role: Accessible.Button, reads: "Abrir reproductor: Puerto dorado", heard: "open" },
                { tag: "play", name: "playPauseButton", role: Accessible.Button, reads: "Reproducir", heard: "playPause" },
                { tag: "pause", name: "playPauseButton", playing: true, role: Accessible.Button, reads: "Pausar", heard: "playPause" },
                { tag: "close", name: "closeButton", role: Accessible.Button, reads: "Cerrar", heard: "close" },
            ]
        }
        function test_controls(d) {
            frame.playing = d.playing === true
            const c = control(d.name)
            compare(c.Accessible.role, d.role)
            compare(c.Accessible.name, d.reads)
            mouseClick(c)
            compare(frame.heard, [d.heard])
        }

        // The icon buttons say in a tooltip what they do, hovered or focused.
        function test_iconButtonsShowATip_data() {
            return [{ tag: "play", name: "playPauseButton", tip: "Reproducir" },
                    { tag: "close", name: "closeButton", tip: "Cerrar" }]
        }
        function test_iconButtonsShowATip(d) {
            const c = control(d.name)
            c.forceActiveFocus(Qt.TabFocusReason)
            const loader = findChild(c, "tipLoader")
            tryVerify(function() { return loader.item !== null && loader.item.visible })
            compare(loader.item.text, d.tip)
        }

        // Tab walks bar, play and close; each of these keys presses the focused one.
        function test_keys_data() {
            const rows = []
            const keys = [{ name: "Return", key: Qt.Key_Return, modifiers: Qt.NoModifier },
                          { name: "keypad Enter", key: Qt.Key_Enter, modifiers: Qt.KeypadModifier },
                          { name: "Space", key: Qt.Key_Space, modifiers: Qt.NoModifier }]
            const stops = [{ tabs: 1, heard: "open" }, { tabs: 2, heard: "playPause" }, { tabs: 3, heard: "close" }]
            for (const k of keys)
                for (const s of stops)
                    rows.push({ tag: k.name + " on " + s.heard, key: k.key, modifiers: k.modifiers, tabs: s.tabs, heard: s.heard })
            return rows
        }
        function test_keys(d) {
            for (let i = 0; i < d.tabs; ++i)
                keyClick(Qt.Key_Tab)
            keyClick(d.key, d.modifiers)
            compare(frame.heard, [d.heard])
        }

        // Title and state are plain text; the title keeps one line and elides.
        function test_texts_data() {
            return [{ tag: "short", title: "Puerto dorado", detail: "En pausa", elided: false },
                    { tag: "markup", title: "<b>Valle</b>", detail: "<i>Detenido</i>", elided: false },
                    { tag: "long", title: "Un título muy largo ".repeat(20), detail: "Terminado", elided: true }]
        }
        function test_texts(d) {
            frame.title = d.title
            frame.detail = d.detail
            const t = control("miniTitle")
            compare(t.text, d.title)
            compare(t.textFormat, Text.PlainText)
            compare(t.truncated, d.elided)
            compare(control("miniDetail").text, d.detail)
            compare(control("miniDetail").textFormat, Text.PlainText)
            frame.title = "Puerto dorado"
            frame.detail = "En pausa"
        }
    }
}
