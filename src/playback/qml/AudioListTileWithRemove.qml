// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
// An audio item of a playlist page: AudioListTile removable by a swipe to the left, or framed
// with a drag handle in reorder mode.
//   AudioListTileWithRemove { media: item; playlistId: "p1"; isReorderMode: false }
MediaTileWithRemove {
    isVideo: false
}
