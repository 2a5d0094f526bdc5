// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/QtAudioBackend.h"

#include "platform/MemoryRelease.h"
#include "platform/SignalWait.h"

#include <QAudioOutput>
#include <QElapsedTimer>
#include <QFileInfo>

namespace {
int g_startLimitMs = 15000;

bool isStarted(QMediaPlayer::MediaStatus s) {
    return s == QMediaPlayer::LoadedMedia || s == QMediaPlayer::BufferingMedia ||
           s == QMediaPlayer::BufferedMedia || s == QMediaPlayer::EndOfMedia;
}
} // namespace

// Nothing multimedia is made here: the first QMediaPlayer in a process sets up GStreamer (about
// half a second), and the manager is made while the main screen shows its first frame.
QtAudioBackend::QtAudioBackend(QObject* parent) : AudioBackend(parent) {}

bool QtAudioBackend::ensurePlayer() {
    if (m_player)
        return true;
    if (m_released)
        return false;
    m_player = new QMediaPlayer(this);
    m_output = new QAudioOutput(this);
    m_output->setVolume(float(m_gain));
    m_output->setMuted(m_muted);
    m_player->setAudioOutput(m_output);
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, &QtAudioBackend::onPlaybackState);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, &QtAudioBackend::onStatus);
    connect(m_player, &QMediaPlayer::positionChanged, this, &AudioBackend::positionChanged);
    connect(m_player, &QMediaPlayer::durationChanged, this, &AudioBackend::durationChanged);
    // A source that fails (at its start or midway) is stopped, so nothing claims to be playing.
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this] {
        if (m_player && m_player->playbackState() != QMediaPlayer::StoppedState)
            m_player->stop();
    });
    return true;
}

QtAudioBackend::~QtAudioBackend() {
    release();
}

void QtAudioBackend::setStartLimitMs(int ms) {
    g_startLimitMs = ms;
}

QUrl QtAudioBackend::sourceUrl(const QString& source) {
    const QUrl url(source);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
        scheme == QLatin1String("file"))
        return url;
    return QUrl::fromLocalFile(source);
}

void QtAudioBackend::onPlaybackState(QMediaPlayer::PlaybackState state) {
    switch (state) {
    case QMediaPlayer::PlayingState:
        m_ended = false;
        emit stateChanged(State::Playing);
        break;
    case QMediaPlayer::PausedState:
        emit stateChanged(State::Paused);
        break;
    case QMediaPlayer::StoppedState:
        // The end of a source arrives as a stop; the status tells the two apart.
        if (m_player && m_player->mediaStatus() == QMediaPlayer::EndOfMedia) {
            if (!m_ended) {
                m_ended = true;
                emit stateChanged(State::Completed);
                emit completed();
            }
        } else {
            emit stateChanged(State::Stopped);
        }
        break;
    }
}

void QtAudioBackend::onStatus(QMediaPlayer::MediaStatus status) {
    // Some backends report the end before (or without) the stop; report it once either way.
    if (status == QMediaPlayer::EndOfMedia && m_player &&
        m_player->playbackState() == QMediaPlayer::StoppedState && !m_ended) {
        m_ended = true;
        emit stateChanged(State::Completed);
        emit completed();
    }
}

QCoro::Task<> QtAudioBackend::stop() {
    if (m_player) {
        m_ended = true; // a stop asked for is not a completion
        m_player->stop();
        MemoryRelease::releaseSoon();
    }
    co_return;
}

QCoro::Task<QString> QtAudioBackend::play(QString source) {
    if (m_released)
        co_return QStringLiteral("the audio player was released");
    const QUrl url = sourceUrl(source);
    if (url.isLocalFile() && !QFileInfo(url.toLocalFile()).isFile())
        co_return QStringLiteral("file not found: ") + url.toLocalFile();
    ensurePlayer();

    const quint64 generation = ++m_generation;
    m_ended = false;
    // A new source takes the place of the previous one's media threads, whose memory is freed.
    if (!m_player->source().isEmpty())
        MemoryRelease::releaseSoon();
    m_player->setSource(url);
    m_player->play();

    QPointer<QtAudioBackend> self(this);
    QElapsedTimer elapsed;
    elapsed.start();
    while (true) {
        if (!self || !m_player)
            co_return QStringLiteral("the audio player was released");
        if (generation != m_generation)
            co_return QString(); // a newer source replaced this one; it was started
        if (m_player->error() != QMediaPlayer::NoError)
            co_return m_player->errorString().isEmpty() ? QStringLiteral("cannot play ") + source
                                                        : m_player->errorString();
        if (m_player->mediaStatus() == QMediaPlayer::InvalidMedia)
            co_return QStringLiteral("cannot play ") + source;
        if (isStarted(m_player->mediaStatus()))
            co_return QString();
        const qint64 left = g_startLimitMs - elapsed.elapsed();
        if (left <= 0)
            co_return QString(); // still loading (a slow network): it goes on in the background
        co_await signalOrTimeout(m_player.data(), &QMediaPlayer::mediaStatusChanged,
                                 int(std::min<qint64>(left, 250)));
    }
}

void QtAudioBackend::pause() {
    if (m_player)
        m_player->pause();
}

void QtAudioBackend::resume() {
    if (m_player && !m_player->source().isEmpty())
        m_player->play();
}

void QtAudioBackend::seek(qint64 positionMs) {
    if (m_player)
        m_player->setPosition(std::max<qint64>(0, positionMs));
}

void QtAudioBackend::release() {
    m_released = true;
    if (!m_player)
        return;
    ++m_generation;
    QMediaPlayer* player = m_player;
    m_player = nullptr;
    player->disconnect(this);
    player->stop();
    player->deleteLater();
    if (m_output)
        m_output->deleteLater();
    MemoryRelease::releaseSoon();
}

void QtAudioBackend::setVolume(double gain, bool muted) {
    m_gain = gain;
    m_muted = muted;
    if (m_output) {
        m_output->setVolume(float(gain));
        m_output->setMuted(muted);
    }
}
