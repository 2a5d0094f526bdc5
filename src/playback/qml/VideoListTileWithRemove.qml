// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
// A video of a playlist page: VideoListTile removable by a swipe to the left, or framed with a
// drag handle in reorder mode.
//   VideoListTileWithRemove { media: item; playlistId: "favorites"; isReorderMode: false }
MediaTileWithRemove {
    isVideo: true
}
