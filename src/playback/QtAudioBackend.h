// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "playback/AudioBackend.h"

#include <QMediaPlayer>
#include <QPointer>

class QAudioOutput;

// The real audio player: Qt Multimedia's QMediaPlayer with a QAudioOutput. Where the machine has
// no sound device GStreamer plays into a sink that keeps real time, so playback still runs to
// its end. The QMediaPlayer is made at the first play, not with this object.
class QtAudioBackend : public AudioBackend {
    Q_OBJECT
public:
    explicit QtAudioBackend(QObject* parent = nullptr);
    ~QtAudioBackend() override;

    QCoro::Task<> stop() override;
    QCoro::Task<QString> play(QString source) override;
    void pause() override;
    void resume() override;
    void seek(qint64 positionMs) override;
    void release() override;
    void setVolume(double gain, bool muted) override;

    // How long play() waits for the source to load before it counts as started anyway.
    static void setStartLimitMs(int ms);

    // A local path, or an http(s)/file address, as the URL the player opens.
    static QUrl sourceUrl(const QString& source);

private:
    bool ensurePlayer();
    void onStatus(QMediaPlayer::MediaStatus status);
    void onPlaybackState(QMediaPlayer::PlaybackState state);

    QPointer<QMediaPlayer> m_player;
    QPointer<QAudioOutput> m_output;
    quint64 m_generation = 0;
    bool m_ended = false;
    bool m_released = false;
    double m_gain = 1.0;
    bool m_muted = false;
};
