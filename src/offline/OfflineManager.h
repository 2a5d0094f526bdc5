// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "offline/CatalogStore.h"
#include "offline/DownloadIndex.h"
#include "offline/DownloadQueue.h"
#include "platform/PropertyNotifier.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QVariantMap>

// The offline store every screen leans on: the stored catalogue and its refresh, offline mode and
// the connectivity probe, the media folders, downloads and their index, and the catalogue prefetch.
//
// The operations are split by concern over OfflineManager.cpp (catalogue, mode, folders),
// OfflineDownloads.cpp (media downloads) and OfflinePrefetch.cpp (catalogue prefetch); the stored
// data lives in CatalogStore and DownloadIndex.
class OfflineManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariant downloadedItems READ downloadedItemsValue NOTIFY downloadedItemsChanged)
    Q_PROPERTY(QStringList downloadedIds READ downloadedIds NOTIFY downloadedIdsChanged)
    Q_PROPERTY(QVariantMap downloadProgress READ downloadProgress NOTIFY downloadProgressChanged)
    Q_PROPERTY(bool initialized READ initialized NOTIFY initializedChanged)
    Q_PROPERTY(bool cancelRequested READ cancelRequested NOTIFY cancelRequestedChanged)
    Q_PROPERTY(bool isDownloadingCatalog READ isDownloadingCatalog NOTIFY isDownloadingCatalogChanged)
    Q_PROPERTY(QString catalogStatusMessage READ catalogStatusMessage NOTIFY catalogStatusMessageChanged)
    Q_PROPERTY(double catalogDownloadPercentage READ catalogDownloadPercentage NOTIFY
                   catalogDownloadPercentageChanged)
    Q_PROPERTY(QDateTime lastCatalogUpdate READ lastCatalogUpdate NOTIFY lastCatalogUpdateChanged)
    Q_PROPERTY(bool isOfflineMode READ isOfflineMode NOTIFY isOfflineModeChanged)
    Q_PROPERTY(QString customAudioPath READ customAudioPath NOTIFY customAudioPathChanged)
    Q_PROPERTY(QString customVideoPath READ customVideoPath NOTIFY customVideoPathChanged)
    Q_PROPERTY(QStringList backgroundUpdates READ backgroundUpdates NOTIFY backgroundUpdatesChanged)
    // The download-all runs going on (a category's key, "playlist:" and a playlist's id).
    Q_PROPERTY(QStringList downloadGroups READ downloadGroups NOTIFY downloadGroupsChanged)
    // Every download, one job per row (see DownloadQueue).
    Q_PROPERTY(DownloadQueue* queue READ queue CONSTANT)
    // Download settings: jobs at once, bytes per second for all of them (0 = no limit), and whether
    // jobs start on a metered connection.
    Q_PROPERTY(int downloadConcurrency READ downloadConcurrency WRITE setDownloadConcurrency NOTIFY
                   downloadSettingsChanged)
    Q_PROPERTY(double bandwidthLimit READ bandwidthLimitValue WRITE setBandwidthLimitValue NOTIFY
                   downloadSettingsChanged)
    Q_PROPERTY(bool allowMetered READ allowMetered WRITE setAllowMetered NOTIFY downloadSettingsChanged)

public:
    // The main category keys of both prefetches, in order.
    static const QStringList mainCategoryKeys;

    explicit OfflineManager(QObject* parent = nullptr);
    ~OfflineManager() override;

    // Fields. "None" is an empty text or an invalid date.
    const CatalogStore& catalog() const { return m_catalog; }
    const QJsonArray& downloadedItems() const { return m_downloads.records(); }
    // The same for QML, whose type checker knows no QJsonArray (the value still holds one).
    QVariant downloadedItemsValue() const { return QVariant::fromValue(m_downloads.records()); }
    QStringList downloadedIds() const;
    QVariantMap downloadProgress() const { return m_progress; }
    bool initialized() const { return m_initialized; }
    bool cancelRequested() const { return m_cancelRequested; }
    bool isDownloadingCatalog() const { return m_isDownloadingCatalog; }
    QString catalogStatusMessage() const { return m_catalogStatusMessage; }
    double catalogDownloadPercentage() const { return m_catalogDownloadPercentage; }
    QDateTime lastCatalogUpdate() const { return m_lastCatalogUpdate; }
    bool isOfflineMode() const { return m_isOfflineMode; }
    QString customAudioPath() const { return m_customAudioPath; }
    QString customVideoPath() const { return m_customVideoPath; }
    // How often the catalogue's age was checked (once after start, when not offline).
    int ageChecks() const { return m_ageChecks; }
    QStringList backgroundUpdates() const {
        return QStringList(m_backgroundUpdates.cbegin(), m_backgroundUpdates.cend());
    }

    // ---- Catalogue cache, mode and connectivity ----
    // Returns at once (the task is already finished); the start-up work runs deferred.
    QCoro::Task<> initializeAsync();
    Q_INVOKABLE QCoro::QmlTask initialize();

    // The stored category response at once (refreshed behind it), else a fetched one, else {}.
    // timeoutMs >= 0 puts the caller's own limit on the wait: when it runs out, the answer is the
    // stored entry if one has arrived meanwhile, else {}.
    QCoro::Task<QJsonObject> fetchDataUnifiedAsync(QString key, int timeoutMs = -1);
    // Asks the service for a stored category again, without waiting (at most one request per key
    // at a time); the answer replaces the stored copy.
    void updateCategoryInBackground(const QString& key);
    Q_INVOKABLE QCoro::QmlTask fetchDataUnified(const QString& key, int timeoutMs = -1);

    // The stored category response, or null (QML) / nullopt (C++). No network.
    Q_INVOKABLE QJsonValue getCachedCategory(const QString& key) const;
    std::optional<QJsonObject> cachedCategory(const QString& key) const;

    // Keeps data under key and writes "catalog.json" (coalesced, see CatalogStore). {} is ignored.
    QCoro::Task<> saveCatalogAsync(QString key, QJsonObject data);
    Q_INVOKABLE QCoro::QmlTask saveCatalog(const QString& key, const QJsonObject& data);

    QCoro::Task<> updateFromNetworkAsync();
    Q_INVOKABLE QCoro::QmlTask updateFromNetwork();

    // False in offline mode without any network access; otherwise a name lookup of the probe host.
    QCoro::Task<bool> hasInternetAsync();
    Q_INVOKABLE QCoro::QmlTask hasInternet();

    QCoro::Task<> clearCacheAsync();
    Q_INVOKABLE QCoro::QmlTask clearCache();

    // The audio (false) or video (true) base folder.
    QString getLocalPath(bool isVideo);
    // Where the item's downloaded file is (or would be) kept; empty for an id that cannot be a name.
    QString storedMediaPath(const QString& id, bool isVideo);
    // The same inside a given base folder (getLocalPath's), without touching the disk.
    static QString storedMediaPathIn(const QString& folder, const QString& id, bool isVideo);

    // Writes whatever of the catalogue and the index is not on disk yet, and waits for it.
    QCoro::Task<bool> flushAsync();
    Q_INVOKABLE QCoro::QmlTask flush();

    // ---- Media downloads ----
    // Where the program stores a download's media file and a video's subtitles.
    QString mediaFilePath(const QString& id, bool isVideo);
    QString subtitlesFilePath(const QString& id);
    // One try of one item, now, outside the queue (the queue's own fetch step).
    QCoro::Task<bool> downloadMediaAsync(QJsonObject item, bool isVideo);
    // For the interface: the item as a job of the queue (queueMediaAsync).
    Q_INVOKABLE QCoro::QmlTask downloadMedia(const QJsonObject& item, bool isVideo);

    QCoro::Task<> downloadAllAsync(QJsonArray items, bool isVideo, QString categoryKey, QJsonObject category);
    Q_INVOKABLE QCoro::QmlTask downloadAll(const QJsonArray& items, bool isVideo, const QString& categoryKey,
                                           const QJsonObject& category);

    // Cancels every download-all run (see DownloadQueue for what a cancel stops).
    Q_INVOKABLE void cancelAllDownloads();
    // A download-all of entries ([{item, isVideo}]) under groupKey, on the shared queue; resolves
    // true once it went through them all, false when cancelled or already running.
    QCoro::Task<bool> downloadGroupAsync(QList<DownloadQueue::Entry> entries, QString groupKey);
    Q_INVOKABLE QCoro::QmlTask downloadGroup(const QVariantList& entries, const QString& groupKey);
    Q_INVOKABLE void cancelDownloadGroup(const QString& groupKey);
    // {total, done, failed, running} of a group's run.
    Q_INVOKABLE QVariantMap downloadGroupProgress(const QString& groupKey) const;
    QStringList downloadGroups() const { return m_queue.groups(); }
    const DownloadQueue& downloadQueue() const { return m_queue; }
    DownloadQueue* queue() { return &m_queue; }
    // A single item as a job of the queue; true once stored.
    QCoro::Task<bool> queueMediaAsync(QJsonObject item, bool isVideo);
    Q_INVOKABLE QCoro::QmlTask queueMedia(const QJsonObject& item, bool isVideo);

    // The download settings (preferences "download_concurrency", "download_bandwidth",
    // "download_on_metered"); the setters store them.
    int downloadConcurrency() const { return m_queue.concurrency(); }
    void setDownloadConcurrency(int value);
    qint64 bandwidthLimit() const { return m_bandwidthLimit; }
    void setBandwidthLimit(qint64 bytesPerSecond);
    double bandwidthLimitValue() const { return double(m_bandwidthLimit); }
    void setBandwidthLimitValue(double bytesPerSecond) { setBandwidthLimit(qint64(bytesPerSecond)); }
    bool allowMetered() const { return m_allowMetered; }
    void setAllowMetered(bool allow);
    Q_INVOKABLE bool isMediaDownloaded(const QString& id) const;
    Q_INVOKABLE double getDownloadProgress(const QString& id) const;

    // The quality setting video downloads choose their file by ("auto", "720p", ... "240p").
    void setVideoQuality(const QString& quality) { m_videoQuality = quality; }
    QString videoQuality() const { return m_videoQuality; }
    // The subtitle file stored with a downloaded video, or an empty text.
    Q_INVOKABLE QString localSubtitlesPath(const QString& id);

    // The existing downloaded file of the item, or an empty text.
    QCoro::Task<QString> getLocalMediaPathAsync(QString id, bool isVideo);
    Q_INVOKABLE QCoro::QmlTask getLocalMediaPath(const QString& id, bool isVideo);

    QCoro::Task<> deleteMediaAsync(QString id);
    Q_INVOKABLE QCoro::QmlTask deleteMedia(const QString& id);

    QCoro::Task<> setCustomAudioPathAsync(QString path);
    Q_INVOKABLE QCoro::QmlTask setCustomAudioPath(const QString& path);
    QCoro::Task<> setCustomVideoPathAsync(QString path);
    Q_INVOKABLE QCoro::QmlTask setCustomVideoPath(const QString& path);

    // Saves artwork as <audio base folder>/images/<name>.jpg; the path, or empty.
    QCoro::Task<QString> downloadImageAsync(QString url, QString name);

    // ---- Catalogue prefetch ----
    QCoro::Task<> prefetchCatalogAsync();
    Q_INVOKABLE QCoro::QmlTask prefetchCatalog();
    QCoro::Task<> prefetchCatalogSilentAsync();
    Q_INVOKABLE QCoro::QmlTask prefetchCatalogSilent();

    // The stores behind the fields (benchmarks and tests look at their writers).
    CatalogStore& catalogStore() { return m_catalog; }
    DownloadIndex& downloadIndex() { return m_downloads; }

signals:
    void downloadedItemsChanged();
    void downloadedIdsChanged();
    void downloadProgressChanged();
    void initializedChanged();
    void cancelRequestedChanged();
    void isDownloadingCatalogChanged();
    void catalogStatusMessageChanged();
    void catalogDownloadPercentageChanged();
    void lastCatalogUpdateChanged();
    void isOfflineModeChanged();
    void customAudioPathChanged();
    void customVideoPathChanged();
    void backgroundUpdatesChanged();
    void downloadGroupsChanged();
    void downloadSettingsChanged();
    // The counts of one download-all run changed.
    void downloadGroupProgressChanged(const QString& groupKey);
    // The download state (progress or downloaded) of one item changed.
    void downloadStateChanged(const QString& id);
    // The downloads index was read: any item's download state may have changed.
    void downloadsReloaded();
    // Any of the above, or the stored catalogue (read, refreshed, cleared).
    void changed();

private:
    QCoro::Task<> initializeDeferred();
    QCoro::Task<> loadCatalogTask();
    QCoro::Task<> loadDownloadsTask();
    void loadCaches();
    void loadLastUpdateTime();
    QCoro::Task<bool> saveLastUpdateTime();
    QCoro::Task<> checkInternetAndUpdateMode();
    QCoro::Task<> checkAndUpdateCatalog();
    QCoro::Task<> refreshInBackground(QString key);
    QCoro::Task<bool> probe(int timeoutMs);
    QString imageFilePath(const QString& id);
    QStringList ownFilesOf(const QString& id, const QJsonObject& record);

    void setProgress(const QString& id, double fraction, bool forceNotify);
    void removeProgress(const QString& id);
    // Announces the changed properties, the download state of the items waiting for it, and
    // changed() (always, when something without a property changed too).
    void publish(bool always = false);

    // One try of one item, the queue's fetch step (downloadMediaAsync without the queue).
    // With control (the queue's), the transfer resumes from a part file and can be paused.
    QCoro::Task<DownloadQueue::FetchResult> fetchMedia(QJsonObject item, bool isVideo,
                                                       std::function<void(qint64, qint64)> progress,
                                                       std::function<void()> verifying,
                                                       std::shared_ptr<DownloadQueue::Control> control);
    // The lowercase hex MD5 of a file, empty when it cannot be read (runs on a worker thread).
    static QByteArray md5Of(const QString& path);
    // Why a job may not start now ("network", "disk", "metered" or "").
    QString waitReasonFor(const QJsonObject& item, bool isVideo, qint64 remainingBytes);
    void loadDownloadSettings();

    QCoro::Task<> downloadCategoryImages(QJsonObject category);
    QCoro::Task<> downloadItemImage(QJsonObject item);
    QCoro::Task<> storeMediaList(QString key, QJsonArray media);

    CatalogStore m_catalog;
    DownloadIndex m_downloads;
    DownloadQueue m_queue{[this](DownloadQueue::FetchContext c) {
                              return fetchMedia(c.item, c.isVideo, c.progress, c.verifying, c.control);
                          },
                          [this](const QString& id) { return m_downloads.contains(id); },
                          [this] { return getLocalPath(false); }};
    qint64 m_bandwidthLimit = 0;
    QSet<QString> m_diskWaits; // jobs told to wait for disk space (announced once each)
    bool m_allowMetered = false;
    QVariantMap m_progress;
    bool m_initialized = false;
    bool m_cancelRequested = false;
    bool m_isDownloadingCatalog = false;
    QString m_catalogStatusMessage;
    double m_catalogDownloadPercentage = 0;
    QDateTime m_lastCatalogUpdate;
    bool m_isOfflineMode = false;
    QString m_customAudioPath;
    QString m_customVideoPath;
    QString m_videoQuality = QStringLiteral("auto");
    QSet<QString> m_backgroundUpdates;
    int m_ageChecks = 0;
    QElapsedTimer m_lastProgressNotify;
    QSet<QString> m_unannouncedStates;
    PropertyNotifier m_notifier{this};
    CoalescingFileWriter m_stampWriter;
    QString m_pendingStamp;
};
