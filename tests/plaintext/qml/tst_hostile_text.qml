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

// Titles, names and subtitle cues from the sample server carry HTML (its "htmltext" switch): an
// image from the server's beacon. Wherever the program shows them they read as written, and no
// request reaches the beacon. Every text item holding such a text is checked: its format, and
// that it is laid out as the literal text would be (a rendered image has another width).
Item {
    id: root
    width: 800
    height: 1000

    Component { id: homeComp; HomeTab { width: 600; height: 1000 } }
    Component { id: audioListComp; AudioCategoryListScreen { width: 800; height: 1000 } }
    Component { id: folderComp; FolderDetailScreen { width: 800; height: 1000 } }
    Component { id: controlsComp; VideoControls { width: 640; height: 360 } }
    Component { id: buttonComp; GlassIconButton { x: 300; y: 300; icon: "info" } }
    // The literal text, for comparison.
    Component { id: plainComp; Text { textFormat: Text.PlainText } }
    Component { id: styledComp; Text { textFormat: Text.StyledText } }
    // An image only rich text loads: when its request has arrived, an earlier text's would have.
    Component { id: richComp; Text { textFormat: Text.RichText } }

    BreltaTestCase {
        id: t
        name: "HostileText"
        when: windowShown

        property string prefix: ""

        // Every item of the tree under item that shows a text containing the beacon's image.
        function hostileTexts(item, out) {
            out = out || []
            if (!item)
                return out
            if (item.textFormat !== undefined && typeof item.text === "string" && item.text.indexOf(t.prefix) >= 0)
                out.push(item)
            const kids = item.children || []
            for (let i = 0; i < kids.length; ++i)
                hostileTexts(kids[i], out)
            return out
        }

        function verifyLiteral(item, what) {
            compare(item.textFormat, Text.PlainText, what + ": " + item.text)
            const plain = createTemporaryObject(plainComp, root, { text: item.text, font: item.font })
            fuzzyCompare(item.implicitWidth, plain.implicitWidth, 0.5, what + " laid out as the literal text")
        }

        function verifyShownAsText(screen, atLeast, what) {
            const items = hostileTexts(screen)
            verify(items.length >= atLeast, what + ": " + items.length + " hostile texts found")
            for (let i = 0; i < items.length; ++i)
                verifyLiteral(items[i], what)
        }

        // No request reached the beacon, once one that started later has arrived.
        function verifyNoBeacon() {
            const path = "/assets/m/502016501/univ/art/502016501_univ_lsr_md.jpg?after=" + Math.floor(Math.random() * 1e9)
            createTemporaryObject(richComp, root, { text: '<img src="' + serverUrl + path + '">' })
            tryVerify(function() { return devServer.requestCount(path) > 0 }, 10000, "the later image's request")
            compare(devServer.beaconHits(), 0, "requests for the beacon")
        }

        function initTestCase() {
            // Before anything is fetched: the catalogue client keeps what it got.
            devServer.setHtmlText("*")
            prefix = '<img src="' + devServer.beaconUrl() + '">'
            OfflineManager.initialize()
            tryVerify(function() { return OfflineManager.initialized === true && PlaylistManager.loaded === true }, 15000)
        }

        function init() {
            devServer.clearLog()
        }
        function cleanup() {
            UiHelpers.clearSnackBars()
        }

        // The hero's title, the Home cards and lists.
        function test_home() {
            const home = createTemporaryObject(homeComp, root)
            tryVerify(function() { return home.videos !== null && home.videos.length > 0 }, 15000)
            compare(home.layoutName, "online")
            tryVerify(function() { return hostileTexts(home).length > 0 }, 10000)
            verifyShownAsText(home, 1, "Home")
            verifyNoBeacon()
        }

        // The Audio tab's category cards.
        function test_categoryCards() {
            const screen = createTemporaryObject(audioListComp, root)
            tryVerify(function() { return hostileTexts(screen).length >= 3 }, 15000, "category cards")
            verifyShownAsText(screen, 3, "category cards")
            verifyNoBeacon()
        }

        // A category page's title and its audio tiles, its name as the catalogue gave it.
        function test_categoryPage() {
            const answer = settle(OfflineManager.fetchDataUnified("AudioOriginalSongs"))
            const name = answer.category.name
            verify(name.indexOf(t.prefix) === 0, name)
            const page = createTemporaryObject(folderComp, root,
                                               { categoryKey: "AudioOriginalSongs", name: name, isAudio: true })
            tryVerify(function() { return page.isMediaList && hostileTexts(page).length >= 3 }, 15000, "title and tiles")
            verifyShownAsText(page, 3, "category page")
            verifyNoBeacon()
        }

        // The icon buttons' tool tip (made while hovered) shows its text as it is.
        function test_toolTip() {
            const button = createTemporaryObject(buttonComp, root, { tooltip: t.prefix + "Info" })
            // The button's Loader, the one child with an "item".
            function loaded() {
                for (let i = 0; i < button.children.length; ++i)
                    if (button.children[i].item !== undefined)
                        return button.children[i].item
                return null
            }
            mouseMove(button, 10, 10)
            tryVerify(function() { return loaded() !== null && loaded().visible }, 5000, "the tool tip shown")
            const tip = loaded()
            compare(tip.text, t.prefix + "Info")
            verifyLiteral(tip.contentItem, "tool tip")
            mouseMove(root, 5, 5)
            tryVerify(function() { return loaded() === null }, 5000, "the tool tip gone with the pointer")
            verifyNoBeacon()
        }

        // A cue's "&lt;img ...&gt;" shows as that text; the cue's own <b> stays bold.
        function test_subtitleCue() {
            AppData.subtitlesEnabled = true
            const player = MediaPlayerManager.createVideoController(serverUrl + "/media/sample-360p.mp4")
            verify(settle(player.initialize()) === true, "the player loaded")
            const controls = createTemporaryObject(controlsComp, root,
                                                   { player: player, subtitlesSource: serverUrl + "/media/sample.vtt" })
            const label = findChild(controls, "subtitleText")
            // The cue runs from 0.5 s to 3.5 s of this 4-second video: paused as soon as it shows.
            player.play()
            tryVerify(function() { return label.text !== "" }, 10000, "the cue on screen")
            player.pause()
            const escaped = '&lt;img src="' + devServer.beaconUrl() + '"&gt; <b>Brelta sample subtitle</b>'
            compare(label.text, escaped)
            compare(label.textFormat, Text.StyledText)
            compare(label.Accessible.name, '<img src="' + devServer.beaconUrl() + '"> Brelta sample subtitle')
            const styled = createTemporaryObject(styledComp, root, { text: escaped, font: label.font })
            fuzzyCompare(label.implicitWidth, styled.implicitWidth, 0.5, "laid out as the escaped cue")
            verifyNoBeacon()
            player.release()
        }
    }
}
