// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QList>
#include <QMediaPlayer>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVideoFrame>

class QAudioOutput;
class QVideoSink;

// One video player: a QMediaPlayer whose pictures go to a sink of its own and are forwarded to
// the sinks of the VideoOutputs attached to it. Moving the picture from the video page to the
// mini player is then attach/detach, which never touches the playing pipeline.
//
// Made by MediaPlayerManager.createVideoController(source); the manager keeps it once it is
// handed over with playVideo. After release() the object stays valid but inert.
class VideoPlayerController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QUrl source READ source CONSTANT FINAL)
    Q_PROPERTY(bool isPlaying READ isPlaying NOTIFY playbackStateChanged FINAL)
    Q_PROPERTY(int playbackState READ playbackState NOTIFY playbackStateChanged FINAL)
    Q_PROPERTY(bool isInitialized READ isInitialized NOTIFY initializedChanged FINAL)
    Q_PROPERTY(bool isReleased READ isReleased NOTIFY releasedChanged FINAL)
    Q_PROPERTY(bool isBuffering READ isBuffering NOTIFY bufferingChanged FINAL)
    Q_PROPERTY(bool isFinished READ isFinished NOTIFY finishedChanged FINAL)
    // In ms; as doubles for QML, whose compiler has no 64-bit integer type.
    Q_PROPERTY(double position READ positionForQml NOTIFY positionChanged FINAL)
    Q_PROPERTY(double duration READ durationForQml NOTIFY durationChanged FINAL)
    Q_PROPERTY(qreal playbackRate READ playbackRate WRITE setPlaybackRate NOTIFY playbackRateChanged FINAL)
    Q_PROPERTY(bool muted READ isMuted WRITE setMuted NOTIFY mutedChanged FINAL)
    Q_PROPERTY(qreal volume READ volume WRITE setVolume NOTIFY volumeChanged FINAL)
    Q_PROPERTY(bool hasError READ hasError NOTIFY errorChanged FINAL)
    Q_PROPERTY(QString errorString READ errorString NOTIFY errorChanged FINAL)
    Q_PROPERTY(bool hasVideo READ hasVideo NOTIFY changed FINAL)
    Q_PROPERTY(int outputCount READ outputCount NOTIFY outputsChanged FINAL)

public:
    // Same values as QMediaPlayer::PlaybackState.
    enum PlaybackState { StoppedState = 0, PlayingState = 1, PausedState = 2 };
    Q_ENUM(PlaybackState)

    explicit VideoPlayerController(const QUrl& source, QObject* parent = nullptr);
    ~VideoPlayerController() override;

    // A local path or an http(s)/file address as the URL the player opens.
    static QUrl sourceUrl(const QString& source);
    // How long initialize() waits for the source to load.
    static void setInitializeLimitMs(int ms);

    QUrl source() const { return m_source; }
    bool isPlaying() const;
    int playbackState() const;
    bool isInitialized() const { return m_initialized; }
    bool isReleased() const { return m_player == nullptr; }
    bool isBuffering() const { return m_buffering; }
    bool isFinished() const { return m_finished; }
    qint64 position() const;
    qint64 duration() const;
    double positionForQml() const { return double(position()); }
    double durationForQml() const { return double(duration()); }
    qreal playbackRate() const;
    void setPlaybackRate(qreal rate);
    bool isMuted() const;
    void setMuted(bool muted);
    qreal volume() const;
    void setVolume(qreal volume);
    bool hasError() const { return !m_error.isEmpty(); }
    QString errorString() const { return m_error; }
    bool hasVideo() const;
    int outputCount() const { return int(m_outputs.size()); }

    // Loads the source without starting it; true once it is ready, false on a failure (then
    // errorString says why) or when nothing loaded within the limit.
    QCoro::Task<bool> initializeAsync();
    Q_INVOKABLE QCoro::QmlTask initialize();

    // After the end (reached or sought), play starts over.
    Q_INVOKABLE void play();
    Q_INVOKABLE void pause();
    // A place at or past the end is the end: the player pauses there and reports finished, as
    // when it plays to its end.
    // A double, as QML numbers are (its compiler cannot pass a qint64); fractions are dropped.
    Q_INVOKABLE void seek(double positionMs);

    // Stops and frees the player; later calls do nothing, and so does a second release.
    QCoro::Task<> releaseAsync();
    Q_INVOKABLE QCoro::QmlTask release();

    // Shows the picture in a QML VideoOutput (its "videoSink" property) or directly in a
    // QVideoSink. Several outputs may be attached at once; attaching one twice is harmless.
    Q_INVOKABLE bool attachOutput(QObject* videoOutput);
    Q_INVOKABLE void detachOutput(QObject* videoOutput);

    QMediaPlayer* mediaPlayer() const { return m_player; }

signals:
    // Any change of the player's value (playing flag, position, duration, state, error...):
    // the notifications a listener subscribes to.
    void changed();
    void playbackStateChanged();
    void initializedChanged();
    void releasedChanged();
    void bufferingChanged();
    void finishedChanged();
    void positionChanged(qint64 position);
    void durationChanged(qint64 duration);
    void playbackRateChanged();
    void mutedChanged();
    void volumeChanged();
    void errorChanged();
    void outputsChanged();
    // The source played to its end.
    void finished();
    // seek() moved the position there.
    void seeked(qint64 positionMs);

private:
    struct Output {
        QPointer<QObject> owner;
        QPointer<QVideoSink> sink;
    };
    void forwardFrame(const QVideoFrame& frame);
    void onStatus(QMediaPlayer::MediaStatus status);
    void setFinished(bool finished);
    void endHere();
    void setError(const QString& text);
    static QVideoSink* sinkOf(QObject* videoOutput);

    QUrl m_source;
    QPointer<QMediaPlayer> m_player;
    QPointer<QAudioOutput> m_audio;
    QPointer<QVideoSink> m_sink;
    QList<Output> m_outputs;
    QVideoFrame m_lastFrame;
    QString m_error;
    bool m_initialized = false;
    bool m_buffering = false;
    bool m_finished = false;
    bool m_endedBySeek = false; // a seek to the end stands for the end of media
    qreal m_rate = 1.0;
    bool m_muted = false;
    qreal m_volume = 1.0;
};
