// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PlayerMediaControls.h"

#include "catalog/Artwork.h"
#include "catalog/CatalogJson.h"
#include "catalog/JwApiService.h"
#include "platform/Clock.h"
#include "playback/MediaPlayerManager.h"
#include "playback/VideoPlayerController.h"

#include <QUrl>
#include <cstdlib>

namespace {
// Shows the app's player to the desktop's media controls as a single target, with a usable video
// taking precedence over the audio queue. Commands and queries ask video() first and hasAudio()
// second. Signals from the player and the followed video controller come back as stateChanged, or
// pass through onPosition and onSeek, which share the last known position to decide when to emit
// seeked. Times are milliseconds inside and microseconds towards the desktop. The tolerance below
// is how far a reported position may stray before it counts as a jump.
constexpr qint64 kSeekToleranceMs = 1500;
// How long after a seek the player may still report the place it left.
constexpr qint64 kSeekSettleMs = 2000;
} // namespace

PlayerMediaControls::PlayerMediaControls(MediaPlayerManager* player, std::function<void()> raiseWindow,
                                         QObject* parent)
    : MediaControlTarget(parent), m_player(player), m_raise(std::move(raiseWindow)) {
    connect(player, &MediaPlayerManager::changed, this, &MediaControlTarget::stateChanged);
    connect(player, &MediaPlayerManager::audioDurationChanged, this, &MediaControlTarget::stateChanged);
    connect(player, &MediaPlayerManager::audioPositionChanged, this, &PlayerMediaControls::onPosition);
    // While a video is in front, the position shown is the video's, so a seek in the audio behind
    // it is not announced.
    connect(player, &MediaPlayerManager::audioSeeked, this, [this](qint64 positionMs) {
        if (!video())
            onSeek(positionMs);
    });
    connect(player, &MediaPlayerManager::videoControllerChanged, this,
            &PlayerMediaControls::followVideoController);
    // A controller that already exists will not signal a change, so it is picked up here.
    followVideoController();
    m_lastPositionAt = Clock::nowMs();
}

// Null when no video is current, or when its controller is missing or released; callers then fall
// back to audio. A non-null result also means m_player is set, so they use it without testing
// again.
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
    if (controller == m_followed)
        return;
    // Without this the previous controller would go on driving onPosition and stateChanged.
    if (m_followed)
        disconnect(m_followed, nullptr, this, nullptr);
    m_followed = controller;
    if (controller) {
        connect(controller, &VideoPlayerController::durationChanged, this, &MediaControlTarget::stateChanged);
        connect(controller, &VideoPlayerController::playbackStateChanged, this,
                &MediaControlTarget::stateChanged);
        connect(controller, &VideoPlayerController::positionChanged, this, &PlayerMediaControls::onPosition);
        // A controller can still be followed after its video stopped being the current one or it
        // was released; its seeks are then ignored.
        connect(controller, &VideoPlayerController::seeked, this, [this, controller](qint64 positionMs) {
            if (video() == controller)
                onSeek(positionMs);
        });
        connect(controller, &VideoPlayerController::finishedChanged, this, &MediaControlTarget::stateChanged);
    }
    // Sent also when the controller has gone, since the answers then come from the audio queue or
    // are those of a stopped player.
    emit stateChanged();
}

// Works out whether a position report is ordinary progress or a jump that no seek signal
// announced.
void PlayerMediaControls::onPosition() {
    const qint64 position = positionMs();
    const qint64 at = Clock::nowMs();
    // A new track starts at its own place: that is no seek.
    const QString id = video()      ? itemId(m_player->currentVideoItem())
                       : hasAudio() ? itemId(m_player->currentAudioItem())
                                    : QString();
    if (id != m_lastTrackId) {
        m_lastTrackId = id;
        m_lastPositionMs = position;
        m_lastPositionAt = at;
        return;
    }
    // A target of -1 means no seek is pending.
    if (m_seekTargetMs >= 0) {
        const bool reached = std::llabs(position - m_seekTargetMs) <= kSeekToleranceMs;
        // After a seek from 10000 to 60000, a report of 10200 half a second later is stale and is
        // dropped, leaving the baseline at 60000. A report within 1500 ms of the target, or one
        // that comes 2000 ms or more after the seek, ends the wait.
        if (!reached && at - m_seekAskedAt < kSeekSettleMs)
            return;
        m_seekTargetMs = -1;
    }
    // Playing from 10000, a report one second later is expected at 11000: 11200 is progress, 30000
    // is a jump. When not playing, the expected place stays where it was.
    const qint64 expected = m_lastPositionMs + (status() == Status::Playing ? at - m_lastPositionAt : 0);
    m_lastPositionMs = position;
    m_lastPositionAt = at;
    if (std::llabs(position - expected) > kSeekToleranceMs)
        emit seeked(position * 1000);
}

// Announces a known seek at once and moves the baseline to its target, so onPosition does not
// announce the same seek a second time.
void PlayerMediaControls::onSeek(qint64 positionMs) {
    m_lastPositionMs = positionMs;
    m_lastPositionAt = Clock::nowMs();
    m_seekTargetMs = positionMs;
    m_seekAskedAt = m_lastPositionAt;
    emit seeked(positionMs * 1000);
}

MediaControlTarget::Status PlayerMediaControls::status() const {
    if (VideoPlayerController* v = video()) {
        // An ended video whose list goes on is handing over to the next one, which starts by itself.
        if (v->isPlaying() || (v->isFinished() && m_player->hasNextVideo()))
            return Status::Playing;
        // Stopped, or the last video of its list has ended: there is nothing to resume.
        if (m_player->isVideoStopped() || (v->isFinished() && !m_player->hasNextVideo()))
            return Status::Stopped;
        return Status::Paused;
    }
    if (hasAudio()) {
        const QString state = m_player->audioState();
        if (state == QLatin1String("playing"))
            return Status::Playing;
        if (state == QLatin1String("paused"))
            return Status::Paused;
    }
    // Reached with nothing loaded, and also for an audio state other than playing or paused.
    return Status::Stopped;
}

MediaControlTarget::Track PlayerMediaControls::track() const {
    Track t;
    // categoryName captures this by reference, so it must be called after a branch below has
    // filled it in.
    QVariantMap item;
    // An item carries only its category's key; its name is in the catalogue's answers.
    auto categoryName = [&item] {
        return JwApiService::cachedCategoryName(safeString(item.value(QStringLiteral("primaryCategory"))));
    };
    if (VideoPlayerController* v = video()) {
        item = m_player->currentVideoItem();
        t.album = categoryName();
        t.url = v->source();
    } else if (hasAudio()) {
        item = m_player->currentAudioItem();
        // The audio queue has the name it plays from (a category, a playlist).
        t.album = m_player->playlistName().toString();
        if (t.album.isEmpty())
            t.album = categoryName();
        t.url = QUrl(m_player->currentAudioSource());
    } else {
        return t;
    }
    // The catalogue names no artist: the category stands in, as the desktop's cards want one.
    const QString category = categoryName();
    // With no category, the album name is used: a queue named "Mix" gives the artist "Mix". If
    // both are empty, the artists stay unset.
    const QString artist = category.isEmpty() ? t.album : category;
    if (!artist.isEmpty())
        t.artists = QStringList{artist};
    t.id = itemId(item);
    t.title = safeString(item.value(QStringLiteral("title")));
    const QString art = Artwork::getImageUrl(item);
    // Artwork may be a local path or an address; a leading slash marks the path, which needs the
    // file scheme to be a usable URL.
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
    if (!m_player)
        return 1.0;
    // Muted is silent, whatever the slider says.
    return m_player->muted() ? 0.0 : m_player->volume();
}

bool PlayerMediaControls::canGoNext() const {
    if (video())
        return m_player->hasNextVideo();
    if (!hasAudio())
        return false;
    const qsizetype length = m_player->audioPlaylist().size();
    // Shuffle does not depend on the place in the list, so a second item is enough even when the
    // last one plays.
    if (m_player->isShuffle())
        return length > 1;
    // In a list of 4, index 2 has a next item (3 < 4) and index 3 has none.
    return m_player->currentAudioIndex() + 1 < length;
}

bool PlayerMediaControls::canGoPrevious() const {
    // Previous at least goes back to the start of what plays.
    return video() != nullptr || hasAudio();
}

bool PlayerMediaControls::canSeek() const {
    // A duration of 0, as when nothing is loaded, turns seeking off.
    return durationMs() > 0;
}

bool PlayerMediaControls::fullscreen() const {
    return m_player && m_player->isVideoFullScreen();
}

bool PlayerMediaControls::canSetFullscreen() const {
    return m_player && m_player->hasVideoPage();
}

void PlayerMediaControls::setFullscreen(bool on) {
    if (m_player)
        m_player->requestVideoFullScreen(on);
}

void PlayerMediaControls::playPause() {
    if (video())
        m_player->togglePlayVideo();
    else if (hasAudio())
        m_player->togglePlayAudio();
}

// playPause is a toggle, so it must not be reached while playing, or play would pause.
void PlayerMediaControls::play() {
    // From stopped or ended too: the item starts again.
    if (status() != Status::Playing)
        playPause();
}

void PlayerMediaControls::pause() {
    // Toggling something already paused or stopped would start it.
    if (status() == Status::Playing)
        playPause();
}

void PlayerMediaControls::stop() {
    // The video page and the audio queue stay: play starts the item again from its start.
    if (video())
        m_player->stopVideoPlayback();
    else if (hasAudio())
        m_player->haltAudioAsync();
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
    // Fractions of a millisecond are dropped (1500999 becomes 1500) and negative positions become
    // 0. The seek is not announced here: onSeek does that when the player or the controller
    // signals it.
    const qint64 ms = std::max<qint64>(0, positionUs / 1000);
    if (VideoPlayerController* v = video())
        v->seek(ms);
    else if (hasAudio())
        m_player->seekAudio(ms);
}

void PlayerMediaControls::setVolume(double volume) {
    if (!m_player)
        return;
    // Asking for sound is asking to hear it.
    if (volume > 0 && m_player->muted())
        m_player->setMuted(false);
    // A volume of 0 is passed on without touching the mute state.
    m_player->setVolume(volume);
}

void PlayerMediaControls::raise() {
    // The callback is optional, and calling an empty std::function would throw.
    if (m_raise)
        m_raise();
}
