// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

class MediaPlayerManager;

Q_DECLARE_LOGGING_CATEGORY(lcPlayerState)

// One console line each time what the player manager plays changes ("player: audio ..." and
// "player: video ..."), for people and scripts following a session from outside. Off unless the
// "brelta.playback.state" category is enabled (QT_LOGGING_RULES="brelta.playback.state.debug=true").
void installPlayerStateLog(MediaPlayerManager* manager);
