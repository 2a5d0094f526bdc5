// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "offline/DownloadIndex.h"

#include "platform/AtomicFile.h"
#include "platform/JsonText.h"

#include "catalog/CatalogJson.h"
#include "offline/OfflineFiles.h"
#include "offline/OfflineLimits.h"

#include "platform/SignalWait.h"

#include <QCoroFuture>
#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QPointer>
#include <QtConcurrent>
#include <algorithm>

namespace {
// What the worker thread hands back to load(). Absent also stands when there is no folder to read
// from; an empty array counts as Read with both lists empty.
struct IndexFile {
    enum State { Absent, Unusable, Read };
    State state = Absent;
    QJsonArray records; // the entries that are objects, in stored order
    QJsonArray others;  // every other entry, as stored
};

IndexFile readIndexFile(const QString& path, qint64 cap) {
    IndexFile out;
    QFile f(path);
    if (!f.exists())
        return out;
    // Set ahead of the checks so that each early return below reports the file as unusable.
    out.state = IndexFile::Unusable;
    if (!f.open(QIODevice::ReadOnly)) {
        AtomicFile::keepAside(path);
        return out;
    }
    // Never more than cap + 1 bytes (one more tells a file over the cap), nor a buffer bigger
    // than the file.
    const QByteArray bytes = f.read(std::min(std::max<qint64>(f.size(), 0), cap) + 1);
    f.close();
    if (bytes.size() > cap) {
        AtomicFile::keepAside(path);
        return out;
    }
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &err);
    // An empty file ends up here too, since it is not an array.
    if (err.error != QJsonParseError::NoError || !doc.isArray()) {
        AtomicFile::keepAside(path);
        return out;
    }
    out.state = IndexFile::Read;
    // Splits by kind and keeps the order within each: [A, "x", B] gives records [A, B] and others
    // ["x"].
    for (const QJsonValue& v : doc.array())
        (v.isObject() ? out.records : out.others).append(v);
    return out;
}
} // namespace

DownloadIndex::DownloadIndex(std::function<QString()> folder, QObject* parent)
    : QObject(parent), m_folder(std::move(folder)), m_writer([this] {
          CoalescingFileWriter::Job job;
          job.path = filePath();
          if (job.path.isEmpty())
              job.error = QStringLiteral("no folder for %1").arg(QLatin1String(OfflineFiles::downloadsIndex));
          // Both lists are captured here because encode runs on a worker thread, where the members
          // may not be read.
          const QJsonArray records = m_items;
          const QJsonArray others = m_unreadable;
          job.encode = [records, others] {
              // The entries that aren't records go first, so [A, "x", B] is written back as ["x",
              // A, B]; the records keep their order among themselves.
              QJsonArray all = others;
              for (const QJsonValue& v : records)
                  all.append(v);
              return keepingByteOrderMarks(QJsonDocument(all).toJson(QJsonDocument::Compact));
          };
          return job;
      }) {
    m_writer.hold(); // until the file has been read
}

QString DownloadIndex::filePath() const {
    const QString folder = m_folder();
    return folder.isEmpty() ? QString() : folder + u'/' + QLatin1String(OfflineFiles::downloadsIndex);
}

MediaItem DownloadIndex::find(const QString& id) const {
    for (const QJsonValue& v : m_items) {
        const QJsonObject o = v.toObject();
        if (itemId(o) == id)
            return MediaItem(o);
    }
    return {};
}

void DownloadIndex::put(const MediaItem& record) {
    const QString id = record.id();
    // Counts down so that a removal doesn't shift the indexes still to be visited, and goes on
    // after a match because a loaded file may hold an id twice.
    for (qsizetype i = m_items.size() - 1; i >= 0; --i)
        if (itemId(m_items.at(i).toObject()) == id)
            m_items.removeAt(i);
    // A replaced record moves to the end: putting a new A into [A, B, C] gives [B, C, A].
    m_items.append(record.toJson());
    m_ids.insert(id);
    if (m_loadState != Loaded)
        m_touchedDuringLoad.insert(id);
}

void DownloadIndex::remove(const QString& id) {
    for (qsizetype i = m_items.size() - 1; i >= 0; --i)
        if (itemId(m_items.at(i).toObject()) == id)
            m_items.removeAt(i);
    m_ids.remove(id);
    // Noted even when no record matched: the file may still hold this id, and load() would bring
    // the removed record back.
    if (m_loadState != Loaded)
        m_touchedDuringLoad.insert(id);
}

QCoro::Task<bool> DownloadIndex::save() {
    if (m_loadState == NotLoaded)
        load(); // changed before anyone read the file: read it first so nothing on disk is lost
    // While the file is being read the writer is held, so this request waits and is written after
    // the merge, when load() releases the writer.
    return m_writer.save();
}

// Needed after a merge, which brings in records that never went through put().
void DownloadIndex::rebuildIds() {
    m_ids.clear();
    for (const QJsonValue& v : std::as_const(m_items))
        m_ids.insert(itemId(v.toObject()));
}

QCoro::Task<bool> DownloadIndex::load() {
    QPointer<DownloadIndex> self(this);
    if (m_loadState == Loaded)
        co_return false;
    if (m_loadState == Loading) {
        co_await signalOrTimeout(this, &DownloadIndex::loadedFromDisk);
        co_return true;
    }
    m_loadState = Loading;
    const QString path = filePath();
    IndexFile loaded;
    if (!path.isEmpty())
        loaded = co_await QtConcurrent::run(readIndexFile, path, OfflineLimits::current().indexFileCapBytes);
    // The index may have been destroyed while the file was read; nothing of it may be used before
    // this.
    if (!self)
        co_return false;
    // For an absent or unusable file the list and ids stay as put() and remove() left them.
    if (loaded.state == IndexFile::Read) {
        // Entries changed while the file was being read are newer than the file's.
        QJsonArray merged;
        // With [A, B, C] in the file, A removed and a new B put meanwhile, only C is taken from
        // the file and the result is [C, B].
        for (const QJsonValue& v : std::as_const(loaded.records))
            if (!m_touchedDuringLoad.contains(itemId(v.toObject())))
                merged.append(v);
        for (const QJsonValue& v : std::as_const(m_items))
            merged.append(v);
        m_items = merged;
        // Has to be in place before the writer is released, or the next write would drop these
        // entries from the file.
        m_unreadable = loaded.others;
        rebuildIds();
    }
    m_touchedDuringLoad.clear();
    m_loadState = Loaded;
    // Starts a write at once if a save was asked for meanwhile, so the merged list must be
    // complete by now.
    m_writer.release();
    emit loadedFromDisk();
    co_return loaded.state == IndexFile::Read;
}
