// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/MediaPlayerManager.h"

#include "catalog/CatalogJson.h"
#include "offline/OfflineManager.h"
#include "platform/Clock.h"
#include "playback/QtAudioBackend.h"
#include "playback/SeekPosition.h"

#include <QAudio>
#include <QFileInfo>
#include <QJSValue>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QQmlEngine>
#include <QRandomGenerator>
#include <QUrl>
#include <algorithm>
#include <cmath>

// Runs one audio player and one current video so that starting either stops the other. An audio
// request fills the queue, sets the current item and goes through _playCurrentAudio(), which
// prefers a downloaded file to the network address; the backend's signals then feed the state
// flags and move the queue on. A video becomes current in installVideo(), whether a page handed
// its player over or the list went on by itself. The longer operations are coroutines, so guard
// pointers, and for audio a request number, are checked again after waits. State changes are
// announced together through publish().
Q_LOGGING_CATEGORY(lcPlayback, "brelta.playback")

namespace {

// However often the backend reports its position, those reports lead to one publish() per interval
// at most: a report 400 ms after the last announced one is only stored.
constexpr qint64 kPositionNotifyIntervalMs = 1000;

// Brings the forms an item can arrive in to one QVariantMap. A QJSValue is unwrapped and sent
// round again, since its content may itself be a JSON type. A value that converts to no map gives
// an empty one, so callers see an item without keys rather than an error.
QVariantMap toItem(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        return toItem(value.value<QJSValue>().toVariant());
    if (value.metaType() == QMetaType::fromType<QJsonObject>())
        return value.toJsonObject().toVariantMap();
    if (value.metaType() == QMetaType::fromType<QJsonValue>())
        return value.toJsonValue().toObject().toVariantMap();
    return value.toMap();
}

// Length and order are kept, with entries that are no object turned into empty maps, so an index
// into the input still fits the result.
QVariantList toItemList(const QVariantList& list) {
    QVariantList out;
    out.reserve(list.size());
    for (const QVariant& v : list)
        out.append(toItem(v));
    return out;
}

// A video's identity in lists and hand-overs: its item id (its "guid", else its "title"), so that
// videos listed without a guid are recognised too.
QString guidText(const QVariantMap& item) {
    return itemId(item);
}

// The offline store's file lookup; none once the store is gone.
QCoro::Task<QString> lookupLocalPath(QPointer<OfflineManager> offline, QString itemId, bool isVideo) {
    // The store can be destroyed after the lookup was made; the guarded pointer is then null, and
    // the empty answer sends audio and video on to their network address.
    if (!offline)
        co_return QString();
    co_return co_await offline->getLocalMediaPathAsync(itemId, isVideo);
}

// A name given as text is kept; null, undefined and anything else read as none.
bool readName(const QVariant& value, QString* out) {
    QVariant v = value;
    // A name from QML can arrive wrapped, so it is unwrapped before the type test. A number such
    // as 5 then fails that test instead of becoming the text "5".
    if (v.metaType() == QMetaType::fromType<QJSValue>())
        v = v.value<QJSValue>().toVariant();
    // On false, *out keeps its old text, so callers go by the return value: playlistName() reads
    // as null through m_hasPlaylistName even while m_playlistName holds an earlier name.
    if (v.metaType() != QMetaType::fromType<QString>())
        return false;
    *out = v.toString();
    return true;
}

} // namespace

MediaPlayerManager::MediaPlayerManager(QObject* parent)
    : MediaPlayerManager(std::make_unique<QtAudioBackend>(), parent) {}

MediaPlayerManager::MediaPlayerManager(std::unique_ptr<AudioBackend> audioPlayer, QObject* parent)
    : QObject(parent), m_audioPlayer(std::move(audioPlayer)) {
    // The getters use both queues without a null test, so these have to exist from construction
    // on.
    m_audioQueue = new QueueModel(false, this);
    m_videoQueue = new QueueModel(true, this);
    // Each choice draws from the system's random source.
    m_randomDraw = [](int bound) { return int(QRandomGenerator::system()->bounded(bound)); };
    connectAudioEvents();
    m_notifier.reset();
}

// A second dispose() returns at once, so it may have been called explicitly before this.
MediaPlayerManager::~MediaPlayerManager() {
    dispose();
}

void MediaPlayerManager::connectAudioEvents() {
    AudioBackend* player = m_audioPlayer.get();
    connect(player, &AudioBackend::stateChanged, this, [this](AudioBackend::State state) {
        m_isAudioPlaying = state == AudioBackend::State::Playing;
        // Only a report of playing clears the two end states. Other reports leave them, so
        // audioState() can still tell "ended" and "stopped" from "paused".
        if (m_isAudioPlaying) {
            m_audioHalted = false;
            m_audioEnded = false;
        }
        publish();
    });
    connect(player, &AudioBackend::positionChanged, this, [this](qint64 position) {
        // Stored before the interval is tested, so audioPosition() gives the latest place even
        // when nothing is announced.
        m_audioPosition = position;
        const QDateTime now = Clock::now();
        const bool due = !m_lastPositionNotifyTime.isValid() ||
                         m_lastPositionNotifyTime.msecsTo(now) >= kPositionNotifyIntervalMs ||
                         m_lastPositionNotifyTime.msecsTo(now) < 0; // the clock was set back
        if (due) {
            m_lastPositionNotifyTime = now;
            publish();
        }
    });
    connect(player, &AudioBackend::durationChanged, this, [this](qint64 duration) {
        m_audioDuration = duration;
        publish();
    });
    // With ended set, the last item of the queue leads to the "ended" state; a press on next at
    // the same place changes nothing.
    connect(player, &AudioBackend::completed, this, [this] { _playNextAudio(true); });
}

// --- fields

QObject* MediaPlayerManager::offlineManagerObject() const {
    return m_offlineManager.data();
}

QVariant MediaPlayerManager::currentAudio() const {
    // A null pointer in the variant reads as null in QML, where an invalid QVariant would read as
    // undefined.
    return m_hasAudio ? QVariant(m_currentAudio) : QVariant::fromValue(nullptr);
}

// The flags can overlap, so the order of the tests decides. Starting counts first, because
// stopping the previous source may report "not playing" in the middle of a change of item;
// "paused" is what remains when no other flag holds.
QString MediaPlayerManager::audioState() const {
    if (!m_hasAudio)
        return QString();
    if (m_isAudioPlaying || m_audioStarting)
        return QStringLiteral("playing");
    if (m_audioEnded)
        return QStringLiteral("ended");
    if (m_audioHalted)
        return QStringLiteral("stopped");
    return QStringLiteral("paused");
}

QVariant MediaPlayerManager::playlistName() const {
    return m_hasPlaylistName ? QVariant(m_playlistName) : QVariant::fromValue(nullptr);
}

QVariantList MediaPlayerManager::shuffleHistoryList() const {
    QVariantList out;
    for (int i : m_audioQueue->history())
        out.append(i);
    return out;
}

QVariant MediaPlayerManager::currentVideo() const {
    return m_hasVideo ? QVariant(m_currentVideo) : QVariant::fromValue(nullptr);
}

void MediaPlayerManager::setOfflineManager(QObject* offlineManager) {
    // An object of another type casts to null and so counts as no store.
    auto* offline = qobject_cast<OfflineManager*>(offlineManager);
    // Only the presence of a lookup is compared. When the store was destroyed, m_offlineManager is
    // already null, and setting null must still get past this test to drop the lookup left behind.
    if (offline == m_offlineManager && bool(m_localPathLookup) == bool(offline))
        return;
    m_offlineManager = offline;
    if (offline) {
        QPointer<OfflineManager> guard(offline);
        m_localPathLookup = [guard](QString id, bool isVideo) { return lookupLocalPath(guard, id, isVideo); };
    } else {
        m_localPathLookup = nullptr;
    }
    publish();
}

// Replaces the lookup alone: m_offlineManager stays as it is, and a start already waiting goes on
// with its own copy.
void MediaPlayerManager::setLocalPathLookup(LocalPathLookup lookup) {
    m_localPathLookup = std::move(lookup);
}

// An empty function is ignored, since chooseShuffleIndex() and shuffled() call the draw without
// testing it.
void MediaPlayerManager::setRandomDraw(RandomDraw draw) {
    if (draw)
        m_randomDraw = std::move(draw);
}

// Changes state only. Callers set the queue to match and announce both, directly or through
// _playCurrentAudio().
void MediaPlayerManager::setCurrentAudio(const QVariantMap& item) {
    // Another item's length and place are not this one's: unknown until its player reports them.
    if (!m_hasAudio || itemId(item) != itemId(m_currentAudio)) {
        m_audioDuration = 0;
        m_audioPosition = 0;
        m_audioSource.clear();
    }
    // Assigned after the comparison above, which needs the old item. For the same id the known
    // length, place and source stay, and only the item's data is replaced.
    m_currentAudio = item;
    m_hasAudio = true;
    m_audioHalted = false;
    m_audioEnded = false;
}

// Forgets the item but not its place and length: setCurrentAudio() zeroes those for the next item,
// because m_hasAudio is false by then.
void MediaPlayerManager::clearCurrentAudio() {
    m_currentAudio.clear();
    m_hasAudio = false;
    m_audioStarting = false;
    m_audioHalted = false;
    m_audioEnded = false;
    m_audioSource.clear();
}

// --- audio

QCoro::Task<> MediaPlayerManager::playAudioAsync(QVariantMap item, QVariant sourceName) {
    if (m_disposed)
        co_return;
    // The manager can be destroyed while the video's player is being released; self tells, and no
    // member may be touched before it is tested.
    QPointer<MediaPlayerManager> self(this);
    co_await stopVideoAsync(true);
    if (!self)
        co_return;
    setCurrentAudio(item);
    // A single item is a queue of one, so next, previous and shuffle need no case of their own for
    // it.
    m_audioQueue->setItems(QVariantList{item}, 0);
    m_hasPlaylistName = readName(sourceName, &m_playlistName);
    publish();
    co_await _playCurrentAudio();
}

QCoro::QmlTask MediaPlayerManager::playAudio(const QVariantMap& item, const QVariant& sourceName) {
    return playAudioAsync(toItem(item), sourceName);
}

QCoro::Task<> MediaPlayerManager::playAudioPlaylistAsync(QVariantList queue, int startIndex,
                                                         QVariant sourceName) {
    if (m_disposed)
        co_return;
    // Tested before the video is stopped, so a bad index leaves that alone too. With 3 items the
    // valid starts are 0 to 2.
    if (queue.isEmpty() || startIndex < 0 || startIndex >= queue.size()) {
        // Nothing sensible to start; the current audio stays as it is.
        qCDebug(lcPlayback).noquote()
            << QStringLiteral("Error audio: ")
            << QStringLiteral("start index %1 outside a queue of %2 items").arg(startIndex).arg(queue.size());
        co_return;
    }
    QPointer<MediaPlayerManager> self(this);
    co_await stopVideoAsync(true);
    if (!self)
        co_return;
    // The queue is filled first, because the current item is read back from it in its converted
    // form.
    m_audioQueue->setItems(toItemList(queue), startIndex);
    setCurrentAudio(m_audioQueue->at(startIndex));
    m_hasPlaylistName = readName(sourceName, &m_playlistName);
    publish();
    co_await _playCurrentAudio();
}

QCoro::QmlTask MediaPlayerManager::playAudioPlaylist(const QVariantList& queue, int startIndex,
                                                     const QVariant& sourceName) {
    return playAudioPlaylistAsync(queue, startIndex, sourceName);
}

// Starts m_currentAudio: stops the old source, tries the downloaded file, and otherwise takes the
// address from the item's "files". The queue is not touched, so callers choose the item first.
// Failures are logged, not returned, and the item stays current.
QCoro::Task<> MediaPlayerManager::_playCurrentAudio() {
    if (!m_hasAudio || m_disposed)
        co_return;
    // Requests are not queued, but only the latest one may set the source: an older request
    // whose waits end later must not replace the item the user chose since.
    const quint64 request = ++m_audioRequest;
    // A copy, since m_currentAudio may already be another item after a wait.
    const QVariantMap item = m_currentAudio;
    QPointer<MediaPlayerManager> self(this);
    // self is tested first: the other two tests read members, which are gone once the manager is.
    auto stale = [&] { return !self || m_disposed || request != m_audioRequest; };
    // From here until the player has the source, the audio counts as playing: the stop of the
    // previous source below is not a pause anyone asked for.
    m_audioStarting = true;
    m_audioHalted = false;
    m_audioEnded = false;
    publish();
    // Runs on each way out, early returns included, so a failed lookup or a bad entry cannot leave
    // m_audioStarting set. A stale request leaves the flag to whoever raised m_audioRequest. It
    // must stay declared after self and stale, which its destructor uses, as locals are destroyed
    // in reverse order.
    struct Started {
        std::function<void()> done;
        ~Started() { done(); }
    } started{[&] {
        if (!stale()) {
            m_audioStarting = false;
            publish();
        }
    }};

    // The old item is stopped before the lookup, so it does not sound on while the new file is
    // searched for.
    co_await m_audioPlayer->stop();
    if (stale())
        co_return;

    if (m_localPathLookup) {
        // A copy keeps the callable alive until its coroutine has finished, even if
        // setLocalPathLookup() or setOfflineManager() replaces the member during the wait.
        const LocalPathLookup lookup = m_localPathLookup;
        const QString path = co_await lookup(itemId(item), false);
        if (stale())
            co_return;
        if (!path.isEmpty()) {
            m_audioSource = QUrl::fromLocalFile(path).toString();
            const QString error = co_await m_audioPlayer->play(path);
            // Only a log entry is left to do, so a newer request makes no difference here; the
            // guard alone matters.
            if (!self)
                co_return;
            if (!error.isEmpty())
                qCDebug(lcPlayback).noquote() << QStringLiteral("Error audio: ") + error;
            // A downloaded file that fails to play ends the start here; the network address is not
            // tried after it.
            co_return;
        }
    }

    QString address;
    const auto files = item.constFind(QStringLiteral("files"));
    // An item without "files" leaves the address empty and ends quietly at the test further down,
    // while a "files" of the wrong shape is logged.
    if (files != item.constEnd()) {
        const QVariant filesValue = files.value();
        if (filesValue.metaType() != QMetaType::fromType<QVariantList>()) {
            qCDebug(lcPlayback).noquote() << QStringLiteral("Error audio: \"files\" is not a list");
            co_return;
        }
        const QVariantList list = filesValue.toList();
        // An empty list has no entry to choose, and at() below needs a valid index.
        if (list.isEmpty()) {
            qCDebug(lcPlayback).noquote() << QStringLiteral("Error audio: \"files\" is empty");
            co_return;
        }
        const QVariant chosen = list.at(chooseFileIndex(QJsonArray::fromVariantList(list), false));
        if (chosen.metaType() != QMetaType::fromType<QVariantMap>()) {
            qCDebug(lcPlayback).noquote()
                << QStringLiteral("Error audio: a \"files\" entry is not an object");
            co_return;
        }
        address = safeString(chosen.toMap().value(QStringLiteral("progressiveDownloadURL")));
        // A catalogue entry never makes the player open a local file (or any other scheme): the
        // downloaded files were looked up above, by the paths the program built.
        if (!address.isEmpty() && !isWebAddress(address)) {
            qCDebug(lcPlayback).noquote() << QStringLiteral("Error audio: not a web address: ") + address;
            co_return;
        }
    }
    if (address.isEmpty())
        co_return;
    m_audioSource = address;
    // No stale test is needed before this call: the last wait was followed by one, and control has
    // not been given up since.
    const QString error = co_await m_audioPlayer->play(address);
    if (!self)
        co_return;
    if (!error.isEmpty())
        qCDebug(lcPlayback).noquote() << QStringLiteral("Error audio: ") + error;
}

// A candidate that is not in the history is taken at once. After 20 draws it is enough that it
// differs from the current item, and the 50th is taken whatever it is, so the loop ends. With
// length 3 and history 0, 1, 2 the first 20 draws are refused, and the 21st is taken if it is not
// current. length must be above 0: it bounds the draw and divides below.
int MediaPlayerManager::chooseShuffleIndex(int length, int current, const QList<int>& history,
                                           const RandomDraw& draw) {
    int attempts = 0;
    while (true) {
        int candidate = draw(length);
        // With length 5, a draw of 7 becomes 2 and a draw of -1 becomes (-1 + 5) % 5 = 4; length
        // is added because % keeps the sign in C++.
        if (candidate < 0 || candidate >= length) // a draw outside the range is folded back in
            candidate = ((candidate % length) + length) % length;
        ++attempts;
        if (attempts > 20 && candidate != current)
            return candidate;
        if (!history.contains(candidate))
            return candidate;
        if (attempts >= 50)
            return candidate;
    }
}

// Moves the queue one step, by list order or by shuffle, and starts the item found there. At the
// last item in list order nothing is started.
void MediaPlayerManager::_playNextAudio(bool ended) {
    if (m_audioQueue->count() == 0 || m_disposed)
        return;
    const int length = m_audioQueue->count();
    const int current = m_audioQueue->currentIndex();
    // Only list order has an end. With shuffle on, a single item repeats and a longer queue goes
    // on for as long as items complete.
    if (!m_isShuffle) {
        if (current >= length - 1) {
            // The queue played to its end; it stays, and play starts its last item again.
            if (ended) {
                // seekAudio() can lead here while a start is still waiting. It has made that start
                // stale, so the start will not clear m_audioStarting itself.
                m_audioEnded = true;
                m_audioStarting = false;
                m_isAudioPlaying = false;
                publish();
            }
            return;
        }
        m_audioQueue->setCurrentIndex(current + 1);
    } else if (length == 1) {
        m_audioQueue->setCurrentIndex(0);
    } else {
        const int next = chooseShuffleIndex(length, current, m_audioQueue->history(), m_randomDraw);
        // Recorded as soon as it is chosen, so the following draws refuse this item while it is in
        // the history.
        m_audioQueue->addToHistory(next, kMaxShuffleHistory);
        m_audioQueue->setCurrentIndex(next);
    }
    setCurrentAudio(m_audioQueue->at(m_audioQueue->currentIndex()));
    // Not awaited: a QCoro task starts when called and runs on after the returned task is dropped.
    _playCurrentAudio();
}

void MediaPlayerManager::playNextAudio() {
    _playNextAudio();
}

void MediaPlayerManager::playPreviousAudio() {
    if (m_disposed)
        return;
    // Shuffle does not step back through its history; previous draws a new item just as next does.
    if (m_isShuffle) {
        _playNextAudio();
        return;
    }
    const int current = m_audioQueue->currentIndex();
    // At the first item, or with no current index, nothing happens and the audio plays on.
    if (current > 0) {
        m_audioQueue->setCurrentIndex(current - 1);
        setCurrentAudio(m_audioQueue->at(current - 1));
        _playCurrentAudio();
    }
}

void MediaPlayerManager::togglePlayAudio() {
    if (m_disposed)
        return;
    // Tested before the playing flag: a stopped or ended item is not playing, so the branch below
    // would call resume() where a new start is wanted.
    if (m_hasAudio && (m_audioHalted || m_audioEnded)) {
        _playCurrentAudio();
        return;
    }
    if (m_isAudioPlaying)
        m_audioPlayer->pause();
    else
        m_audioPlayer->resume();
}

void MediaPlayerManager::seekAudio(double requestedMs) {
    if (m_disposed)
        return;
    const qint64 positionMs = seekPositionMs(requestedMs);
    // A duration of 0 means it is not known yet, and the seek then goes to the player as asked.
    // With 180000 ms, a seek to 179999 is a normal one, while 180000 or more ends the item.
    if (m_hasAudio && m_audioDuration > 0 && positionMs >= m_audioDuration) {
        // The decoder is never sent to the very end (GStreamer loses its segment there): the
        // item ends here, as it would have by playing on.
        ++m_audioRequest;
        // Not awaited here; if the queue moves on, _playCurrentAudio() stops the player again and
        // waits for it.
        m_audioPlayer->stop();
        _playNextAudio(true);
        return;
    }
    m_audioPlayer->seek(positionMs);
    emit audioSeeked(positionMs);
}

QCoro::Task<> MediaPlayerManager::haltAudioAsync() {
    if (m_disposed || !m_hasAudio)
        co_return;
    QPointer<MediaPlayerManager> self(this);
    ++m_audioRequest; // a start still waiting must not bring the audio back
    co_await m_audioPlayer->stop();
    // m_hasAudio is read again because a stopAudioAsync() during the wait may have forgotten the
    // item, which leaves nothing to mark as stopped.
    if (!self || !m_hasAudio)
        co_return;
    // The start made stale above no longer clears this flag, so it is done here.
    m_audioStarting = false;
    m_isAudioPlaying = false;
    m_audioHalted = true;
    m_audioEnded = false;
    publish();
}

// installVideo() calls this too, so a starting video makes the manager forget the audio and its
// queue, not merely pause it.
QCoro::Task<> MediaPlayerManager::stopAudioAsync() {
    if (m_disposed)
        co_return;
    QPointer<MediaPlayerManager> self(this);
    ++m_audioRequest; // a start still waiting must not bring the audio back
    co_await m_audioPlayer->stop();
    if (!self)
        co_return;
    clearCurrentAudio();
    m_audioQueue->clear();
    publish();
}

QCoro::QmlTask MediaPlayerManager::stopAudio() {
    return stopAudioAsync();
}

void MediaPlayerManager::toggleShuffle() {
    if (m_disposed)
        return;
    m_isShuffle = !m_isShuffle;
    if (m_isShuffle) {
        // Turning shuffle on begins a new history holding just the current item, so the first
        // draws look for another one.
        m_audioQueue->clearHistory();
        if (m_audioQueue->currentIndex() >= 0)
            m_audioQueue->addToHistory(m_audioQueue->currentIndex(), kMaxShuffleHistory);
    }
    publish();
}

// A Fisher-Yates shuffle from the end: place i is swapped with a drawn place from 0 to i, so a
// uniform draw makes each order equally likely. For 4 items the bounds drawn with are 4, 3 and 2.
QVariantList MediaPlayerManager::shuffled(const QVariantList& list) const {
    QVariantList copy = list;
    for (qsizetype i = copy.size() - 1; i > 0; --i) {
        const int j = m_randomDraw(int(i + 1));
        // A draw outside the range is skipped, not folded back, and that place keeps its item.
        if (j >= 0 && j <= i)
            copy.swapItemsAt(i, j);
    }
    return copy;
}

// --- video

VideoPlayerController* MediaPlayerManager::createVideoController(const QString& source) {
    auto* controller = new VideoPlayerController(VideoPlayerController::sourceUrl(source), this);
    // The player's life is decided in C++, by its parent or by deleteLater(), so the QML engine is
    // told not to collect it.
    QQmlEngine::setObjectOwnership(controller, QQmlEngine::CppOwnership);
    // applyVolumeToPlayers() reaches only the current video's player, so a new one is given the
    // present volume and mute here.
    applyVolume(controller);
    return controller;
}

namespace {
// The one choice behind both videoFileUrl() and subtitlesUrl(), so that with the same label the
// address and the subtitles come from the same entry. The result is an empty object when there is
// nothing to choose from.
QJsonObject chosenVideoFile(const QVariantMap& video, const QString& preferredLabel) {
    const QJsonArray files =
        QJsonArray::fromVariantList(toItem(video).value(QStringLiteral("files")).toList());
    const int chosen = chooseFileIndex(files, true, preferredLabel);
    return chosen < 0 ? QJsonObject() : files.at(chosen).toObject();
}
} // namespace

QString MediaPlayerManager::videoFileUrl(const QVariantMap& video, const QString& preferredLabel) {
    return mediaFileAddress(chosenVideoFile(video, preferredLabel));
}

QString MediaPlayerManager::videoFileUrl(const QVariantMap& video) const {
    return videoFileUrl(video, preferredVideoLabel(m_videoQuality));
}

QString MediaPlayerManager::videoSource(const QString& localPath, const QVariantMap& video,
                                        const QString& preferredLabel) {
    // The disk is asked again: a download deleted since its path was looked up falls back to the
    // network file.
    if (!localPath.isEmpty() && QFileInfo(localPath).isFile())
        return localPath;
    return videoFileUrl(video, preferredLabel);
}

QString MediaPlayerManager::videoSource(const QString& localPath, const QVariantMap& video) const {
    return videoSource(localPath, video, preferredVideoLabel(m_videoQuality));
}

QString MediaPlayerManager::subtitlesUrl(const QVariantMap& video) const {
    return subtitlesAddress(chosenVideoFile(video, preferredVideoLabel(m_videoQuality)));
}

void MediaPlayerManager::setVideoQuality(const QString& quality) {
    if (quality == m_videoQuality)
        return;
    m_videoQuality = quality; // the playing video keeps its file; the next one follows
    publish();
}

double MediaPlayerManager::outputGain(double volume) {
    // The ends stay 0 and 1, but the middle of the slider gives a much smaller gain: 0.5 becomes
    // about 0.15.
    return QAudio::convertVolume(std::clamp(volume, 0.0, 1.0), QAudio::LogarithmicVolumeScale,
                                 QAudio::LinearVolumeScale);
}

void MediaPlayerManager::applyVolume(VideoPlayerController* player) const {
    if (!player)
        return;
    player->setVolume(outputGain(m_volume));
    player->setMuted(m_muted);
}

// Volume and mute changes both come here, because the audio backend takes the two values in one
// call.
void MediaPlayerManager::applyVolumeToPlayers() {
    if (m_audioPlayer)
        m_audioPlayer->setVolume(outputGain(m_volume), m_muted);
    applyVolume(m_videoController);
    publish();
}

void MediaPlayerManager::setVolume(double volume) {
    // NaN would pass through std::clamp and never equal m_volume, so it has to be refused before
    // both.
    if (!std::isfinite(volume))
        return;
    volume = std::clamp(volume, 0.0, 1.0);
    // Compared after the clamp, so asking for 1.5 at full volume is no change and is not
    // announced.
    if (volume == m_volume)
        return;
    m_volume = volume;
    applyVolumeToPlayers();
}

void MediaPlayerManager::setMuted(bool muted) {
    if (muted == m_muted)
        return;
    m_muted = muted;
    applyVolumeToPlayers();
}

// Searches by identity instead of using the queue's own index, which installVideo() sets to 0 even
// when the video is not in its list; -1 tells that case apart. Of several entries with the same
// identity the first counts.
int MediaPlayerManager::currentVideoListIndex() const {
    if (!m_hasVideo)
        return -1;
    const QString guid = guidText(m_currentVideo);
    for (int i = 0; i < m_videoQueue->count(); ++i)
        if (guidText(m_videoQueue->at(i)) == guid)
            return i;
    return -1;
}

bool MediaPlayerManager::hasNextVideo() const {
    const int index = currentVideoListIndex();
    // The test for -1 is needed: without it, -1 + 1 = 0 would pass for a video outside a list that
    // has items.
    return index >= 0 && index + 1 < m_videoQueue->count();
}

bool MediaPlayerManager::hasPreviousVideo() const {
    return currentVideoListIndex() > 0;
}

void MediaPlayerManager::playNextVideo() {
    if (!m_disposed && m_videoController && hasNextVideo())
        _playFollowingVideo(m_videoController, 1);
}

void MediaPlayerManager::playPreviousVideo() {
    if (m_disposed || !m_videoController)
        return;
    // At exactly 3000 ms the previous video is still chosen. The first video of a list, or one
    // outside it, goes back to its own start at any position.
    if (m_videoController->position() > 3000 || !hasPreviousVideo()) {
        m_videoController->seek(0);
        return;
    }
    _playFollowingVideo(m_videoController, -1);
}

QCoro::Task<> MediaPlayerManager::playVideoAsync(QVariantMap video, VideoPlayerController* player,
                                                 QVariantList list) {
    co_await installVideo(std::move(video), player, std::move(list), false);
}

QCoro::QmlTask MediaPlayerManager::playVideo(const QVariantMap& video, QObject* player,
                                             const QVariantList& list) {
    // An object that is no VideoPlayerController becomes null, and installVideo() then returns
    // before stopping the audio.
    return playVideoAsync(toItem(video), qobject_cast<VideoPlayerController*>(player), toItemList(list));
}

// The one place where a video becomes current, for playVideoAsync() and _playFollowingVideo()
// alike. The state is switched only after the audio has stopped and the previous player is
// released, with no wait between the assignments.
QCoro::Task<> MediaPlayerManager::installVideo(QVariantMap video, VideoPlayerController* player,
                                               QVariantList list, bool minimized) {
    if (m_disposed || !player)
        co_return;
    QPointer<MediaPlayerManager> self(this);
    QPointer<VideoPlayerController> incoming(player);
    co_await stopAudioAsync();
    // The new player can be deleted during a wait as well as the manager, so both are tested after
    // each one.
    if (!self || !incoming)
        co_return;
    if (m_videoController && m_videoController != incoming) {
        QPointer<VideoPlayerController> previous = m_videoController;
        // Cut off before the release, so that signals from the closing player do not reach the
        // state kept for the new video.
        disconnect(previous, nullptr, this, nullptr);
        co_await previous->releaseAsync();
        if (previous)
            previous->deleteLater(); // released players are not kept until the end
        if (!self || !incoming)
            co_return;
    }
    m_currentVideo = video;
    m_hasVideo = true;
    // Stays 0 when the video is not in the list; hasNextVideo() and hasPreviousVideo() find that
    // out through currentVideoListIndex().
    int current = 0;
    const QString guid = guidText(video);
    for (int i = 0; i < list.size(); ++i) {
        if (guidText(list.at(i).toMap()) == guid) {
            current = i;
            break;
        }
    }
    m_videoQueue->setItems(list, current);
    m_videoController = incoming;
    m_isVideoMinimized = minimized;
    // Set ahead of the player's own report, so a first changed() that says the same needs no
    // publish() of its own.
    m_isVideoPlaying = true;
    m_videoStopped = false;
    // Listen exactly once, however often the same player is handed over.
    disconnect(incoming, &VideoPlayerController::changed, this, &MediaPlayerManager::_onVideoStateChange);
    connect(incoming, &VideoPlayerController::changed, this, &MediaPlayerManager::_onVideoStateChange);
    disconnect(incoming, &VideoPlayerController::finished, this, &MediaPlayerManager::onVideoFinished);
    connect(incoming, &VideoPlayerController::finished, this, &MediaPlayerManager::onVideoFinished);
    if (!incoming->isPlaying())
        incoming->play();
    publish();
}

void MediaPlayerManager::_onVideoStateChange() {
    if (!m_videoController)
        return;
    const bool playing = m_videoController->isPlaying();
    // A changed() that leaves the play state as it was is not passed on. The second case ends the
    // stopped state even if m_isVideoPlaying already read true.
    if (playing != m_isVideoPlaying || (playing && m_videoStopped)) {
        m_isVideoPlaying = playing;
        if (playing)
            m_videoStopped = false;
        publish();
    }
}

void MediaPlayerManager::onVideoFinished() {
    // Only the current player may move the list on; a player replaced since, or a video already
    // stopped, must not start another.
    auto* finished = qobject_cast<VideoPlayerController*>(sender());
    if (finished && finished == m_videoController && m_hasVideo)
        _playFollowingVideo(finished);
}

// Loads the neighbouring video in a new player while the finished one stays current, and switches
// only when the new one is ready. A failure on the way thus leaves the current video, its list and
// its player as they were.
QCoro::Task<> MediaPlayerManager::_playFollowingVideo(QPointer<VideoPlayerController> finished, int step) {
    // The item step places from the current one in the list it was opened from, if there is one.
    const QString guid = guidText(m_currentVideo);
    const int index = currentVideoListIndex();
    if (index < 0 || index + step < 0 || index + step >= m_videoQueue->count())
        co_return;
    const QVariantMap next = m_videoQueue->at(index + step);
    // Item and list are copied before the first wait, as another video may refill the queue in the
    // meantime.
    const QVariantList list = m_videoQueue->items();
    QPointer<MediaPlayerManager> self(this);

    QString path;
    if (m_localPathLookup) {
        const LocalPathLookup lookup = m_localPathLookup;
        path = co_await lookup(itemId(next), true);
        if (!self)
            co_return;
    }
    const QString source = videoSource(path, next);
    if (source.isEmpty()) {
        qCDebug(lcPlayback).noquote() << QStringLiteral("Error iniciando video: no file to play");
        co_return;
    }
    QPointer<VideoPlayerController> player = createVideoController(source);
    const bool ready = co_await player->initializeAsync();
    if (!self || !player)
        co_return;
    // Something else took over meanwhile (another video, a stop, audio): leave it alone.
    if (!ready || m_videoController != finished || !m_hasVideo || guidText(m_currentVideo) != guid) {
        if (!ready)
            qCDebug(lcPlayback).noquote()
                << QStringLiteral("Error iniciando video: ") + player->errorString();
        // The player made above never became current, so installVideo() will not dispose of it,
        // and it is released and deleted here.
        co_await player->releaseAsync();
        if (player)
            player->deleteLater();
        co_return;
    }
    // The minimized state is read now, after the waits, so a change the user made while the video
    // was loading is kept.
    co_await installVideo(next, player, list, m_isVideoMinimized);
}

QCoro::Task<> MediaPlayerManager::stopVideoAsync(bool forceDispose) {
    if (m_disposed)
        co_return;
    QPointer<MediaPlayerManager> self(this);
    if (m_videoController) {
        QPointer<VideoPlayerController> controller = m_videoController;
        // Cut before the pause or release, so that neither comes back through
        // _onVideoStateChange(). installVideo() connects again if the same player is handed over
        // later.
        disconnect(controller, nullptr, this, nullptr);
        if (forceDispose) {
            co_await controller->releaseAsync(); // does nothing when already released
            if (!self)
                co_return;
            // Another video may have put its own player in place during the wait; only the one
            // released here is dropped.
            if (m_videoController == controller) {
                m_videoController = nullptr;
                controller->deleteLater();
            }
        } else {
            // The paused player stays in m_videoController although the video is forgotten;
            // installVideo() releases it when a different player comes in.
            controller->pause();
        }
    }
    m_currentVideo.clear();
    m_hasVideo = false;
    m_isVideoMinimized = false;
    m_isVideoPlaying = false;
    m_videoStopped = false;
    publish();
}

QCoro::QmlTask MediaPlayerManager::stopVideo(bool forceDispose) {
    return stopVideoAsync(forceDispose);
}

void MediaPlayerManager::togglePlayVideo() {
    if (!m_videoController || m_disposed)
        return;
    if (m_videoController->isPlaying())
        m_videoController->pause();
    else
        m_videoController->play();
}

void MediaPlayerManager::stopVideoPlayback() {
    if (!m_videoController || !m_hasVideo || m_disposed)
        return;
    m_videoController->pause();
    m_videoController->seek(0);
    // The video stays current with its player at 0, so togglePlayVideo() can go on from there;
    // _onVideoStateChange() clears the flag once it plays.
    m_videoStopped = true;
    publish();
}

void MediaPlayerManager::reportVideoPage(QObject* page, bool fullScreen) {
    if (!page)
        return;
    // A guarded pointer: a page destroyed without reporting its closing reads as no page.
    m_videoPage = page;
    m_videoFullScreen = fullScreen;
    publish();
}

void MediaPlayerManager::videoPageClosed(QObject* page) {
    if (!page || page != m_videoPage)
        return; // a page replaced by a newer one leaves the newer one's report alone
    m_videoPage = nullptr;
    m_videoFullScreen = false;
    publish();
}

void MediaPlayerManager::requestVideoFullScreen(bool on) {
    if (hasVideoPage())
        emit videoFullScreenRequested(on);
}

void MediaPlayerManager::minimizeVideo() {
    if (!m_hasVideo)
        return; // nothing to show in the mini player
    m_isVideoMinimized = true;
    publish();
}

void MediaPlayerManager::maximizeVideo() {
    m_isVideoMinimized = false;
    publish();
}

void MediaPlayerManager::dispose() {
    if (m_disposed)
        return;
    // Set first and never taken back, so playback methods that test it do nothing from here on.
    m_disposed = true;
    // Makes starts that are still waiting stale, so they do not reach play() after the release.
    ++m_audioRequest;
    if (m_audioPlayer) {
        // Disconnected before the release, so nothing the backend reports while closing changes
        // the state or moves the queue on.
        m_audioPlayer->disconnect(this);
        m_audioPlayer->release();
    }
    if (m_videoController) {
        disconnect(m_videoController, nullptr, this, nullptr);
        // Not awaited, because the destructor comes through here too and cannot wait.
        m_videoController->releaseAsync();
    }
}
