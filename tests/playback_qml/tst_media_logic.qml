// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtTest
import Brelta
import Brelta.Ui
import Brelta.Playback
import Brelta.Settings
import Brelta.Browse
import Brelta.Collection

// Rules of the tiles, menus and player pages that need no service.
TestCase {
    name: "MediaLogic"

    function test_formatDuration_data() {
        return [
            { tag: "zero", d: 0, t: "0:00" },
            { tag: "65 s", d: 65, t: "1:05" },
            { tag: "3725 s, no hours", d: 3725, t: "62:05" },
            { tag: "fraction cut", d: 59.9, t: "0:59" },
            { tag: "negative", d: -3, t: "0:00" },
            { tag: "not a number", d: "x", t: "0:00" },
        ]
    }
    function test_formatDuration(data) {
        compare(MediaActions.formatDuration(data.d), data.t)
    }

    function test_infoValues_data() {
        return [
            { tag: "all missing", item: {}, v: true,
              e: { title: "", duration: "N/A", type: "Video", description: "Sin descripción" } },
            { tag: "empty description stays empty", item: { title: "T", description: "", durationFormatted: "1:00" }, v: false,
              e: { title: "T", duration: "1:00", type: "Audio", description: "" } },
            { tag: "seconds when no formatted length", item: { duration: 3725, description: "d" }, v: true,
              e: { title: "", duration: "1:02:05", type: "Video", description: "d" } },
            { tag: "empty formatted length stays empty", item: { durationFormatted: "" }, v: false,
              e: { title: "", duration: "", type: "Audio", description: "Sin descripción" } },
        ]
    }
    function test_infoValues(data) {
        const v = MediaActions.infoValues(data.item, data.v)
        compare(v.title, data.e.title)
        compare(v.duration, data.e.duration)
        compare(v.type, data.e.type)
        compare(v.description, data.e.description)
    }

    // "Siguientes Videos": what comes after the playing video, never what came before it.
    function test_followingVideos_data() {
        return [
            { tag: "in the middle", video: "b", list: ["a", "b", "c", "d"], e: ["c", "d"] },
            { tag: "the first", video: "a", list: ["a", "b", "c"], e: ["b", "c"] },
            { tag: "the last", video: "c", list: ["a", "b", "c"], e: [] },
            { tag: "alone", video: "a", list: ["a"], e: [] },
            { tag: "not in the list", video: "z", list: ["a", "b"], e: ["a", "b"] },
            { tag: "a later copy of itself", video: "a", list: ["b", "a", "c", "a"], e: ["c"] },
            { tag: "a number id", video: 3, list: ["x", 3, "y"], e: ["y"] },
            { tag: "no list", video: "a", list: null, e: [] },
        ]
    }
    function test_followingVideos(data) {
        const list = data.list === null ? null : data.list.map(function(g) { return { guid: g } })
        const following = MediaActions.followingVideos({ guid: data.video }, list)
        compare(following.map(function(v) { return v.guid }), data.e)
    }

    function test_startIndex() {
        const list = [{ guid: "x" }, { guid: "y" }, { guid: "y" }]
        compare(MediaActions.startIndexOf({ guid: "y" }, list), 1)
        compare(MediaActions.startIndexOf({ guid: "zz" }, list), 0)
        compare(MediaActions.startIndexOf({ title: "no guid" }, list), 0)
    }

    function test_resume_data() {
        return [
            { tag: "10 s stays at start", s: 10, w: false, r: false },
            { tag: "11 s resumes", s: 11, w: false, r: true },
            { tag: "watched starts over", s: 300, w: true, r: false },
            { tag: "nothing stored", s: 0, w: false, r: false },
        ]
    }
    function test_resume(data) {
        compare(MediaActions.shouldResume(data.s, data.w), data.r)
    }

    function test_progressStep_data() {
        return [
            { tag: "4.9 s after the last save", p: 14900, d: 100000, last: 10000, f: false, save: false, watched: false },
            { tag: "5 s after the last save", p: 15000, d: 100000, last: 10000, f: false, save: true, watched: false },
            { tag: "a seek back also saves", p: 1000, d: 100000, last: 60000, f: false, save: true, watched: false },
            { tag: "95 % is watched", p: 95000, d: 100000, last: 94000, f: false, save: false, watched: true },
            { tag: "94.9 % is not", p: 94900, d: 100000, last: 94000, f: false, save: false, watched: false },
            { tag: "the end is watched", p: 0, d: 0, last: 0, f: true, save: false, watched: true },
            { tag: "unknown length", p: 50000, d: 0, last: 0, f: false, save: true, watched: false },
        ]
    }
    function test_progressStep(data) {
        const s = MediaActions.progressStep(data.p, data.d, data.last, data.f)
        compare(s.save, data.save)
        compare(s.watched, data.watched)
    }

    function test_isInAnyPlaylist() {
        const lists = [
            { id: "favorites", items: [] },
            { id: "p1", items: [{ guid: "g1" }, { title: "only title" }] },
            { id: "p2" },
        ]
        verify(MediaActions.isInAnyPlaylist({ guid: "g1" }, lists))
        verify(MediaActions.isInAnyPlaylist({ title: "only title" }, lists))
        verify(!MediaActions.isInAnyPlaylist({ guid: "g2" }, lists))
        verify(!MediaActions.isInAnyPlaylist({ guid: "g1" }, null))
    }
}
