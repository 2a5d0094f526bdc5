// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "offline/DownloadVerifier.h"

#include "catalog/CatalogJson.h"
#include "offline/OfflineFiles.h"
#include "offline/OfflineManager.h"
#include "platform/FileChecksum.h"

#include <QCoroFuture>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QVariantMap>
#include <QtConcurrent>

namespace {

// A record's checksum is outside input: only 32 hex digits count as one.
QByteArray md5Of(const QJsonValue& value) {
    // A value that is not a string turns into empty text, which does not match, so a missing, null
    // or malformed checksum comes out empty and check() has nothing to compare. The text is
    // lowercased because the hasher gives lowercase hex and the two are compared byte for byte.
    static const QRegularExpression hex(QStringLiteral("^[0-9a-fA-F]{32}$"));
    const QString text = value.toString();
    return hex.match(text).hasMatch() ? text.toLower().toLatin1() : QByteArray();
}

qint64 sizeOf(const QJsonValue& value) {
    // A size written as text, such as "1234", is not converted: it gives -1, the same as no size
    // at all.
    if (!value.isDouble())
        return -1;
    const double n = value.toDouble();
    // The upper bound keeps the cast to qint64 in range, and NaN fails both comparisons. A
    // fraction is cut off, so 10.7 becomes 10.
    return n >= 0 && n < 1e15 ? qint64(n) : -1;
}

} // namespace

DownloadVerifier::DownloadVerifier(OfflineManager* offline, QObject* parent)
    : QObject(parent), m_offline(offline),
      m_hasher([](const QString& path) { return FileChecksum::md5HexNow(path); }) {}

DownloadVerifier::~DownloadVerifier() {
    // The worker reports to this object: it stops after the file it is on and is waited for.
    if (m_stop)
        m_stop->store(true);
    // Returns at once when no check was ever started.
    m_work.waitForFinished();
}

// run() calls this on its own thread before the worker starts, so each path is settled by then and
// the worker needs nothing from the offline store.
QList<DownloadVerifier::Target>
DownloadVerifier::targetsFrom(const QJsonArray& records,
                              const std::function<QString(const QString&, bool)>& mediaPath,
                              const std::function<QString(const QString&)>& subtitlesPath) {
    QList<Target> targets;
    for (const QJsonValue& value : records) {
        const QJsonObject record = value.toObject();
        const QString id = itemId(record);
        // Only files the program built are read: an id that is no plain file name names none.
        if (!OfflineFiles::isSafeFileName(id))
            continue;
        Target t;
        t.id = id;
        t.title = record.value(QLatin1String("title")).toString();
        t.isVideo = record.value(QLatin1String("type")).toString() == QLatin1String("video");
        t.record = record;
        t.mediaPath = mediaPath(id, t.isVideo);
        t.expectedSize = sizeOf(record.value(QLatin1String("fileSize")));
        t.expectedMd5 = md5Of(record.value(QLatin1String("fileChecksum")));
        t.catalogueFiles = record.value(QLatin1String("files")).toArray();
        // Subtitles count only for a video whose record names them. Otherwise the checksum stays
        // empty and check() skips that step.
        if (t.isVideo && record.contains(QLatin1String("localSubtitles"))) {
            t.subtitlesPath = subtitlesPath(id);
            t.subtitlesMd5 = md5Of(record.value(QLatin1String("subtitlesChecksum")));
        }
        targets << t;
    }
    return targets;
}

// The cheap tests come first: with a recorded size of 1000 and a file of 990 bytes the answer is
// Damaged without reading the file for its MD5.
DownloadVerifier::Verdict DownloadVerifier::check(const Target& t, const Hasher& md5) {
    const QFileInfo media(t.mediaPath);
    if (!media.isFile())
        return Verdict::Damaged;
    const qint64 size = media.size();
    QByteArray expectedMd5 = t.expectedMd5;
    Verdict verdict = Verdict::Good;
    if (t.expectedSize >= 0 || !expectedMd5.isEmpty()) {
        // With only a checksum recorded the size is not compared, and the hash below decides
        // alone.
        if (t.expectedSize >= 0 && size != t.expectedSize)
            return Verdict::Damaged;
    } else {
        // An older record: the catalogue file of the same size is the one that was stored.
        bool matched = false;
        for (const QJsonValue& value : t.catalogueFiles) {
            const QJsonObject file = value.toObject();
            // The first entry of that size wins. If it has no usable checksum, the size alone
            // makes the file Good.
            if (sizeOf(file.value(QLatin1String("filesize"))) == size) {
                matched = true;
                expectedMd5 = md5Of(file.value(QLatin1String("checksum")));
                break;
            }
        }
        // Not returned yet: the subtitles are still compared below and can turn Unknown into
        // Damaged.
        if (!matched)
            verdict = Verdict::Unknown;
    }
    // A file that cannot be read hashes to an empty array, which differs from the expected value,
    // so it counts as damaged.
    if (!expectedMd5.isEmpty() && md5(t.mediaPath) != expectedMd5)
        return Verdict::Damaged;
    if (!t.subtitlesMd5.isEmpty() && md5(t.subtitlesPath) != t.subtitlesMd5)
        return Verdict::Damaged;
    return verdict;
}

QStringList DownloadVerifier::damagedTitles() const {
    QStringList titles;
    for (const QVariant& entry : m_damaged)
        titles << entry.toMap().value(QStringLiteral("title")).toString();
    return titles;
}

void DownloadVerifier::downloadDamagedAgain() {
    if (!m_offline)
        return;
    // The list keeps its entries until the next check ends. Asking again while an item is still in
    // the queue adds no second job for it.
    for (const QVariant& entry : std::as_const(m_damaged)) {
        const QVariantMap map = entry.toMap();
        m_offline->queueMediaAsync(map.value(QStringLiteral("item")).toJsonObject(),
                                   map.value(QStringLiteral("isVideo")).toBool()); // not waited for
    }
}

void DownloadVerifier::start() {
    run(); // not waited for; the properties tell how it goes
}

QCoro::Task<bool> DownloadVerifier::run() {
    // m_running is set before the first co_await, so a second call made while the worker runs ends
    // here.
    if (m_running || !m_offline)
        co_return false;
    OfflineManager* offline = m_offline;
    const QList<Target> targets = targetsFrom(
        offline->downloadedItems(),
        [offline](const QString& id, bool isVideo) { return offline->mediaFilePath(id, isVideo); },
        [offline](const QString& id) { return offline->subtitlesFilePath(id); });
    m_running = true;
    m_checked = 0;
    m_total = int(targets.size());
    emit runningChanged();
    emit progressChanged();

    // Each run gets a flag of its own, shared with the worker so that it outlives either side.
    auto stop = std::make_shared<std::atomic<bool>>(false);
    m_stop = stop;
    const Hasher hasher = m_hasher;
    QPointer<DownloadVerifier> self(this);
    m_work = QtConcurrent::run([this, targets, hasher, stop] {
        QList<int> damaged;
        // The flag is looked at between files, so a stop takes effect once the current file has
        // been hashed.
        for (int i = 0; i < targets.size() && !stop->load(); ++i) {
            // Only row numbers go back; they stay valid because the worker and this coroutine hold
            // copies of the same list. Unknown is not reported.
            if (check(targets.at(i), hasher) == Verdict::Damaged)
                damaged << i;
            // Queued to this object, which waits for the worker before it goes.
            QMetaObject::invokeMethod(
                this,
                [this, n = i + 1] {
                    m_checked = n;
                    emit progressChanged();
                },
                Qt::QueuedConnection);
        }
        return damaged;
    });
    // The object may be destroyed during this wait, so self is tested before a member is touched.
    const QList<int> found = co_await m_work;
    if (!self)
        co_return false;
    QVariantList list;
    for (int i : found) {
        const Target& t = targets.at(i);
        list << QVariantMap{{QStringLiteral("itemId"), t.id},
                            {QStringLiteral("title"), t.title},
                            {QStringLiteral("isVideo"), t.isVideo},
                            {QStringLiteral("item"), t.record}};
    }
    // All results are in place before the first signal, so a handler that reads the properties
    // sees the finished check as a whole.
    m_checked = m_total;
    m_damaged = list;
    m_hasResult = true;
    m_running = false;
    emit progressChanged();
    emit resultChanged();
    emit runningChanged();
    emit finished(int(m_damaged.size()));
    co_return true;
}
