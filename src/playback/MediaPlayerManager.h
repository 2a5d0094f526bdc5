// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "offline/OfflineManager.h"
#include "platform/PropertyNotifier.h"
#include "playback/AudioBackend.h"
#include "playback/QueueModel.h"
#include "playback/VideoPlayerController.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QVariant>

#include <algorithm>
#include <functional>
#include <memory>

// Owns playback: the one audio player with its queue, shuffle mode, position and duration; and
// the current video with the player object the video page handed over. Starting audio stops any
// video and starting a video stops the audio.
//
// Units: audioPosition, audioDuration and seekAudio are in milliseconds. Items are JSON objects
// (QVariantMap); "none" reads as null in QML.
class MediaPlayerManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* offlineManager READ offlineManagerObject WRITE setOfflineManager NOTIFY
                   offlineManagerChanged)
    Q_PROPERTY(QVariant currentAudio READ currentAudio NOTIFY currentAudioChanged)
    // The audio queue and the list the video was opened from, as list models for views.
    Q_PROPERTY(QueueModel* audioQueue READ audioQueue CONSTANT FINAL)
    Q_PROPERTY(int currentAudioIndex READ currentAudioIndex NOTIFY currentAudioIndexChanged)
    Q_PROPERTY(bool isAudioPlaying READ isAudioPlaying NOTIFY isAudioPlayingChanged)
    // What the audio does: "playing" (starting counts), "paused", "stopped" (asked to stop, the
    // queue kept), "ended" (the queue played to its end), or "" with no audio loaded.
    Q_PROPERTY(QString audioState READ audioState NOTIFY audioStateChanged)
    Q_PROPERTY(bool isShuffle READ isShuffle NOTIFY isShuffleChanged)
    Q_PROPERTY(QVariant playlistName READ playlistName NOTIFY playlistNameChanged)
    Q_PROPERTY(double audioPosition READ audioPosition NOTIFY audioPositionChanged)
    Q_PROPERTY(double audioDuration READ audioDuration NOTIFY audioDurationChanged)
    Q_PROPERTY(QVariantList shuffleHistory READ shuffleHistoryList NOTIFY shuffleHistoryChanged)
    Q_PROPERTY(int maxShuffleHistory READ maxShuffleHistory CONSTANT)
    Q_PROPERTY(
        QDateTime lastPositionNotifyTime READ lastPositionNotifyTime NOTIFY lastPositionNotifyTimeChanged)
    Q_PROPERTY(VideoPlayerController* videoController READ videoController NOTIFY videoControllerChanged)
    Q_PROPERTY(QVariant currentVideo READ currentVideo NOTIFY currentVideoChanged)
    Q_PROPERTY(QueueModel* videoQueue READ videoQueue CONSTANT FINAL)
    Q_PROPERTY(int currentVideoIndex READ currentVideoIndex NOTIFY currentVideoIndexChanged)
    Q_PROPERTY(bool isVideoMinimized READ isVideoMinimized NOTIFY isVideoMinimizedChanged)
    Q_PROPERTY(bool isVideoPlaying READ isVideoPlaying NOTIFY isVideoPlayingChanged)
    // True while audio is loaded or a video is in use: the mini players need room.
    Q_PROPERTY(bool isPlayerActive READ isPlayerActive NOTIFY isPlayerActiveChanged)
    Q_PROPERTY(bool hasNextVideo READ hasNextVideo NOTIFY hasNextVideoChanged)
    Q_PROPERTY(bool hasPreviousVideo READ hasPreviousVideo NOTIFY hasPreviousVideoChanged)
    // The quality setting the next video is chosen by ("auto", "720p", "480p", "360p", "240p").
    Q_PROPERTY(QString videoQuality READ videoQuality WRITE setVideoQuality NOTIFY videoQualityChanged)
    // The loudness chosen by the user (0..1, as a slider shows it) for audio and video alike.
    Q_PROPERTY(double volume READ volume WRITE setVolume NOTIFY volumeChanged)
    Q_PROPERTY(bool muted READ muted WRITE setMuted NOTIFY mutedChanged)
    // A video page is open (it reports itself), and whether it fills the screen.
    Q_PROPERTY(bool hasVideoPage READ hasVideoPage NOTIFY hasVideoPageChanged)
    Q_PROPERTY(bool isVideoFullScreen READ isVideoFullScreen NOTIFY isVideoFullScreenChanged)
    // The video was stopped (paused at its start) rather than paused.
    Q_PROPERTY(bool isVideoStopped READ isVideoStopped NOTIFY isVideoStoppedChanged)

public:
    static constexpr int kMaxShuffleHistory = 5;

    // Draws a whole number uniformly from 0 to bound - 1.
    using RandomDraw = std::function<int(int bound)>;
    // Answers the path of a downloaded file for an item id, or the empty text.
    using LocalPathLookup = std::function<QCoro::Task<QString>(QString itemId, bool isVideo)>;

    explicit MediaPlayerManager(QObject* parent = nullptr);
    // With another audio player (tests that script the player's events).
    explicit MediaPlayerManager(std::unique_ptr<AudioBackend> audioPlayer, QObject* parent = nullptr);
    ~MediaPlayerManager() override;

    // --- fields
    OfflineManager* offlineManager() const { return m_offlineManager; }
    QObject* offlineManagerObject() const;
    QVariant currentAudio() const;
    QueueModel* audioQueue() const { return m_audioQueue; }
    QVariantList audioPlaylist() const { return m_audioQueue->items(); }
    // 0 with no queue, as the first item of the next one.
    int currentAudioIndex() const { return std::max(0, m_audioQueue->currentIndex()); }
    bool isAudioPlaying() const { return m_isAudioPlaying; }
    QString audioState() const;
    // A start is under way (the source is being looked up or loaded).
    bool isAudioStarting() const { return m_audioStarting; }
    bool isAudioStopped() const { return m_hasAudio && m_audioHalted; }
    bool isAudioEnded() const { return m_hasAudio && m_audioEnded; }
    // The file or address the current audio plays from (empty until it starts).
    QString currentAudioSource() const { return m_audioSource; }
    bool isShuffle() const { return m_isShuffle; }
    QVariant playlistName() const;
    qint64 audioPosition() const { return m_audioPosition; }
    qint64 audioDuration() const { return m_audioDuration; }
    QList<int> shuffleHistory() const { return m_audioQueue->history(); }
    QVariantList shuffleHistoryList() const;
    int maxShuffleHistory() const { return kMaxShuffleHistory; }
    QDateTime lastPositionNotifyTime() const { return m_lastPositionNotifyTime; }
    VideoPlayerController* videoController() const { return m_videoController; }
    QVariant currentVideo() const;
    QueueModel* videoQueue() const { return m_videoQueue; }
    QVariantList videoPlaylist() const { return m_videoQueue->items(); }
    int currentVideoIndex() const { return std::max(0, m_videoQueue->currentIndex()); }
    bool isVideoMinimized() const { return m_isVideoMinimized; }
    bool isVideoPlaying() const { return m_isVideoPlaying; }
    bool isPlayerActive() const { return m_hasAudio || m_hasVideo; }
    bool hasCurrentAudio() const { return m_hasAudio; }
    bool hasCurrentVideo() const { return m_hasVideo; }
    QVariantMap currentAudioItem() const { return m_currentAudio; }
    QVariantMap currentVideoItem() const { return m_currentVideo; }
    AudioBackend* audioPlayer() const { return m_audioPlayer.get(); }
    bool hasNextVideo() const;
    bool hasPreviousVideo() const;
    QString videoQuality() const { return m_videoQuality; }
    void setVideoQuality(const QString& quality);
    double volume() const { return m_volume; }
    void setVolume(double volume);
    bool muted() const { return m_muted; }
    void setMuted(bool muted);
    bool hasVideoPage() const { return !m_videoPage.isNull(); }
    bool isVideoFullScreen() const { return hasVideoPage() && m_videoFullScreen; }
    bool isVideoStopped() const { return m_hasVideo && m_videoStopped; }
    // The player's gain for a slider's volume: sliders are perceptual, outputs linear.
    static double outputGain(double volume);

    // Linked by the main screen once the offline store is ready; until then (and with none)
    // audio plays from its network address.
    Q_INVOKABLE void setOfflineManager(QObject* offlineManager);
    void setLocalPathLookup(LocalPathLookup lookup);
    void setRandomDraw(RandomDraw draw);

    // --- audio
    QCoro::Task<> playAudioAsync(QVariantMap item, QVariant sourceName = {});
    Q_INVOKABLE QCoro::QmlTask playAudio(const QVariantMap& item, const QVariant& sourceName = {});
    QCoro::Task<> playAudioPlaylistAsync(QVariantList queue, int startIndex, QVariant sourceName = {});
    Q_INVOKABLE QCoro::QmlTask playAudioPlaylist(const QVariantList& queue, int startIndex,
                                                 const QVariant& sourceName = {});
    Q_INVOKABLE void playNextAudio();
    Q_INVOKABLE void playPreviousAudio();
    // Plays or pauses; a stopped or ended audio starts its current item again from the start.
    Q_INVOKABLE void togglePlayAudio();
    // A place at or past the end is the end of the item: the queue moves on as it would there.
    // A double, as QML numbers are (its compiler cannot pass a qint64); fractions are dropped.
    Q_INVOKABLE void seekAudio(double positionMs);
    // Stops the player and keeps the queue and its current item (the close button's stopAudio
    // forgets them).
    QCoro::Task<> haltAudioAsync();
    QCoro::Task<> stopAudioAsync();
    Q_INVOKABLE QCoro::QmlTask stopAudio();
    Q_INVOKABLE void toggleShuffle();
    // A copy of list in an order drawn at random, with the manager's own draw: "play shuffled" on
    // the list pages takes its first item and queue from it.
    Q_INVOKABLE QVariantList shuffled(const QVariantList& list) const;

    // --- video
    // Makes a player for a local path or a network address (not yet loaded: call initialize()).
    // The manager owns it; hand it over with playVideo.
    Q_INVOKABLE VideoPlayerController* createVideoController(const QString& source);
    // The network file of a video at the chosen quality (see chooseFileIndex), without burnt-in
    // subtitles when the label has such a file; the empty text when there is none or its address
    // is not a web address (isWebAddress).
    Q_INVOKABLE QString videoFileUrl(const QVariantMap& video) const;
    static QString videoFileUrl(const QVariantMap& video, const QString& preferredLabel);
    // The source a video starts from: its downloaded file when localPath names a file on disk,
    // else the network file of the chosen quality (videoFileUrl); the empty text when neither.
    Q_INVOKABLE QString videoSource(const QString& localPath, const QVariantMap& video) const;
    static QString videoSource(const QString& localPath, const QVariantMap& video,
                               const QString& preferredLabel);
    // The WebVTT address of that same file's subtitles, the empty text when it has none (or no web
    // address).
    Q_INVOKABLE QString subtitlesUrl(const QVariantMap& video) const;
    QCoro::Task<> playVideoAsync(QVariantMap video, VideoPlayerController* player, QVariantList list);
    Q_INVOKABLE QCoro::QmlTask playVideo(const QVariantMap& video, QObject* player,
                                         const QVariantList& list = {});
    QCoro::Task<> stopVideoAsync(bool forceDispose = false);
    Q_INVOKABLE QCoro::QmlTask stopVideo(bool forceDispose = false);
    Q_INVOKABLE void togglePlayVideo();
    // Pauses the video at its start, the page staying open; play goes on from there.
    Q_INVOKABLE void stopVideoPlayback();
    // The open video page tells what it shows; the last page to report is the open one until it
    // reports its closing.
    Q_INVOKABLE void reportVideoPage(QObject* page, bool fullScreen);
    Q_INVOKABLE void videoPageClosed(QObject* page);
    // Asks the open video page to fill the screen or leave it (videoFullScreenRequested).
    void requestVideoFullScreen(bool on);
    // The next or previous video of the list the current one was opened from. Previous first
    // goes back to the start when the video has played more than 3 s.
    Q_INVOKABLE void playNextVideo();
    Q_INVOKABLE void playPreviousVideo();
    Q_INVOKABLE void minimizeVideo();
    Q_INVOKABLE void maximizeVideo();

    Q_INVOKABLE void dispose();

    // The shuffle choice: draws until a candidate is accepted (see the .cpp for the rule).
    static int chooseShuffleIndex(int length, int current, const QList<int>& history, const RandomDraw& draw);

signals:
    // Anything but the audio position changed (for callers that follow the whole state).
    void changed();
    void offlineManagerChanged();
    void currentAudioChanged();
    void currentAudioIndexChanged();
    void isAudioPlayingChanged();
    void isShuffleChanged();
    void playlistNameChanged();
    void audioPositionChanged();
    void audioDurationChanged();
    void shuffleHistoryChanged();
    void lastPositionNotifyTimeChanged();
    void videoControllerChanged();
    void currentVideoChanged();
    void currentVideoIndexChanged();
    void isVideoMinimizedChanged();
    void isVideoPlayingChanged();
    void isPlayerActiveChanged();
    void hasNextVideoChanged();
    void hasPreviousVideoChanged();
    void videoQualityChanged();
    void volumeChanged();
    void mutedChanged();
    void audioStateChanged();
    void hasVideoPageChanged();
    void isVideoFullScreenChanged();
    void isVideoStoppedChanged();
    void videoFullScreenRequested(bool on);
    // A seek moved the audio's position (not its normal advance).
    void audioSeeked(qint64 positionMs);

private:
    void connectAudioEvents();
    QCoro::Task<> _playCurrentAudio();
    // ended: the current item ended by itself, so the end of the queue is the end.
    void _playNextAudio(bool ended = false);
    void _onVideoStateChange();
    void onVideoFinished();
    QCoro::Task<> _playFollowingVideo(QPointer<VideoPlayerController> finished, int step = 1);
    int currentVideoListIndex() const;
    void applyVolume(VideoPlayerController* player) const;
    // The audio player and the current video take the volume and mute; then the change is announced.
    void applyVolumeToPlayers();
    QCoro::Task<> installVideo(QVariantMap video, VideoPlayerController* player, QVariantList list,
                               bool minimized);
    // The position's tick is not a change of state: it does not wake changed().
    void publish() { m_notifier.publish(); }
    void setCurrentAudio(const QVariantMap& item);
    void clearCurrentAudio();

    std::unique_ptr<AudioBackend> m_audioPlayer;
    QPointer<OfflineManager> m_offlineManager;
    LocalPathLookup m_localPathLookup;
    RandomDraw m_randomDraw;

    QVariantMap m_currentAudio;
    bool m_hasAudio = false;
    QueueModel* m_audioQueue = nullptr; // a child: QML reads it as long as the manager lives
    bool m_isAudioPlaying = false;
    bool m_audioStarting = false;
    bool m_audioHalted = false;
    bool m_audioEnded = false;
    QString m_audioSource;
    bool m_isShuffle = false;
    QString m_playlistName;
    bool m_hasPlaylistName = false;
    qint64 m_audioPosition = 0;
    qint64 m_audioDuration = 0;
    QDateTime m_lastPositionNotifyTime;
    quint64 m_audioRequest = 0;

    QPointer<VideoPlayerController> m_videoController;
    QVariantMap m_currentVideo;
    bool m_hasVideo = false;
    QueueModel* m_videoQueue = nullptr;
    bool m_isVideoMinimized = false;
    bool m_isVideoPlaying = false;
    bool m_disposed = false;
    QString m_videoQuality = QStringLiteral("auto");
    double m_volume = 1.0;
    bool m_muted = false;
    QPointer<QObject> m_videoPage;
    bool m_videoFullScreen = false;
    bool m_videoStopped = false;
    PropertyNotifier m_notifier{this, {"audioPosition", "lastPositionNotifyTime"}};
};
