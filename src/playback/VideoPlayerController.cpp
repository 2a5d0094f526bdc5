// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/VideoPlayerController.h"

#include "platform/MemoryRelease.h"
#include "platform/SignalWait.h"
#include "playback/SeekPosition.h"

#include <QAudioOutput>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QVideoSink>

#include <cmath>

namespace {
// Shared by all controllers in the process. initializeAsync reads it again on each pass of its
// loop, so a new value also applies to waits already running.
int g_initializeLimitMs = 20000;
}

VideoPlayerController::VideoPlayerController(const QUrl& source, QObject* parent)
    : QObject(parent), m_source(source) {
    // The player, audio output and sink are children of this object, and QPointers watch them, so
    // a member reads as null once its object is gone.
    m_player = new QMediaPlayer(this);
    m_audio = new QAudioOutput(this);
    m_sink = new QVideoSink(this);
    m_player->setAudioOutput(m_audio);
    m_player->setVideoSink(m_sink);
    // The player draws into this private sink for its whole life; forwardFrame copies each picture
    // on to the attached outputs, so attaching or detaching one needs no change to the player.
    connect(m_sink, &QVideoSink::videoFrameChanged, this, &VideoPlayerController::forwardFrame);
    // The specific signal goes out first, then the general changed(), which is also what wakes a
    // waiting initializeAsync.
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, [this] {
        emit playbackStateChanged();
        emit changed();
    });
    connect(m_player, &QMediaPlayer::positionChanged, this, [this](qint64 p) {
        emit positionChanged(p);
        emit changed();
    });
    connect(m_player, &QMediaPlayer::durationChanged, this, [this](qint64 d) {
        emit durationChanged(d);
        emit changed();
    });
    connect(m_player, &QMediaPlayer::hasVideoChanged, this, &VideoPlayerController::changed);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, &VideoPlayerController::onStatus);
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString& text) {
        setError(text.isEmpty() ? QStringLiteral("cannot play ") + m_source.toString() : text);
    });
    // An error found here is signalled before anyone can have connected to this object, so callers
    // learn of it through hasError() or from initializeAsync, which then returns false on its
    // first pass. The source is set last, after the connections, so that no early status change is
    // missed.
    if (m_source.isEmpty() || !m_source.isValid())
        setError(QStringLiteral("no address to play"));
    else if (m_source.isLocalFile() && !QFileInfo(m_source.toLocalFile()).isFile())
        setError(QStringLiteral("file not found: ") + m_source.toLocalFile());
    else
        m_player->setSource(m_source);
}

VideoPlayerController::~VideoPlayerController() {
    if (m_player) {
        // Cut the connections before stopping: stop() can change the playback state, and the
        // lambdas would then emit signals from a half-destroyed object. After releaseAsync the
        // pointer is null and this block is skipped.
        m_player->disconnect(this);
        m_player->stop();
        MemoryRelease::releaseSoon();
    }
}

void VideoPlayerController::setInitializeLimitMs(int ms) {
    g_initializeLimitMs = ms;
}

QUrl VideoPlayerController::sourceUrl(const QString& source) {
    const QUrl url(source);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
        scheme == QLatin1String("file"))
        return url;
    // Anything without one of the three schemes is taken as a path, so "C:/a.mp4", which parses
    // with the scheme "c", still becomes a file URL. Empty text gives an empty URL, which the
    // constructor reports as an error.
    if (source.isEmpty())
        return {};
    return QUrl::fromLocalFile(source);
}

bool VideoPlayerController::isPlaying() const {
    return m_player && m_player->playbackState() == QMediaPlayer::PlayingState;
}

int VideoPlayerController::playbackState() const {
    return m_player ? int(m_player->playbackState()) : StoppedState;
}

qint64 VideoPlayerController::position() const {
    // After a seek to the end the decoder stays where it was, so its own position would be wrong
    // to show.
    if (m_endedBySeek)
        return duration();
    return m_player ? m_player->position() : 0;
}

qint64 VideoPlayerController::duration() const {
    return m_player ? m_player->duration() : 0;
}

qreal VideoPlayerController::playbackRate() const {
    return m_rate;
}

void VideoPlayerController::setPlaybackRate(qreal rate) {
    if (!(rate > 0) || rate == m_rate) // refuses zero, negative and NaN
        return;
    m_rate = rate;
    if (m_player)
        m_player->setPlaybackRate(rate);
    emit playbackRateChanged();
    emit changed();
}

bool VideoPlayerController::isMuted() const {
    return m_muted;
}

void VideoPlayerController::setMuted(bool muted) {
    if (muted == m_muted)
        return;
    m_muted = muted;
    if (m_audio)
        m_audio->setMuted(muted);
    emit mutedChanged();
    emit changed();
}

qreal VideoPlayerController::volume() const {
    return m_volume;
}

void VideoPlayerController::setVolume(qreal volume) {
    // NaN has to be replaced before the clamp, which would let it through, and it would then
    // differ from any stored volume. So 1.7 becomes 1.0, -0.2 becomes 0.0 and NaN becomes 1.0.
    volume = std::clamp<qreal>(std::isnan(volume) ? 1.0 : volume, 0.0, 1.0);
    if (volume == m_volume)
        return;
    m_volume = volume;
    if (m_audio)
        m_audio->setVolume(float(volume));
    emit volumeChanged();
    emit changed();
}

bool VideoPlayerController::hasVideo() const {
    return m_player && m_player->hasVideo();
}

void VideoPlayerController::setError(const QString& text) {
    if (m_error == text)
        return;
    m_error = text;
    emit errorChanged();
    emit changed();
}

void VideoPlayerController::onStatus(QMediaPlayer::MediaStatus status) {
    const bool ready = status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferingMedia ||
                       status == QMediaPlayer::BufferedMedia || status == QMediaPlayer::EndOfMedia;
    // Set once and never taken back: a later stall or the end of the media leaves the controller
    // initialized.
    if (ready && !m_initialized) {
        m_initialized = true;
        emit initializedChanged();
    }
    const bool buffering = status == QMediaPlayer::BufferingMedia || status == QMediaPlayer::LoadingMedia ||
                           status == QMediaPlayer::StalledMedia;
    if (buffering != m_buffering) {
        m_buffering = buffering;
        emit bufferingChanged();
    }
    const bool atEnd = status == QMediaPlayer::EndOfMedia;
    if (atEnd)
        m_endedBySeek = false; // the real end replaces the stand-in
    // While a seek stands for the end, other statuses, such as BufferedMedia after the pause, must
    // not clear the finished flag.
    setFinished(atEnd || m_endedBySeek);
    // The player's own message, if it came first, is more exact and is kept.
    if (status == QMediaPlayer::InvalidMedia && m_error.isEmpty())
        setError(QStringLiteral("cannot play ") + m_source.toString());
    emit changed();
    if (atEnd)
        emit finished();
}

void VideoPlayerController::setFinished(bool finished) {
    if (finished == m_finished)
        return;
    m_finished = finished;
    emit finishedChanged();
}

QCoro::Task<bool> VideoPlayerController::initializeAsync() {
    QPointer<VideoPlayerController> self(this);
    QElapsedTimer elapsed;
    elapsed.start();
    while (true) {
        // The object may have been deleted during the wait below, so this test must come before
        // any use of a member.
        if (!self)
            co_return false;
        if (!m_player) {
            setError(QStringLiteral("the video player was released"));
            co_return false;
        }
        // Tested before m_initialized, so a source that loaded and then failed gives false.
        if (hasError())
            co_return false;
        if (m_initialized)
            co_return true;
        // With a limit of 20000 and 19900 ms gone, the next wait is 100 ms; with more time left it
        // is capped at 250 ms, after which all the conditions are tested again.
        const qint64 left = g_initializeLimitMs - elapsed.elapsed();
        if (left <= 0) {
            setError(QStringLiteral("the video did not load in time"));
            co_return false;
        }
        co_await signalOrTimeout(this, &VideoPlayerController::changed, int(std::min<qint64>(left, 250)));
    }
}

QCoro::QmlTask VideoPlayerController::initialize() {
    return initializeAsync();
}

void VideoPlayerController::play() {
    if (!m_player || m_source.isEmpty())
        return;
    if (m_endedBySeek || m_player->mediaStatus() == QMediaPlayer::EndOfMedia) {
        // Cleared before the move, or position() would still answer with the duration to listeners
        // told of the new place.
        m_endedBySeek = false;
        setFinished(false);
        m_player->setPosition(0); // play after the end starts over, as a user expects
        emit seeked(0);
    }
    m_player->play();
}

void VideoPlayerController::pause() {
    if (m_player)
        m_player->pause();
}

void VideoPlayerController::seek(double requestedMs) {
    if (!m_player)
        return;
    const qint64 positionMs = seekPositionMs(requestedMs);
    const qint64 length = m_player->duration();
    // An unknown duration is 0 and skips this test. In a video of 60000 ms, 59999 is an ordinary
    // seek, while 60000 and 75000 both end it, without a seeked signal.
    if (length > 0 && positionMs >= length) {
        endHere();
        return;
    }
    if (m_endedBySeek) {
        m_endedBySeek = false;
        setFinished(m_player->mediaStatus() == QMediaPlayer::EndOfMedia);
    }
    m_player->setPosition(positionMs);
    emit seeked(positionMs);
}

// GStreamer sent to the very end of a paused source loses its segment (criticals, then "Internal
// data flow problem" and a restart near the beginning with broken pictures), so the decoder is
// not moved at all: it pauses where it is and the item counts as ended.
void VideoPlayerController::endHere() {
    // Already at the end: a repeated seek there must not report finished again.
    if (m_endedBySeek || m_player->mediaStatus() == QMediaPlayer::EndOfMedia)
        return;
    // Set before pausing, so that signals raised by the pause already find position() at the end.
    m_endedBySeek = true;
    if (m_player->playbackState() == QMediaPlayer::PlayingState)
        m_player->pause();
    setFinished(true);
    // The decoder did not move, so the player sends no such signal itself.
    emit positionChanged(duration());
    emit changed();
    emit finished();
}

QCoro::Task<> VideoPlayerController::releaseAsync() {
    if (!m_player)
        co_return;
    QMediaPlayer* player = m_player;
    // Cleared first, so that anything called back during the teardown already sees a released
    // controller.
    m_player = nullptr;
    player->disconnect(this);
    player->stop();
    player->setVideoSink(nullptr);
    // Deletion waits for the event loop, since release may be called from one of the player's own
    // signals.
    player->deleteLater();
    if (m_audio)
        m_audio->deleteLater();
    MemoryRelease::releaseSoon(); // what the player's threads freed stays in their arenas otherwise
    // The attached views go black rather than keeping the last picture of a dead player.
    for (const Output& out : std::as_const(m_outputs))
        if (out.sink)
            out.sink->setVideoFrame(QVideoFrame());
    m_outputs.clear();
    m_lastFrame = QVideoFrame();
    emit outputsChanged();
    emit releasedChanged();
    emit playbackStateChanged();
    emit changed();
    co_return;
}

QCoro::QmlTask VideoPlayerController::release() {
    return releaseAsync();
}

QVideoSink* VideoPlayerController::sinkOf(QObject* videoOutput) {
    if (!videoOutput)
        return nullptr;
    if (auto* sink = qobject_cast<QVideoSink*>(videoOutput))
        return sink;
    return videoOutput->property("videoSink").value<QVideoSink*>();
}

bool VideoPlayerController::attachOutput(QObject* videoOutput) {
    if (!m_player)
        return false;
    QVideoSink* sink = sinkOf(videoOutput);
    // The private sink is refused because forwardFrame would feed its pictures back into it.
    if (!sink || sink == m_sink)
        return false;
    for (const Output& out : std::as_const(m_outputs))
        if (out.sink == sink)
            return true;
    m_outputs.append({videoOutput, sink});
    // A paused player sends no new frame: show the last one at once.
    if (m_lastFrame.isValid())
        sink->setVideoFrame(m_lastFrame);
    emit outputsChanged();
    return true;
}

void VideoPlayerController::detachOutput(QObject* videoOutput) {
    QVideoSink* sink = sinkOf(videoOutput);
    // Matching the owner as well finds an output whose sink has changed since it was attached.
    // Entries with a dead sink go too, and with a null argument they are the ones removed.
    const auto removed = m_outputs.removeIf([&](const Output& out) {
        return !out.sink || out.sink == sink || (videoOutput && out.owner == videoOutput);
    });
    if (removed)
        emit outputsChanged();
}

void VideoPlayerController::forwardFrame(const QVideoFrame& frame) {
    m_lastFrame = frame;
    bool pruned = false;
    for (const Output& out : std::as_const(m_outputs)) {
        if (out.sink)
            out.sink->setVideoFrame(frame);
        else
            pruned = true;
    }
    if (pruned) {
        // Done after the loop, as removing entries during it would invalidate its iterators.
        m_outputs.removeIf([](const Output& out) { return !out.sink; });
        emit outputsChanged();
    }
}
