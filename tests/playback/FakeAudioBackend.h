// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "playback/AudioBackend.h"

#include <QStringList>

// An audio player that records what it is asked to do and whose events the test emits itself;
// for queue and shuffle rules, which need no sound.
class FakeAudioBackend : public AudioBackend {
    Q_OBJECT
public:
    using AudioBackend::AudioBackend;

    QCoro::Task<> stop() override {
        ++stops;
        co_return;
    }
    QCoro::Task<QString> play(QString source) override {
        played.append(source);
        co_return failWith;
    }
    void pause() override { ++pauses; }
    void resume() override { ++resumes; }
    void seek(qint64 positionMs) override { seeks.append(positionMs); }
    void release() override { ++releases; }
    void setVolume(double g, bool m) override {
        gain = g;
        muted = m;
    }

    QStringList played;
    QList<qint64> seeks;
    QString failWith;
    int stops = 0;
    int pauses = 0;
    int resumes = 0;
    int releases = 0;
    double gain = 1.0;
    bool muted = false;
};
