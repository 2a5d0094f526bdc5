// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma Singleton
import QtQuick
import BreltaCore
import Brelta.Ui

// The room the mini players take at the bottom of the window, for the pages and menus that must
// stay clear of them. Used in a binding it follows the player manager (a mini player appearing
// grows the space).
//   footer: Item { height: PlayerSpace.getDynamicBottomPadding() + 20 }
QtObject {
    // The bottom space pages add under their scrolling content.
    function getDynamicBottomPadding(): int {
        return bottomPaddingFor(MediaPlayerManager.currentAudio, MediaPlayerManager.currentVideo,
                                MediaPlayerManager.isVideoMinimized)
    }

    function bottomPaddingFor(currentAudio: var, currentVideo: var, isVideoMinimized: var): int {
        if (UiHelpers.isSet(currentAudio) || (UiHelpers.isSet(currentVideo) && isVideoMinimized === true))
            return 190
        return 85
    }

    // True when the manager has audio loaded or a video (minimised or not).
    function isPlayerActive(): bool {
        return UiHelpers.isSet(MediaPlayerManager.currentAudio) || UiHelpers.isSet(MediaPlayerManager.currentVideo)
    }
}
