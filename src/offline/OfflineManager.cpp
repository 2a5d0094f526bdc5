// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "offline/OfflineManager.h"

#include "catalog/CatalogKeys.h"
#include "catalog/JwApiService.h"
#include "offline/OfflineFiles.h"
#include "offline/OfflineLimits.h"
#include "offline/OfflineLog.h"
#include "offline/TaskTimeout.h"
#include "platform/Clock.h"
#include "platform/HostProbe.h"
#include "platform/Origins.h"
#include "settings/PreferencesStore.h"

#include <QCoroTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <chrono>
#include <utility>

namespace {
const OfflineLimits& limits() {
    return OfflineLimits::current();
}
std::chrono::milliseconds ms(int v) {
    return std::chrono::milliseconds(v);
}
} // namespace

const QStringList OfflineManager::mainCategoryKeys = CatalogKeys::mainKeys();

OfflineManager::OfflineManager(QObject* parent)
    : QObject(parent), m_catalog([this] { return getLocalPath(false); }),
      m_downloads([this] { return getLocalPath(false); }), m_stampWriter([this] {
          CoalescingFileWriter::Job job;
          job.path = getLocalPath(false) + u'/' + QLatin1String(OfflineFiles::lastUpdate);
          const QByteArray bytes = m_pendingStamp.toUtf8();
          job.encode = [bytes] { return bytes; };
          return job;
      }) {
    connect(&m_catalog, &CatalogStore::writeFailed, this, [](const QString& error) {
        qCDebug(lcOffline).noquote() << QStringLiteral("Error guardando catálogo: ") + error;
    });
    connect(&m_queue, &DownloadQueue::groupsChanged, this, [this] { publish(); });
    connect(&m_queue, &DownloadQueue::progressChanged, this, &OfflineManager::downloadGroupProgressChanged);
    connect(&m_queue, &DownloadQueue::concurrencyChanged, this, &OfflineManager::downloadSettingsChanged);
    m_queue.setWaitCheck([this](const QString&, const QJsonObject& item, bool isVideo, qint64 remaining) {
        return waitReasonFor(item, isVideo, remaining);
    });
    // Jobs waiting for the connection start again once it is back.
    connect(this, &OfflineManager::isOfflineModeChanged, &m_queue, &DownloadQueue::recheck);
    loadDownloadSettings();
    m_lastProgressNotify.start();
    m_notifier.reset();
}

// The waiting ids are swapped out before the first signal, so a slot that adds an id or publishes
// again does not disturb this loop. Such an id waits in the fresh set for the next publish. As the
// ids form a set, an item that changed several times is announced once.
void OfflineManager::publish(bool always) {
    // Items first: a tile follows its own item without waiting for the lists.
    for (const QString& id : std::exchange(m_unannouncedStates, {}))
        emit downloadStateChanged(id);
    m_notifier.publish(always);
}

OfflineManager::~OfflineManager() {
    // Saves still waiting for a pause are written now, while the folders they go to can still be
    // found; the program stores nothing else at the end.
    m_catalog.writeOutNow();
    // The custom folder string is declared after the stores and so is destroyed before them; their
    // path lambda can be used in this body but not from their own destructors.
    m_downloads.writer().writeOutNow();
    m_stampWriter.writeOutNow();
}

QStringList OfflineManager::downloadedIds() const {
    // A QSet has no fixed order, so the list must not be relied on for sorting or position.
    const QSet<QString>& ids = m_downloads.ids();
    return QStringList(ids.cbegin(), ids.cend());
}

// ---------------------------------------------------------------- start-up

QCoro::Task<> OfflineManager::initializeAsync() {
    if (m_initialized)
        co_return;
    // Set before the work is queued, so a second call cannot start it twice. It therefore means
    // that start-up has been requested, not that the stores are loaded.
    m_initialized = true;
    QTimer::singleShot(0, this, [this] { initializeDeferred(); });
}

QCoro::QmlTask OfflineManager::initialize() {
    return initializeAsync();
}

QCoro::Task<> OfflineManager::initializeDeferred() {
    // The coroutine may still be waiting when the manager is deleted. The pointer then turns null,
    // and members may be used after a wait only if it is still set.
    QPointer<OfflineManager> self(this);
    try {
        PreferencesStore* prefs = PreferencesStore::open();
        if (prefs->getBool(QStringLiteral("offline_mode"), false)) {
            m_isOfflineMode = true;
        } else {
            m_isOfflineMode = false;
            // Not awaited: the stores load while the lookup is still running, and its outcome is
            // published separately.
            checkInternetAndUpdateMode();
        }
        const QString audio = prefs->getString(QStringLiteral("custom_audio_path"));
        const QString video = prefs->getString(QStringLiteral("custom_video_path"));
        // Both folders must be known before the two load calls below, because getLocalPath() reads
        // them; otherwise the files would be looked for in the default folder.
        m_customAudioPath = audio;
        m_customVideoPath = video;
        loadCaches();
        loadLastUpdateTime();
        // Announces mode, folders and stamp. The stores are only queued at this point and publish
        // again themselves once read.
        publish(true);
        if (!m_isOfflineMode) {
            co_await QCoro::sleepFor(ms(limits().ageCheckDelayMs));
            if (!self)
                co_return;
            co_await checkAndUpdateCatalog();
        }
    } catch (const std::exception& e) {
        qCDebug(lcOffline).noquote() << QStringLiteral("Error en initialize: ") + QString::fromUtf8(e.what());
    }
}

void OfflineManager::loadCaches() {
    const QString folder = getLocalPath(false);
    if (folder.isEmpty()) {
        qCDebug(lcOffline).noquote() << QStringLiteral("Error cargando caché inicial: no folder");
        return;
    }
    // Both run interleaved with whatever the screens do first.
    QTimer::singleShot(0, this, [this] { loadCatalogTask(); });
    QTimer::singleShot(0, this, [this] { loadDownloadsTask(); });
}

QCoro::Task<> OfflineManager::loadCatalogTask() {
    QPointer<OfflineManager> self(this);
    const bool used = co_await m_catalog.load();
    if (self && used)
        publish(true);
}

QCoro::Task<> OfflineManager::loadDownloadsTask() {
    QPointer<OfflineManager> self(this);
    const bool used = co_await m_downloads.load();
    if (!self)
        co_return;
    // The queue is read after the index, so jobs stored meanwhile are seen as stored.
    m_queue.load();
    if (used) {
        emit downloadsReloaded();
        publish(true);
    }
}

void OfflineManager::loadLastUpdateTime() {
    const QString path = getLocalPath(false) + u'/' + QLatin1String(OfflineFiles::lastUpdate);
    QFile f(path);
    // Without a file the date stays invalid, which checkAndUpdateCatalog() takes as "update due".
    // Text that cannot be parsed ends the same way below.
    if (!f.exists())
        return;
    if (!f.open(QIODevice::ReadOnly)) {
        qCDebug(lcOffline).noquote() << QStringLiteral("Error cargando última actualización: ") +
                                            f.errorString();
        return;
    }
    const auto t = OfflineFiles::parseTimeStamp(QString::fromUtf8(f.readAll()));
    m_lastCatalogUpdate = t ? *t : QDateTime();
}

QCoro::Task<bool> OfflineManager::saveLastUpdateTime() {
    QPointer<OfflineManager> self(this);
    const QDateTime now = Clock::now();
    // Must be set before save(), since the writer's job takes its bytes from this member.
    m_pendingStamp = OfflineFiles::formatTimeStamp(now);
    const bool ok = co_await m_stampWriter.save();
    if (!self)
        co_return false;
    if (!ok) {
        qCDebug(lcOffline).noquote()
            << QStringLiteral("Error guardando última actualización: ") +
                   QStringLiteral("cannot write %1").arg(QLatin1String(OfflineFiles::lastUpdate));
        co_return false;
    }
    // Taken over only after a successful write, so the date in memory never runs ahead of the one
    // on disk.
    m_lastCatalogUpdate = now;
    co_return true;
}

QCoro::Task<> OfflineManager::checkAndUpdateCatalog() {
    ++m_ageChecks;
    QPointer<OfflineManager> self(this);
    if (!co_await hasInternetAsync() || !self)
        co_return;
    if (m_lastCatalogUpdate.isValid()) {
        // Whole hours, rounded down: 5 h 59 min is 21540 s, gives 5 and skips the update; 6 h is
        // 21600 s, gives 6 and starts it. A stamp in the future gives zero or less and also skips.
        const qint64 hours = m_lastCatalogUpdate.secsTo(Clock::now()) / 3600;
        if (hours < 6)
            co_return;
    }
    co_await prefetchCatalogSilentAsync();
}

// ---------------------------------------------------------------- folders

QString OfflineManager::getLocalPath(bool isVideo) {
    // The first usable folder wins: the custom one, then the one under LOCALAPPDATA, then the
    // application data folder. A custom folder that does not exist at the moment is passed over
    // but stays set, so it is used again once it is back. Without custom folders audio and video
    // share one base. The default folders are created on demand, so asking for a path can write to
    // disk.
    const QString custom = isVideo ? m_customVideoPath : m_customAudioPath;
    if (!custom.isEmpty() && QFileInfo(custom).isDir())
        return custom;
    const QString appData = qEnvironmentVariable("LOCALAPPDATA");
    if (!appData.isEmpty()) {
        const QString folder = appData + QStringLiteral("/JWLibrary/Media");
        if (QFileInfo(folder).isDir() || QDir().mkpath(folder))
            return folder;
        qCDebug(lcOffline).noquote() << QStringLiteral("No se pudo acceder a LOCALAPPDATA: ") +
                                            QStringLiteral("cannot create %1").arg(folder);
    }
    // On Linux the application's data folder is where a user's documents for this program belong.
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(docs);
    return docs;
}

// ---------------------------------------------------------------- catalogue

std::optional<QJsonObject> OfflineManager::cachedCategory(const QString& key) const {
    return m_catalog.entry(key);
}

QJsonValue OfflineManager::getCachedCategory(const QString& key) const {
    const QJsonValue stored = m_catalog.value(key);
    // QML gets null for an absent key, never undefined.
    return stored.isUndefined() ? QJsonValue(QJsonValue::Null) : stored;
}

QCoro::Task<> OfflineManager::saveCatalogAsync(QString key, QJsonObject data) {
    // A failed or timed-out fetch is represented by {}, so ignoring it keeps the last good copy in
    // the store.
    if (data.isEmpty())
        co_return;
    m_catalog.store(key, data);
    co_return;
}

QCoro::QmlTask OfflineManager::saveCatalog(const QString& key, const QJsonObject& data) {
    return saveCatalogAsync(key, data);
}

QCoro::Task<QJsonObject> OfflineManager::fetchDataUnifiedAsync(QString key, int timeoutMs) {
    // The caller's limit is put around a second call without one. When it runs out, that inner
    // call goes on and can still store its answer for the next reader.
    if (timeoutMs >= 0) {
        QPointer<OfflineManager> self(this);
        auto answer = co_await awaitWithTimeout(fetchDataUnifiedAsync(key, -1), timeoutMs);
        if (answer)
            co_return *answer;
        // A deleted manager has no store left to ask, hence the plain {}.
        co_return self ? cachedCategory(key).value_or(QJsonObject()) : QJsonObject();
    }
    if (auto stored = m_catalog.entry(key)) {
        // This only queues the refresh, so the stored copy is returned without waiting for the
        // network, even if it is old.
        updateCategoryInBackground(key);
        co_return *stored;
    }
    QPointer<OfflineManager> self(this);
    try {
        if (co_await hasInternetAsync()) {
            auto answer =
                co_await awaitWithTimeout(JwApiService::fetchCategory(key), limits().fetchTimeoutMs);
            if (!answer)
                qCDebug(lcOffline).noquote() << QStringLiteral("Timeout fetching ") + key;
            // A time-out becomes {} here, so it takes the same path as an empty answer: nothing is
            // stored and the caller receives {}.
            const QJsonObject data = answer.value_or(QJsonObject());
            if (!data.isEmpty() && self) {
                co_await saveCatalogAsync(key, data);
                co_return data;
            }
        }
    } catch (const std::exception& e) {
        qCDebug(lcOffline).noquote() << QStringLiteral("Error fetching ") + key + QStringLiteral(": ") +
                                            QString::fromUtf8(e.what());
    }
    co_return QJsonObject();
}

QCoro::QmlTask OfflineManager::fetchDataUnified(const QString& key, int timeoutMs) {
    return fetchDataUnifiedAsync(key, timeoutMs);
}

void OfflineManager::updateCategoryInBackground(const QString& key) {
    if (m_backgroundUpdates.contains(key))
        return;
    // Inserted when the refresh is queued, not when it starts, so two requests for a key in the
    // same turn of the event loop lead to one fetch.
    m_backgroundUpdates.insert(key);
    QTimer::singleShot(0, this, [this, key] { refreshInBackground(key); });
}

// The key is taken by value because the timer's lambda, which holds the other copy, may be gone
// while this coroutine waits.
QCoro::Task<> OfflineManager::refreshInBackground(QString key) {
    QPointer<OfflineManager> self(this);
    bool stored = false;
    try {
        if (co_await hasInternetAsync() && self) {
            auto answer =
                co_await awaitWithTimeout(JwApiService::fetchCategory(key), limits().fetchTimeoutMs);
            const QJsonObject data = answer.value_or(QJsonObject());
            if (!data.isEmpty() && self) {
                co_await saveCatalogAsync(key, data);
                stored = true;
            }
        }
    } catch (const std::exception& e) {
        qCDebug(lcOffline).noquote() << QStringLiteral("Error updating ") + key +
                                            QStringLiteral(" in background: ") + QString::fromUtf8(e.what());
    }
    if (!self)
        co_return;
    // Reached after success, time-out and exception alike. A key left in the set would block its
    // refreshes for the rest of the run.
    m_backgroundUpdates.remove(key);
    if (!stored)
        co_return;
    co_await QCoro::sleepFor(ms(limits().backgroundNotifyDelayMs));
    // Publishing is skipped while other refreshes are queued or running, so a burst of them causes
    // fewer updates of the screens.
    if (self && m_backgroundUpdates.isEmpty())
        publish(true);
}

QCoro::Task<> OfflineManager::clearCacheAsync() {
    m_catalog.clear();
    publish(true);
    // The old cache file is looked for in the application data folder, whatever custom folder is
    // set. Downloaded media and their index are not touched.
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString old = docs + u'/' + QLatin1String(OfflineFiles::oldCache);
    if (QFile::exists(old) && !QFile::remove(old))
        qCDebug(lcOffline).noquote() << QStringLiteral("Error clearing cache: ") +
                                            QStringLiteral("cannot delete %1").arg(old);
    co_return;
}

QCoro::QmlTask OfflineManager::clearCache() {
    return clearCacheAsync();
}

QCoro::Task<> OfflineManager::updateFromNetworkAsync() {
    QPointer<OfflineManager> self(this);
    co_await prefetchCatalogAsync();
    // Stored responses are not a property, so a plain publish() need not announce them; this one
    // always raises changed().
    if (self)
        publish(true);
}

QCoro::QmlTask OfflineManager::updateFromNetwork() {
    return updateFromNetworkAsync();
}

QCoro::Task<bool> OfflineManager::flushAsync() {
    QPointer<OfflineManager> self(this);
    const bool catalogOk = co_await m_catalog.flush();
    if (!self)
        co_return false;
    // The index is flushed even if the catalogue failed, and the result is true only when both
    // succeeded. The update stamp is not included; saveLastUpdateTime() waits for its own write.
    const bool indexOk = co_await m_downloads.writer().flush();
    co_return catalogOk&& indexOk;
}

QCoro::QmlTask OfflineManager::flush() {
    return flushAsync();
}

// ---------------------------------------------------------------- connectivity

QCoro::Task<bool> OfflineManager::probe(int timeoutMs) {
    // Only a name lookup, no connection. An empty list or a null first address counts as offline.
    const QList<QHostAddress> addresses = co_await HostProbe::lookup(Origins::probeHost(), timeoutMs);
    co_return !addresses.isEmpty() && !addresses.first().isNull();
}

QCoro::Task<bool> OfflineManager::hasInternetAsync() {
    // Checked first so that offline mode causes no lookup at all.
    if (m_isOfflineMode)
        co_return false;
    co_return co_await probe(limits().probeTimeoutMs);
}

QCoro::QmlTask OfflineManager::hasInternet() {
    return hasInternetAsync();
}

QCoro::Task<> OfflineManager::checkInternetAndUpdateMode() {
    QPointer<OfflineManager> self(this);
    const bool online = co_await probe(limits().startProbeTimeoutMs);
    if (!self)
        co_return;
    // A failed lookup is only logged; m_isOfflineMode keeps the value from the preferences, and
    // later calls probe again for themselves.
    if (!online && !m_isOfflineMode)
        qCDebug(lcOffline).noquote() << QStringLiteral("Sin conexión a internet detectada");
    publish(true);
}
