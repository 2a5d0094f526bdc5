// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>

// What the player manager needs of an audio player: one source at a time (a local file or a
// network address) and four event streams. The program uses QtAudioBackend; tests that only
// check queue logic may use a scripted one.
class AudioBackend : public QObject {
    Q_OBJECT
public:
    enum class State { Playing, Paused, Stopped, Completed };
    Q_ENUM(State)

    using QObject::QObject;
    ~AudioBackend() override = default;

    // Stops the current source; the task ends once the player reports it has stopped.
    virtual QCoro::Task<> stop() = 0;
    // Plays a local file path or a network address (http/https/file URL). The task ends once
    // the source has started (or failed); the result is the error text, empty on success.
    virtual QCoro::Task<QString> play(QString source) = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void seek(qint64 positionMs) = 0;
    // The output's linear gain (0..1) and mute, kept for every later source.
    virtual void setVolume(double gain, bool muted) = 0;
    // Frees the player; every later call does nothing. A second release does nothing.
    virtual void release() = 0;

signals:
    void stateChanged(AudioBackend::State state);
    void positionChanged(qint64 positionMs);
    void durationChanged(qint64 durationMs);
    void completed();
};
