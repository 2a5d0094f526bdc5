// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtTest
import Brelta.Ui

// The shader effects on a real OpenGL window: the glass blurs what lies behind and keeps its
// rounded corners clear, the mask rounds a layer's corners, the glow reaches past its rectangle.
Item {
    id: root
    width: 400
    height: 560

    Rectangle { anchors.fill: parent; color: "black" }

    // Sharp white and black halves: blurred, the edge between them turns grey.
    Item {
        id: halves
        width: 200
        height: 100
        Rectangle { width: 100; height: 100; color: "white" }
        Rectangle { x: 100; width: 100; height: 100; color: "black" }
    }
    Rectangle { id: under; y: 150; width: 200; height: 100; color: "red" }
    GlassBlur {
        id: glass
        y: 150
        width: 200
        height: 100
        source: halves
        origin: Qt.point(0, 0)
        radius: 20
        blur: 40
    }

    // A sharp white line on black, and the app bar's glass over it: the line must come out as one
    // soft band (a one-pass blur of the small copy showed it as separate, offset copies). As wide
    // as one texel of the small copy (the app bar's takes every eleventh pixel).
    Rectangle {
        id: lineSource
        y: 400
        width: 300
        height: 60
        color: "black"
        Rectangle { x: 144; width: 12; height: parent.height; color: "white" }
    }
    GlassBlur {
        id: lineGlass
        y: 480
        width: 300
        height: 60
        source: lineSource
        origin: Qt.point(0, 0)
        radius: 0
        blur: 64
    }

    Rectangle {
        id: masked
        x: 250
        width: 100
        height: 100
        radius: 30
        color: "transparent"
        layer.enabled: true
        layer.effect: RoundedMask {}
        Rectangle { anchors.fill: parent; color: "white" }
    }

    SoftGlow {
        id: glow
        x: 250
        y: 250
        width: 100
        height: 60
        glow: 12
        spread: 0
        cornerRadius: 8
        color: "#ff0000"
    }

    // A picture 200 x 100, red on the left half and blue on the right; and a green square.
    readonly property string halves: String(Qt.resolvedUrl("halves.png")).replace("file://", "")
    readonly property string green: String(Qt.resolvedUrl("green.png")).replace("file://", "")
    SmartImage {
        id: covered
        y: 290
        width: 100
        height: 100
        borderRadius: 30
        fit: "cover"
        address: root.halves
    }
    SmartImage {
        id: contained
        x: 120
        y: 290
        width: 100
        height: 100
        borderRadius: 10
        fit: "contain"
        address: root.halves
    }

    TestCase {
        name: "Effects"
        when: windowShown

        function red(image, x, y) { return image.pixel(x, y).r }

        function test_glass_blurs_and_keeps_its_corners_clear() {
            waitForRendering(glass)
            const image = grabImage(root)
            const edge = image.pixel(100, 200)
            verify(edge.r > 0.15 && edge.r < 0.85, "the edge is blurred to grey: " + edge.r)
            verify(image.pixel(20, 200).r > 0.8, "well inside the white half stays light")
            verify(image.pixel(180, 200).r < 0.2, "well inside the black half stays dark")
            // The rounded corner lets the red below show through.
            const corner = image.pixel(1, 151)
            verify(corner.r > 0.9 && corner.g < 0.1, "the corner is clear: " + corner)
        }

        function test_glass_turns_a_line_into_one_soft_band() {
            waitForRendering(lineGlass)
            const image = grabImage(root)
            const row = []
            for (let x = 0; x < 300; ++x)
                row.push(image.pixel(x, 510).r)
            let peak = 0
            for (let x = 1; x < 300; ++x) {
                if (row[x] > row[peak])
                    peak = x
            }
            const profile = row.map(function(v) { return v.toFixed(2) }).join(" ")
            verify(Math.abs(peak - 150) <= 8, "the band is where the line is: " + peak + "\n" + profile)
            verify(row[peak] < 0.8 && row[peak] > 0.05, "the line is softened: " + row[peak] + "\n" + profile)
            // Falling away from its middle on both sides: one band, no second copy beside it.
            for (let x = peak; x < 299; ++x)
                verify(row[x + 1] <= row[x] + 0.02, "one band (right of the middle, at " + x + ")\n" + profile)
            for (let x = peak; x > 0; --x)
                verify(row[x - 1] <= row[x] + 0.02, "one band (left of the middle, at " + x + ")\n" + profile)
            const lit = row.filter(function(v) { return v > row[peak] * 0.1 }).length
            verify(lit >= 30, "a wide band, " + lit + " px\n" + profile)
        }

        function test_mask_rounds_the_corners() {
            waitForRendering(masked)
            const image = grabImage(root)
            verify(image.pixel(251, 1).r < 0.1, "the corner is cut away")
            verify(image.pixel(300, 50).r > 0.9, "the middle is kept")
            verify(image.pixel(300, 1).r > 0.9, "the straight edge is kept")
        }

        function test_rounded_picture_is_cropped_to_fill() {
            tryCompare(covered, "look", "file", 5000)
            waitForRendering(covered)
            const image = grabImage(root)
            // Cropped to its middle: the red half fills the left, the blue half the right.
            const left = image.pixel(10, 340)
            const right = image.pixel(90, 340)
            verify(left.r > 0.9 && left.b < 0.1, "red on the left: " + left)
            verify(right.b > 0.9 && right.r < 0.1, "blue on the right: " + right)
            const corner = image.pixel(1, 291)
            verify(corner.r < 0.1 && corner.b < 0.1, "the corner is cut away: " + corner)
        }

        // A tile shown again with another item: the rounded picture follows its new address.
        function test_rounded_picture_takes_a_new_address() {
            contained.address = root.green
            tryCompare(contained, "look", "file", 5000)
            tryVerify(function() {
                const middle = grabImage(root).pixel(170, 340)
                return middle.g > 0.9 && middle.r < 0.1
            }, 5000, "the new picture is drawn")
            contained.address = root.halves
            tryVerify(function() { return grabImage(root).pixel(140, 340).r > 0.9 }, 5000,
                      "and the first one again")
        }

        function test_rounded_picture_fits_inside() {
            tryCompare(contained, "look", "file", 5000)
            waitForRendering(contained)
            const image = grabImage(root)
            // Half as tall as the item, in its middle: nothing above it, both halves inside.
            const above = image.pixel(170, 300)
            verify(above.r < 0.1 && above.b < 0.1, "nothing above the picture: " + above)
            verify(image.pixel(140, 340).r > 0.9, "red on the left")
            verify(image.pixel(200, 340).b > 0.9, "blue on the right")
        }

        function test_glow_reaches_past_its_rectangle() {
            waitForRendering(glow)
            const image = grabImage(root)
            verify(red(image, 300, 280) > 0.9, "inside, full colour")
            const near = red(image, 246, 280)
            verify(near > 0.2 && near < 0.95, "just outside, fading: " + near)
            verify(red(image, 236, 280) < 0.05, "beyond the glow, nothing")
        }
    }
}
