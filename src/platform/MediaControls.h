// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

// What the desktop's player controls (media keys, the shell's player applet) may see and do of
// the program's playback. The program implements it over its players; a desktop bridge (MPRIS on
// Linux) publishes it. Positions and lengths are in microseconds, volume from 0 to 1.
class MediaControlTarget : public QObject {
    Q_OBJECT
public:
    enum class Status { Stopped, Playing, Paused };
    Q_ENUM(Status)

    struct Track {
        QString id; // the item's identity; empty when nothing is loaded
        QString title;
        QString album;       // the category or playlist it plays from
        QStringList artists; // who made it; the category's name when the catalogue names no one
        QUrl url;            // the file or address that plays
        QUrl artUrl;
        qint64 lengthUs = 0;
        bool operator==(const Track&) const = default;
    };

    using QObject::QObject;
    ~MediaControlTarget() override = default;

    virtual Status status() const = 0;
    virtual Track track() const = 0;
    virtual qint64 positionUs() const = 0;
    virtual double volume() const = 0;
    virtual bool canGoNext() const = 0;
    virtual bool canGoPrevious() const = 0;
    virtual bool canSeek() const = 0;
    // The video picture fills the screen; it can be asked for only while a video page is open.
    virtual bool fullscreen() const { return false; }
    virtual bool canSetFullscreen() const { return false; }

    virtual void playPause() = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void next() = 0;
    virtual void previous() = 0;
    // Moves the position to this place (clamped to the track by the implementation).
    virtual void setPositionUs(qint64 positionUs) = 0;
    virtual void setVolume(double volume) = 0;
    virtual void setFullscreen(bool on) { Q_UNUSED(on); }
    // Brings the program's window to the front.
    virtual void raise() = 0;

signals:
    // Any of status, track, volume, full screen or the can-flags may have changed (not the
    // position's tick).
    void stateChanged();
    // A seek moved the position (the program's, a client's, or a jump of the player's own), not
    // its normal advance.
    void seeked(qint64 positionUs);
};
