// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Media downloads of OfflineManager: the media folders, the downloads index and progress.
#include "offline/OfflineManager.h"

#include "catalog/Artwork.h"
#include "catalog/CatalogJson.h"
#include "offline/OfflineFiles.h"
#include "offline/OfflineLimits.h"
#include "offline/OfflineLog.h"
#include "platform/BandwidthLimiter.h"
#include "platform/Clock.h"
#include "platform/DiskSpace.h"
#include "platform/FileDownload.h"
#include "platform/HttpClient.h"
#include "platform/ResumableDownload.h"
#include "settings/PreferencesStore.h"

#include <QCoreApplication>
#include <QCoroFuture>
#include <QCoroTimer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkInformation>
#include <QPointer>
#include <QUrl>
#include <QtConcurrent>
#include <chrono>

namespace {
// Downloads media with their pictures and subtitles, records them in the downloads index and
// deletes them again. Requests from the interface go through m_queue, while downloadMediaAsync()
// fetches directly; fetchMedia() does the work for the direct way and takes the hooks a queue job
// needs. Progress lives in m_progress and is announced through publish(), with m_unannouncedStates
// collecting the ids that changed. Paths are built from ids in a few helpers, and deletion
// compares recorded paths with those same helpers, so folder layout and deletion must stay in
// step. Coroutines test a QPointer after a wait before they touch members.
const OfflineLimits& limits() {
    return OfflineLimits::current();
}

QJsonObject chooseFile(const QJsonObject& item, bool isVideo, const QString& quality) {
    const QJsonArray files = item.value(QLatin1String("files")).toArray();
    // A negative index means no file suits; the empty object then has no address to fetch, and
    // fetchMedia() ends the download there.
    const int chosen = chooseFileIndex(files, isVideo, preferredVideoLabel(quality));
    return chosen < 0 ? QJsonObject() : files.at(chosen).toObject();
}

const QString kLocalSubtitles = QStringLiteral("localSubtitles");
} // namespace

namespace {
// The one place that sets the layout for media: a video "abc" in folder "/data" becomes
// "/data/Movies/abc.mp4", audio becomes "/data/Audio/abc.mp3". The id goes in as it is, so callers
// must have checked it.
QString mediaFileIn(const QString& folder, const QString& id, bool isVideo) {
    if (isVideo)
        return folder + QStringLiteral("/Movies/") + id + QStringLiteral(".mp4");
    return folder + QStringLiteral("/Audio/") + id + QStringLiteral(".mp3");
}
} // namespace

// Does not test the id. storedMediaPath() is the form that answers an unsafe id with an empty
// path.
QString OfflineManager::mediaFilePath(const QString& id, bool isVideo) {
    return mediaFileIn(getLocalPath(isVideo), id, isVideo);
}

QString OfflineManager::storedMediaPath(const QString& id, bool isVideo) {
    return OfflineFiles::isSafeFileName(id) ? mediaFilePath(id, isVideo) : QString();
}

QString OfflineManager::storedMediaPathIn(const QString& folder, const QString& id, bool isVideo) {
    return OfflineFiles::isSafeFileName(id) && !folder.isEmpty() ? mediaFileIn(folder, id, isVideo)
                                                                 : QString();
}

QString OfflineManager::subtitlesFilePath(const QString& id) {
    // Subtitles share the video's folder and base name, differing only in the extension.
    return getLocalPath(true) + QStringLiteral("/Movies/") + id + QStringLiteral(".vtt");
}

QString OfflineManager::imageFilePath(const QString& id) {
    // Pictures lie under the audio folder, for videos too. ownFilesOf() relies on the same choice
    // when it decides what may be deleted.
    return getLocalPath(false) + QStringLiteral("/images/") + id + QStringLiteral(".jpg");
}

QString OfflineManager::localSubtitlesPath(const QString& id) {
    const QString path = safeString(m_downloads.find(id).json().value(kLocalSubtitles));
    // The index is outside input: only the file the program stored for this video is read.
    if (!OfflineFiles::isSafeFileName(id) ||
        !OfflineFiles::isOwnFile(path, subtitlesFilePath(id), getLocalPath(true)))
        return {};
    // The index may name a file that has since been removed, so the disk has the last word.
    return QFileInfo(path).isFile() ? path : QString();
}

void OfflineManager::setProgress(const QString& id, double fraction, bool forceNotify) {
    // The value is kept even when it is not announced. With a gap of 200 ms, reports 50 and 150 ms
    // after the last announcement only update the map, and one at 210 ms publishes. The id waits
    // in m_unannouncedStates until then.
    m_progress.insert(id, fraction);
    m_unannouncedStates.insert(id);
    if (forceNotify || m_lastProgressNotify.elapsed() >= limits().progressNotifyGapMs) {
        m_lastProgressNotify.restart();
        publish();
    }
}

void OfflineManager::removeProgress(const QString& id) {
    // The missing entry also makes onProgress in fetchMedia() ignore reports that arrive late, so
    // they cannot bring the progress back.
    m_progress.remove(id);
    m_unannouncedStates.insert(id);
    publish();
}

QCoro::Task<bool> OfflineManager::downloadMediaAsync(QJsonObject item, bool isVideo) {
    // Without a control object the fetch takes the plain transfer, which has no pause or cancel
    // hooks.
    const DownloadQueue::FetchResult result = co_await fetchMedia(std::move(item), isVideo, {}, {}, nullptr);
    co_return result.outcome == DownloadQueue::Outcome::Stored;
}

QCoro::Task<bool> OfflineManager::queueMediaAsync(QJsonObject item, bool isVideo) {
    return m_queue.enqueueOne(std::move(item), isVideo);
}

QCoro::QmlTask OfflineManager::queueMedia(const QJsonObject& item, bool isVideo) {
    return queueMediaAsync(item, isVideo);
}

// Goes through connection, id, address, transfer, MD5, picture, subtitles and index in that order.
// The index entry is written last, so an item whose media failed is never indexed. The outcome
// matters to the queue: it retries network errors and fetches a damaged file once more before the
// job fails.
QCoro::Task<DownloadQueue::FetchResult>
OfflineManager::fetchMedia(QJsonObject item, bool isVideo, std::function<void(qint64, qint64)> progress,
                           std::function<void()> verifying, std::shared_ptr<DownloadQueue::Control> control) {
    using Outcome = DownloadQueue::Outcome;
    // The text arrives here as a variable, which the translation tools cannot collect;
    // QT_TRANSLATE_NOOP at the calls marks the literals for them.
    auto failed = [](Outcome outcome, const char* text) {
        return DownloadQueue::FetchResult{outcome, QCoreApplication::translate("DownloadQueue", text)};
    };
    QPointer<OfflineManager> self(this);
    // This and the two checks below end before setProgress(), so they leave no progress entry to
    // clean up.
    if (!co_await hasInternetAsync() || !self)
        co_return failed(Outcome::Offline, QT_TRANSLATE_NOOP("DownloadQueue", "Sin conexión"));
    const QString id = itemId(item);
    // The id becomes a file name: one that could leave the media folder or that the file system
    // refuses is not downloaded at all.
    if (!OfflineFiles::isSafeFileName(id))
        co_return failed(Outcome::Failed, QT_TRANSLATE_NOOP("DownloadQueue", "Elemento no válido"));
    const QJsonObject file = chooseFile(item, isVideo, m_videoQuality);
    // Only web addresses are fetched (isWebAddress): a catalogue entry must not make the program
    // read local files or other schemes.
    const QUrl url(mediaFileAddress(file));
    if (url.isEmpty())
        co_return failed(Outcome::Failed, QT_TRANSLATE_NOOP("DownloadQueue", "Sin archivo para descargar"));

    // The entry must exist before the transfer starts, since onProgress drops reports for an id
    // without one.
    setProgress(id, 0.01, true);
    const QString target = mediaFilePath(id, isVideo);
    auto onProgress = [this, self, id, progress](qint64 received, qint64 total) {
        if (!self || !m_progress.contains(id))
            return;
        // Kept inside 0.01 to 0.99: 0 of 1000 bytes gives 0.01, 500 gives 0.5 and 1000 gives 0.99.
        // The value 1.0 is left for the moment the item is indexed. With an unknown total there is
        // nothing to divide by, so it stays at 0.01.
        const double f = total > 0 ? std::clamp(double(received) / double(total), 0.01, 0.99) : 0.01;
        setProgress(id, f, false);
        if (progress)
            progress(received, total);
    };
    // A body far longer than the catalogue says is not that file: it stops there, and nothing of
    // it stays.
    const qint64 catalogueSize = safeInt(file.value(QLatin1String("filesize")));
    const qint64 cap = OfflineFiles::mediaByteCap(catalogueSize);
    // Lowercased because md5Of() gives lowercase hex and the two are compared as text.
    const QString expectedMd5 = safeString(file.value(QLatin1String("checksum"))).toLower();
    FileDownloadResult result;
    if (control) {
        // A job of the queue: the file arrives in a part file that a pause, a drop or a restart
        // leaves for the next try, which asks only for the rest; it gets its name once its size
        // and MD5 are right.
        ResumableDownload::Options options;
        // The stall limit is at most 30 seconds: a configured 60000 ms becomes 30000, while 10000
        // stays as it is.
        options.stallTimeoutMs = std::min(limits().downloadTimeoutMs, 30000);
        options.maxBytes = cap;
        // A missing, zero or negative catalogue size is handed over as -1, not as a size the file
        // would have to match.
        options.expectedSize = catalogueSize > 0 ? catalogueSize : -1;
        options.md5 = expectedMd5.toLatin1();
        options.limiter = BandwidthLimiter::shared();
        options.progress = onProgress;
        auto* transfer = new ResumableDownload(HttpClient::request(url), target, options, this);
        // The transfer is a child of this object and can be deleted with it, while the hooks live
        // in the shared control object. The guarded pointer turns a late call into nothing.
        QPointer<ResumableDownload> guard(transfer);
        control->pause = [guard] {
            if (guard)
                guard->pause();
        };
        control->cancel = [guard] {
            if (guard)
                guard->cancel();
        };
        const ResumableDownload::Result got = co_await transfer->run();
        // Emptied as soon as the transfer ends, so the queue finds no hook during the hashing,
        // picture and subtitle steps. This is done before self is tested because control does not
        // belong to this object.
        control->pause = {};
        control->cancel = {};
        if (guard)
            guard->deleteLater();
        if (!self)
            co_return failed(Outcome::Stopped, "");
        using RO = ResumableDownload::Outcome;
        // The result is translated into the plain transfer's form, so both branches share the
        // failure handling below.
        result.ok = got.outcome == RO::Done;
        result.status = got.status;
        result.noSpace = got.outcome == RO::NoSpace;
        result.overCap = got.outcome == RO::OverCap;
        result.timedOut = got.outcome == RO::TimedOut;
        if (!result.ok) {
            removeProgress(id);
            // A pause and a cancel both end as Stopped without a text, since neither is a failure
            // to explain to the user.
            if (got.outcome == RO::Paused || got.outcome == RO::Cancelled)
                co_return failed(Outcome::Stopped, "");
            if (got.outcome == RO::Corrupt)
                co_return failed(Outcome::Corrupt, QT_TRANSLATE_NOOP("DownloadQueue", "Archivo dañado"));
            // The server may have answered 200 before the connection broke. Setting the status to
            // 0 makes the shared check below treat this as a network error and not as an answer
            // from the server.
            if (got.outcome == RO::NetworkError || got.outcome == RO::TimedOut)
                result.status = 0;
            qCDebug(lcOffline).noquote()
                << QStringLiteral("Download of ") + id + QStringLiteral(" ended: ") + got.error;
        }
    } else {
        result = co_await FileDownload::toFile(HttpClient::request(url), target, limits().downloadTimeoutMs,
                                               cap, onProgress);
    }
    if (!self)
        co_return failed(Outcome::Stopped, "");
    if (!result.ok) {
        removeProgress(id);
        // A full disk and an oversized body are tested before the status: with a status of 0 they
        // would otherwise pass for a broken connection, which the queue tries again.
        if (result.noSpace)
            co_return failed(Outcome::NoSpace,
                             QT_TRANSLATE_NOOP("DownloadQueue", "No queda espacio en el disco"));
        if (result.overCap)
            co_return failed(Outcome::Failed,
                             QT_TRANSLATE_NOOP("DownloadQueue", "El archivo es más grande de lo anunciado"));
        // No status or a timeout counts as a connection problem. An answer such as 404 goes on to
        // the last case and is shown with its number.
        if (result.status == 0 || result.timedOut)
            co_return failed(Outcome::NetworkError,
                             QT_TRANSLATE_NOOP("DownloadQueue", "Se cortó la conexión"));
        DownloadQueue::FetchResult answer{
            Outcome::Failed,
            QCoreApplication::translate("DownloadQueue", "El servidor respondió %1").arg(result.status)};
        co_return answer;
    }

    // The stored file is checked against the catalogue's MD5 off the GUI thread; a file that
    // differs is removed and counts as damaged.
    if (verifying)
        verifying();
    // Named, not a temporary inside co_await: GCC 12 frees such a lambda's captures too early.
    QFuture<QByteArray> hashing = QtConcurrent::run(&OfflineManager::md5Of, target);
    // Hashed even when the catalogue has no checksum, because the result goes into the record as
    // "fileChecksum", which DownloadVerifier compares later.
    const QByteArray md5 = co_await hashing;
    if (!self)
        co_return failed(Outcome::Stopped, "");
    const qint64 fileSize = QFileInfo(target).size();
    // The plain transfer was not given the MD5, so this is where its file is compared. An
    // unreadable file gives an empty hash and counts as damaged when a checksum is expected;
    // without one the file is accepted.
    if (!expectedMd5.isEmpty() && QString::fromLatin1(md5) != expectedMd5) {
        QFile::remove(target);
        removeProgress(id);
        co_return failed(Outcome::Corrupt, QT_TRANSLATE_NOOP("DownloadQueue", "Archivo dañado"));
    }
    // Only a picture the program stored itself becomes the record's "localImage": a path from
    // the item (or its artwork family) could name any file, which deleting the download removes.
    QString localImage;
    const QString art = Artwork::getImageUrl(withoutOwnFields(item));
    if (isWebAddress(art))
        localImage = co_await downloadImageAsync(art, id);
    if (!self)
        co_return failed(Outcome::Stopped, "");

    // The video's subtitles go beside it so they work offline; without them the video still counts.
    QString localSubtitles;
    // For audio the address is empty, so the step is skipped.
    const QUrl subtitles(isVideo ? subtitlesAddress(file) : QString());
    if (isWebAddress(subtitles)) {
        const QString path = subtitlesFilePath(id);
        const FileDownloadResult got = co_await FileDownload::toFile(
            HttpClient::request(subtitles), path, limits().imageTimeoutMs, BodyCap::kSubtitles);
        if (!self)
            co_return failed(Outcome::Stopped, "");
        // A failed subtitle download leaves localSubtitles empty, and the record then names no
        // subtitles.
        if (got.ok)
            localSubtitles = path;
    }

    // Starts from the item without the program's own fields, so those added below describe this
    // download and not something the item brought along.
    QJsonObject record = withoutOwnFields(item);
    if (!localImage.isEmpty())
        record.insert(QStringLiteral("localImage"), localImage);
    if (!localSubtitles.isEmpty())
        record.insert(kLocalSubtitles, localSubtitles);
    // Later code rebuilds the media path from this field: ownFilesOf() and DownloadVerifier take
    // "video" as .mp4 under Movies and anything else as .mp3 under Audio.
    record.insert(QStringLiteral("type"), isVideo ? QStringLiteral("video") : QStringLiteral("audio"));
    record.insert(QStringLiteral("downloadDate"), OfflineFiles::formatTimeStamp(Clock::now()));
    if (!md5.isEmpty())
        record.insert(QStringLiteral("fileChecksum"), QString::fromLatin1(md5));
    // Taken from the file on disk, not from the catalogue. JSON numbers are doubles, which hold
    // whole numbers exactly up to 2^53.
    record.insert(QStringLiteral("fileSize"), double(fileSize));
    const QString subtitlesMd5 =
        safeString(file.value(QLatin1String("subtitles")).toObject().value(QLatin1String("checksum")));
    // This is the catalogue's checksum for the subtitles, not one computed here, and it is
    // recorded only when the subtitles were stored.
    if (!localSubtitles.isEmpty() && !subtitlesMd5.isEmpty())
        record.insert(QStringLiteral("subtitlesChecksum"), subtitlesMd5.toLower());
    // Must come before the progress of 1.0: that call publishes at once, and whoever reacts to it
    // should already find the item in the index.
    m_downloads.put(MediaItem(record));
    setProgress(id, 1.0, true);
    co_await m_downloads.save(); // a failed index write keeps the item indexed in memory
    if (!self)
        co_return failed(Outcome::Stopped, "");

    // Keeps the full progress visible for a moment. The result is returned only after this pause,
    // so a queue job also lasts that much longer.
    co_await QCoro::sleepFor(std::chrono::milliseconds(limits().progressLingerMs));
    if (self)
        removeProgress(id);
    co_return DownloadQueue::FetchResult{Outcome::Stored, {}};
}

// Runs on a worker thread and touches no member. An empty result means the file could not be
// opened or read.
QByteArray OfflineManager::md5Of(const QString& path) {
    QFile f(path);
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!f.open(QIODevice::ReadOnly) || !hash.addData(&f))
        return QByteArray();
    return hash.result().toHex();
}

QCoro::QmlTask OfflineManager::downloadMedia(const QJsonObject& item, bool isVideo) {
    // A download asked for by the interface is a job of the queue, shown on the downloads page.
    return queueMediaAsync(item, isVideo);
}

QCoro::Task<QString> OfflineManager::downloadImageAsync(QString address, QString name) {
    const QUrl url(address);
    // Both parts are tested here as well because this can be called without fetchMedia(): the
    // address must be a web address and the name becomes a file name.
    if (!isWebAddress(url) || !OfflineFiles::isSafeFileName(name))
        co_return QString();
    const QString path = imageFilePath(name);
    QNetworkRequest request(url); // artwork goes without the program's User-Agent
    const FileDownloadResult result =
        co_await FileDownload::toFile(request, path, limits().imageTimeoutMs, BodyCap::kArtwork);
    // An empty path means no picture was stored; fetchMedia() then leaves "localImage" out and the
    // download still counts.
    co_return result.ok ? path : QString();
}

QCoro::Task<> OfflineManager::downloadAllAsync(QJsonArray items, bool isVideo, QString categoryKey,
                                               QJsonObject category) {
    QPointer<OfflineManager> self(this);
    m_cancelRequested = false;
    QJsonObject built;
    built.insert(QStringLiteral("media"), items);
    // The category's fields are laid over the item list, so a "media" field in category replaces
    // the one inserted above in what is stored. The downloads below still follow items.
    for (auto it = category.constBegin(); it != category.constEnd(); ++it)
        built.insert(it.key(), it.value());
    QJsonObject response;
    response.insert(QStringLiteral("category"), built);
    // The catalogue is saved before the group starts, so the list is kept even if the downloads
    // are cancelled or there is no connection.
    co_await saveCatalogAsync(categoryKey, response);
    if (!self)
        co_return;
    QList<DownloadQueue::Entry> entries;
    entries.reserve(items.size());
    for (const QJsonValue& v : std::as_const(items))
        entries.append({v.toObject(), isVideo});
    // The run counts from here, so a cancel while the connection is checked stops it too.
    co_await m_queue.enqueue(entries, categoryKey, [this]() { return hasInternetAsync(); });
}

QCoro::QmlTask OfflineManager::downloadAll(const QJsonArray& items, bool isVideo, const QString& categoryKey,
                                           const QJsonObject& category) {
    return downloadAllAsync(items, isVideo, categoryKey, category);
}

void OfflineManager::cancelAllDownloads() {
    m_cancelRequested = true;
    m_queue.cancelAll();
    publish();
}

QCoro::Task<bool> OfflineManager::downloadGroupAsync(QList<DownloadQueue::Entry> entries, QString groupKey) {
    return m_queue.enqueue(std::move(entries), std::move(groupKey));
}

QCoro::QmlTask OfflineManager::downloadGroup(const QVariantList& entries, const QString& groupKey) {
    QList<DownloadQueue::Entry> list;
    list.reserve(entries.size());
    // A map without "item" gives an empty object, and one without "isVideo" counts as audio.
    for (const QVariant& v : entries) {
        const QVariantMap entry = v.toMap();
        list.append({QJsonObject::fromVariantMap(entry.value(QStringLiteral("item")).toMap()),
                     entry.value(QStringLiteral("isVideo")).toBool()});
    }
    return downloadGroupAsync(std::move(list), groupKey);
}

void OfflineManager::cancelDownloadGroup(const QString& groupKey) {
    m_queue.cancelGroup(groupKey);
}

QVariantMap OfflineManager::downloadGroupProgress(const QString& groupKey) const {
    return DownloadQueue::toMap(m_queue.progress(groupKey));
}

bool OfflineManager::isMediaDownloaded(const QString& id) const {
    // Asks the index, not the disk: a media file removed by other means still counts as downloaded
    // until its entry is deleted.
    return m_downloads.contains(id);
}

double OfflineManager::getDownloadProgress(const QString& id) const {
    // Gives 0.0 for an id with no transfer under way, including one that finished and whose entry
    // has been removed.
    return m_progress.value(id, 0.0).toDouble();
}

QCoro::Task<QString> OfflineManager::getLocalMediaPathAsync(QString id, bool isVideo) {
    if (!OfflineFiles::isSafeFileName(id))
        co_return QString();
    const QString path = mediaFilePath(id, isVideo);
    // The opposite of isMediaDownloaded(): it looks at the disk and not at the index.
    co_return QFileInfo(path).isFile() ? path : QString();
}

QCoro::QmlTask OfflineManager::getLocalMediaPath(const QString& id, bool isVideo) {
    return getLocalMediaPathAsync(id, isVideo);
}

// The files of a download the program may delete: those it built for this id, where it built them.
// The index is outside input (an older program's file, or edited): a record naming any other file
// keeps its entry until deleted, but that file is never touched.
QStringList OfflineManager::ownFilesOf(const QString& id, const QJsonObject& record) {
    QStringList files;
    if (!OfflineFiles::isSafeFileName(id))
        return files;
    const bool isVideo = record.value(QLatin1String("type")).toString() == QLatin1String("video");
    const QString media = mediaFilePath(id, isVideo);
    // The media path is built, not read from the record, so it is compared with itself; what the
    // call can still reject is its place relative to the folder. The two paths below come from the
    // record and must also match the built ones.
    if (OfflineFiles::isOwnFile(media, media, getLocalPath(isVideo)))
        files.append(media);
    const QString subtitles = safeString(record.value(kLocalSubtitles));
    if (OfflineFiles::isOwnFile(subtitles, subtitlesFilePath(id), getLocalPath(true)))
        files.append(subtitles);
    const QString image = safeString(record.value(QLatin1String("localImage")));
    if (OfflineFiles::isOwnFile(image, imageFilePath(id), getLocalPath(false)))
        files.append(image);
    return files;
}

QCoro::Task<> OfflineManager::deleteMediaAsync(QString id) {
    QPointer<OfflineManager> self(this);
    QString error;
    // A copy, so it stays usable whatever happens to the index. For an id that is not indexed it
    // is empty and no file is touched.
    const QJsonObject entry = m_downloads.find(id).toJson();
    if (!entry.isEmpty()) {
        const QStringList files = ownFilesOf(id, entry);
        for (const QString& path : files) {
            const QFileInfo info(path);
            // exists() follows a symbolic link and is false when the target is gone, so
            // isSymLink() is needed for a dangling link to be removed too. A file that is already
            // missing is no error.
            if ((info.exists() || info.isSymLink()) && !QFile::remove(path)) {
                error = QStringLiteral("cannot delete %1").arg(path);
                break;
            }
        }
    }
    // The entry stays in the index when a file could not be removed, so the deletion can be tried
    // again. Files removed before the failing one are then simply passed over.
    if (!error.isEmpty()) {
        qCDebug(lcOffline).noquote() << QStringLiteral("Error borrando: ") + error;
        co_return;
    }
    m_downloads.remove(id);
    m_unannouncedStates.insert(id);
    // If the write fails, the entry is still gone in memory and the change is published all the
    // same; the failure is only logged.
    const bool written = co_await m_downloads.save();
    if (!self)
        co_return;
    if (!written)
        qCDebug(lcOffline).noquote()
            << QStringLiteral("Error borrando: ") +
                   QStringLiteral("cannot write %1").arg(QLatin1String(OfflineFiles::downloadsIndex));
    publish();
}

QCoro::QmlTask OfflineManager::deleteMedia(const QString& id) {
    return deleteMediaAsync(id);
}

QCoro::Task<> OfflineManager::setCustomAudioPathAsync(QString path) {
    QPointer<OfflineManager> self(this);
    // Set before the wait, so code that runs while the preference is being written already sees
    // the new folder. Files stored earlier are not moved here.
    m_customAudioPath = path;
    co_await PreferencesStore::open()->setString(QStringLiteral("custom_audio_path"), path);
    if (self)
        publish();
}

QCoro::QmlTask OfflineManager::setCustomAudioPath(const QString& path) {
    return setCustomAudioPathAsync(path);
}

QCoro::Task<> OfflineManager::setCustomVideoPathAsync(QString path) {
    QPointer<OfflineManager> self(this);
    // As with the audio folder, the member changes first and the announcement comes after the
    // preference has been written.
    m_customVideoPath = path;
    co_await PreferencesStore::open()->setString(QStringLiteral("custom_video_path"), path);
    if (self)
        publish();
}

QCoro::QmlTask OfflineManager::setCustomVideoPath(const QString& path) {
    return setCustomVideoPathAsync(path);
}

// ---------------------------------------------------------------- download settings and waits

namespace {
const QString kBandwidthKey = QStringLiteral("download_bandwidth");
const QString kMeteredKey = QStringLiteral("download_on_metered");
constexpr qint64 kMaxBandwidth = qint64(1) << 40; // far above any connection; keeps the arithmetic safe
} // namespace

void OfflineManager::loadDownloadSettings() {
    PreferencesStore* prefs = PreferencesStore::open();
    // A plain number of bytes a second; anything else (or a negative one) is no limit.
    const QJsonValue bandwidth = prefs->value(kBandwidthKey);
    // A stored 500000 is used as it is, -5 becomes 0, and text or a missing value gives 0, which
    // means no limit.
    m_bandwidthLimit =
        bandwidth.isDouble() ? std::clamp<qint64>(qint64(bandwidth.toDouble()), 0, kMaxBandwidth) : 0;
    m_allowMetered = prefs->getBool(kMeteredKey, false);
    // The shared limiter must be told here too, since reading the preference alone would not slow
    // a transfer.
    BandwidthLimiter::shared()->setBytesPerSecond(m_bandwidthLimit);
}

void OfflineManager::setDownloadConcurrency(int value) {
    // The queue's concurrencyChanged is forwarded as downloadSettingsChanged (also when QML sets
    // queue.concurrency itself), so nothing is announced here.
    m_queue.setConcurrency(value);
}

void OfflineManager::setBandwidthLimit(qint64 bytesPerSecond) {
    bytesPerSecond = std::clamp<qint64>(bytesPerSecond, 0, kMaxBandwidth);
    // Compared after the clamp, so -5 with no limit set becomes 0 and counts as no change: nothing
    // is stored or announced.
    if (bytesPerSecond == m_bandwidthLimit)
        return;
    m_bandwidthLimit = bytesPerSecond;
    // Queue transfers hold this same shared limiter through their options, so it is the object to
    // change and not just the member.
    BandwidthLimiter::shared()->setBytesPerSecond(bytesPerSecond);
    // The same plain number the settings page stores.
    PreferencesStore::open()->setValueNow(kBandwidthKey, double(bytesPerSecond));
    emit downloadSettingsChanged();
}

void OfflineManager::setAllowMetered(bool allow) {
    if (allow == m_allowMetered)
        return;
    m_allowMetered = allow;
    PreferencesStore::open()->setValueNow(kMeteredKey, allow);
    emit downloadSettingsChanged();
    // Comes after the member is set, because waitReasonFor() reads it. Without this call, jobs
    // waiting as "metered" would not be looked at again on account of the new setting.
    m_queue.recheck();
}

// Gives the first reason that applies, in the order network, disk, metered; an empty string lets
// the job start.
QString OfflineManager::waitReasonFor(const QJsonObject& item, bool isVideo, qint64 remainingBytes) {
    if (m_isOfflineMode)
        return QStringLiteral("network");
    const QString id = itemId(item);
    // The margin is added to what is still to come: 300 MB remaining with a margin of 100 MB asks
    // for 400 MB. A job with nothing known to remain still needs the margin.
    if (DiskSpace::isShort(getLocalPath(isVideo), remainingBytes + limits().diskMarginBytes)) {
        // Said once per job, not on every look while it waits.
        if (!m_diskWaits.contains(id)) {
            m_diskWaits.insert(id);
            DiskSpace::reportFull(getLocalPath(isVideo));
        }
        return QStringLiteral("disk");
    }
    // Forgetting the id once there is room means a disk that fills up again later is reported
    // again.
    m_diskWaits.remove(id);
    const QNetworkInformation* info = QNetworkInformation::instance();
    // instance() is null while no network information backend is loaded, and a backend may not
    // know about metering. In both cases the connection counts as not metered and the job may
    // start.
    if (!m_allowMetered && info && info->supports(QNetworkInformation::Feature::Metered) && info->isMetered())
        return QStringLiteral("metered");
    return {};
}
