// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/MediaControls.h"

#include <QPointer>
#include <functional>

class MediaPlayerManager;
class VideoPlayerController;

// The program's playback as the desktop's player controls see it: the open video when there is
// one, else the audio. Raising the window is left to whoever owns it.
class PlayerMediaControls : public MediaControlTarget {
    Q_OBJECT
public:
    explicit PlayerMediaControls(MediaPlayerManager* player, std::function<void()> raiseWindow = {},
                                 QObject* parent = nullptr);

    Status status() const override;
    Track track() const override;
    qint64 positionUs() const override;
    double volume() const override;
    bool canGoNext() const override;
    bool canGoPrevious() const override;
    bool canSeek() const override;
    bool fullscreen() const override;
    bool canSetFullscreen() const override;

    void playPause() override;
    void play() override;
    void pause() override;
    void stop() override;
    void next() override;
    void previous() override;
    void setPositionUs(qint64 positionUs) override;
    void setVolume(double volume) override;
    void setFullscreen(bool on) override;
    void raise() override;

private:
    VideoPlayerController* video() const;
    bool hasAudio() const;
    qint64 positionMs() const;
    qint64 durationMs() const;
    void followVideoController();
    void onPosition();
    // A seek the program or a client asked for: announced at once, and the place the position's
    // tick is measured from.
    void onSeek(qint64 positionMs);

    QPointer<MediaPlayerManager> m_player;
    std::function<void()> m_raise;
    QPointer<VideoPlayerController> m_followed;
    // A position that moves by more than the time that passed was a seek (slider, keys, a new track).
    qint64 m_lastPositionMs = 0;
    qint64 m_lastPositionAt = 0; // Clock::nowMs() of that position
    QString m_lastTrackId;       // the item that position belongs to
    // A seek asked for and not yet reached: the player may still report where it was, which is
    // no second seek.
    qint64 m_seekTargetMs = -1;
    qint64 m_seekAskedAt = 0;
};
