/*
 * Presents the player as one media target for the desktop's controls, in which an open video
 * outranks the audio. Every query and command first asks video(), then hasAudio(), so both act on
 * the same source. Signals from the player and from the current video controller are passed on as
 * stateChanged, while position updates go through onPosition, which reports only jumps as seeks.
 * Positions are milliseconds inside and microseconds towards the controls.
 */
#include "app/PlayerMediaControls.h"

#include "catalog/Artwork.h"
#include "catalog/CatalogJson.h"
#include "platform/Clock.h"
#include "playback/MediaPlayerManager.h"
#include "playback/VideoPlayerController.h"

#include <QUrl>
#include <cstdlib>

namespace {
// Slack for late or uneven position updates; only a larger difference counts as a seek.
constexpr qint64 kSeekToleranceMs = 1500;
}

PlayerMediaControls::PlayerMediaControls(MediaPlayerManager* player, std::function<void()> raiseWindow,
                                         QObject* parent)
    : MediaControlTarget(parent), m_player(player), m_raise(std::move(raiseWindow)) {
    connect(player, &MediaPlayerManager::changed, this, &MediaControlTarget::stateChanged);
    connect(player, &MediaPlayerManager::audioDurationChanged, this, &MediaControlTarget::stateChanged);
    connect(player, &MediaPlayerManager::audioPositionChanged, this, &PlayerMediaControls::onPosition);
    connect(player, &MediaPlayerManager::videoControllerChanged, this,
            &PlayerMediaControls::followVideoController);
    // The player may already have a controller, for which no change signal would come.
    followVideoController();
    // Starts the clock for the first update; left at 0, the elapsed time would be enormous and
    // playback would look like a seek.
    m_lastPositionAt = Clock::nowMs();
}

// The video in charge, or null when none is current or its controller is released. A non-null
// result also means m_player is set, which callers rely on.
VideoPlayerController* PlayerMediaControls::video() const {
    if (!m_player || !m_player->hasCurrentVideo())
        return nullptr;
    VideoPlayerController* controller = m_player->videoController();
    return controller && !controller->isReleased() ? controller : nullptr;
}

bool PlayerMediaControls::hasAudio() const {
    return m_player && m_player->hasCurrentAudio();
}

void PlayerMediaControls::followVideoController() {
    VideoPlayerController* controller = m_player ? m_player->videoController() : nullptr;
    // Connecting to the same controller twice would deliver each of its signals twice.
    if (controller == m_followed)
        return;
    // The old controller may live on, and its updates must no longer reach the controls. If it was
    // destroyed, the QPointer is null and its connections are already gone.
    if (m_followed)
        disconnect(m_followed, nullptr, this, nullptr);
    m_followed = controller;
    if (controller) {
        connect(controller, &VideoPlayerController::durationChanged, this, &MediaControlTarget::stateChanged);
        connect(controller, &VideoPlayerController::playbackStateChanged, this,
                &MediaControlTarget::stateChanged);
        connect(controller, &VideoPlayerController::positionChanged, this, &PlayerMediaControls::onPosition);
    }
    // Sent for a null controller too, since the source may have fallen back to audio.
    emit stateChanged();
}

void PlayerMediaControls::onPosition() {
    const qint64 position = positionMs();
    const qint64 at = Clock::nowMs();
    // While playing, the position should advance with the clock. From 10000 ms, an update 250 ms
    // later is expected at 10250; one at 40000 is off by 29750 and is announced as a seek to
    // 40000000 µs. When not playing, no advance is expected.
    const qint64 expected = m_lastPositionMs + (status() == Status::Playing ? at - m_lastPositionAt : 0);
    m_lastPositionMs = position;
    m_lastPositionAt = at;
    if (std::llabs(position - expected) > kSeekToleranceMs)
        emit seeked(position * 1000);
}

// An open but paused video gives Paused, whatever the audio is doing.
MediaControlTarget::Status PlayerMediaControls::status() const {
    if (VideoPlayerController* v = video())
        return v->isPlaying() ? Status::Playing : Status::Paused;
    if (hasAudio())
        return m_player->isAudioPlaying() ? Status::Playing : Status::Paused;
    return Status::Stopped;
}

MediaControlTarget::Track PlayerMediaControls::track() const {
    Track t;
    QVariantMap item;
    if (video()) {
        item = m_player->currentVideoItem();
        // A video carries only its category's key; the audio queue has the name it plays from.
        t.album = safeString(item.value(QStringLiteral("primaryCategory")));
    } else if (hasAudio()) {
        item = m_player->currentAudioItem();
        t.album = m_player->playlistName().toString();
    } else {
        return t;
    }
    t.id = itemId(item);
    t.title = safeString(item.value(QStringLiteral("title")));
    const QString art = Artwork::getImageUrl(item);
    // A leading slash marks a file path, which needs the file scheme to become a valid URL.
    if (!art.isEmpty())
        t.artUrl = QUrl(art.startsWith(QLatin1Char('/')) ? QUrl::fromLocalFile(art) : QUrl(art));
    t.lengthUs = durationMs() * 1000;
    return t;
}

qint64 PlayerMediaControls::positionMs() const {
    if (VideoPlayerController* v = video())
        return v->position();
    return hasAudio() ? m_player->audioPosition() : 0;
}

qint64 PlayerMediaControls::durationMs() const {
    if (VideoPlayerController* v = video())
        return v->duration();
    return hasAudio() ? m_player->audioDuration() : 0;
}

qint64 PlayerMediaControls::positionUs() const {
    return positionMs() * 1000;
}

double PlayerMediaControls::volume() const {
    return m_player ? m_player->volume() : 1.0;
}

bool PlayerMediaControls::canGoNext() const {
    if (video())
        return m_player->hasNextVideo();
    // The queue counts as having a next track whenever it holds more than one, wherever the
    // current one stands.
    return hasAudio() && m_player->audioPlaylist().size() > 1;
}

bool PlayerMediaControls::canGoPrevious() const {
    // Previous at least goes back to the start of what plays.
    return video() != nullptr || hasAudio();
}

bool PlayerMediaControls::canSeek() const {
    // Until a duration is known there is no range to seek in.
    return durationMs() > 0;
}

void PlayerMediaControls::playPause() {
    if (video())
        m_player->togglePlayVideo();
    else if (hasAudio())
        m_player->togglePlayAudio();
}

void PlayerMediaControls::play() {
    // playPause is a toggle, so it is used only from Paused; a repeated play would otherwise
    // pause. Stopped stays stopped.
    if (status() == Status::Paused)
        playPause();
}

void PlayerMediaControls::pause() {
    // The same guard the other way: pausing twice must not resume.
    if (status() == Status::Playing)
        playPause();
}

void PlayerMediaControls::stop() {
    if (VideoPlayerController* v = video()) {
        // The video page stays open: stopping is pausing at the start.
        v->pause();
        v->seek(0);
    } else if (hasAudio()) {
        m_player->stopAudio();
    }
}

void PlayerMediaControls::next() {
    if (video())
        m_player->playNextVideo();
    else if (hasAudio())
        m_player->playNextAudio();
}

void PlayerMediaControls::previous() {
    if (video())
        m_player->playPreviousVideo();
    else if (hasAudio())
        m_player->playPreviousAudio();
}

void PlayerMediaControls::setPositionUs(qint64 positionUs) {
    // Rounds down to whole milliseconds and clamps below: 1999 µs gives 1 ms, -5000 µs gives 0.
    // The upper end is not limited here.
    const qint64 ms = std::max<qint64>(0, positionUs / 1000);
    if (VideoPlayerController* v = video())
        v->seek(ms);
    else if (hasAudio())
        m_player->seekAudio(ms);
}

void PlayerMediaControls::setVolume(double volume) {
    if (m_player)
        m_player->setVolume(volume);
}

void PlayerMediaControls::raise() {
    // The callback is optional, and calling an empty std::function throws.
    if (m_raise)
        m_raise();
}
