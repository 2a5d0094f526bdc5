// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "offline/CatalogStore.h"

#include "platform/AtomicFile.h"
#include "platform/JsonScan.h"
#include "platform/JsonText.h"

#include "offline/OfflineFiles.h"
#include "offline/OfflineLimits.h"

#include "platform/SignalWait.h"

#include <QCoroFuture>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QtConcurrent>
#include <algorithm>
#include <optional>

namespace {
using Entries = QHash<QString, QByteArray>;

// A file that holds something but cannot be read is set aside, not left for the next write to
// replace: it may hold categories the service no longer answers. So is one over the cap.
std::optional<Entries> readCatalogFile(const QString& path, qint64 cap) {
    QFile f(path);
    if (!f.exists())
        return std::nullopt;
    // Only a missing file skips this: one that exists but won't open is set aside before the empty
    // result lets the next write take its path.
    if (!f.open(QIODevice::ReadOnly)) {
        AtomicFile::keepAside(path);
        return std::nullopt;
    }
    // Never more than cap + 1 bytes (one more tells a file over the cap), nor a buffer bigger
    // than the file.
    const QByteArray bytes = f.read(std::min(std::max<qint64>(f.size(), 0), cap) + 1);
    f.close();
    // With a cap of 100, a file of 100 bytes gives 100 and passes, while one of 5000 gives 101 and
    // is turned away without being parsed.
    if (bytes.size() > cap) {
        AtomicFile::keepAside(path);
        return std::nullopt;
    }
    auto entries = CatalogStore::splitObject(bytes);
    // An empty or blank file also yields nullopt but stays where it is, as it holds nothing to
    // lose.
    if (!entries && !bytes.trimmed().isEmpty())
        AtomicFile::keepAside(path);
    return entries;
}

QJsonValue decode(const QByteArray& text) {
    // A category is an object, decoded in place; any other value is wrapped in a list first.
    const bool container = text.startsWith('{') || text.startsWith('[');
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(container ? text : '[' + text + ']', &err);
    if (err.error != QJsonParseError::NoError)
        return QJsonValue(QJsonValue::Undefined);
    if (doc.isObject())
        return doc.object();
    if (container)
        return doc.array();
    // The size test catches text that is only valid once wrapped: "5" becomes [5] and gives 5, but
    // "1,2" becomes [1,2], which is not one value and counts as undefined.
    return doc.array().size() == 1 ? doc.array().at(0) : QJsonValue(QJsonValue::Undefined);
}

// Lets Qt do the quoting and escaping by encoding a list of one string, then cuts off the
// brackets: ["a"] becomes "a" with its quotes.
QByteArray jsonText(const QString& key) {
    const QByteArray list =
        keepingByteOrderMarks(QJsonDocument(QJsonArray{key}).toJson(QJsonDocument::Compact));
    return list.mid(1, list.size() - 2);
}

// The file's text: one object, its members in key order, each value as kept.
QByteArray encode(const Entries& entries) {
    QStringList keys = entries.keys();
    // QHash has no stable order, so sorting makes equal catalogues give equal files.
    std::sort(keys.begin(), keys.end());
    // Two bytes for the braces and a rough allowance per member for key and punctuation. It only
    // sizes the buffer, so longer keys merely make it grow.
    qsizetype size = 2;
    for (const QByteArray& v : entries)
        size += v.size() + 8;
    QByteArray out;
    out.reserve(size);
    out += '{';
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (i)
            out += ',';
        out += jsonText(keys.at(i));
        out += ':';
        // Values go in undecoded, so whatever is put in the hash must already be one complete JSON
        // value; a broken one would spoil the whole file.
        out += entries.value(keys.at(i));
    }
    out += '}';
    return out;
}
} // namespace

std::optional<Entries> CatalogStore::splitObject(const QByteArray& text) {
    const std::optional<QList<JsonScan::Member>> members = JsonScan::objectMembers(text);
    if (!members)
        return std::nullopt;
    Entries out;
    out.reserve(members->size());
    // The end offset is exclusive: begin 5 and end 8 take bytes 5, 6 and 7. Should a name be
    // listed twice, the later value replaces the earlier.
    for (const JsonScan::Member& m : *members)
        out.insert(m.name, text.sliced(m.begin, m.end - m.begin));
    return out;
}

QJsonValue CatalogStore::value(const QString& key) const {
    const auto it = m_catalog.constFind(key);
    return it == m_catalog.constEnd() ? QJsonValue(QJsonValue::Undefined) : decode(*it);
}

std::optional<QJsonObject> CatalogStore::entry(const QString& key) const {
    const QJsonValue v = value(key);
    if (!v.isObject())
        return std::nullopt;
    return v.toObject();
}

CatalogStore::CatalogStore(std::function<QString()> folder, QObject* parent)
    : QObject(parent), m_folder(std::move(folder)), m_writer([this] {
          CoalescingFileWriter::Job job;
          job.path = filePath();
          if (job.path.isEmpty())
              job.error = QStringLiteral("no folder for %1").arg(QLatin1String(OfflineFiles::catalog));
          // Runs on the thread that owns the catalogue. A store during the write detaches
          // m_catalog, so the worker goes on encoding the state captured here.
          const Entries snapshot = m_catalog; // shared, not copied
          job.encode = [snapshot] { return encode(snapshot); };
          return job;
      }) {
    m_writer.hold(); // until the file has been read
    m_writer.setErrorHandler([this](const QString& e) { emit writeFailed(e); });
    m_idle.setSingleShot(true);
    m_deadline.setSingleShot(true);
    connect(&m_idle, &QTimer::timeout, this, &CatalogStore::writeNow);
    connect(&m_deadline, &QTimer::timeout, this, &CatalogStore::writeNow);
}

CatalogStore::~CatalogStore() {
    // A change still waiting on a timer is unknown to the writer, whose own destructor would find
    // nothing pending, so it must be handed over while the timers and the catalogue still exist.
    writeOutNow();
}

bool CatalogStore::writeOutNow() {
    if (m_idle.isActive() || m_deadline.isActive()) {
        m_idle.stop();
        m_deadline.stop();
        m_entriesOnDisk = m_catalog.size();
        // Only marks the change: request() would start a worker write, while the call below writes
        // on this thread.
        m_writer.noteChanged();
    }
    return m_writer.writeOutNow();
}

QString CatalogStore::filePath() const {
    const QString folder = m_folder();
    return folder.isEmpty() ? QString() : folder + u'/' + QLatin1String(OfflineFiles::catalog);
}

void CatalogStore::store(const QString& key, const QJsonObject& data) {
    m_catalog.insert(key, keepingByteOrderMarks(QJsonDocument(data).toJson(QJsonDocument::Compact)));
    // Remembers the key so that load() puts this newer value over the file's.
    if (m_loadState != Loaded)
        m_storedDuringLoad.insert(key);
    if (m_loadState == NotLoaded)
        load(); // stored before anyone read the file: read it first so nothing on disk is lost
    scheduleWrite();
}

void CatalogStore::clear() {
    m_catalog = Entries();
    m_storedDuringLoad.clear();
    // Tells load() to leave out the file's entries, which would otherwise bring back what was just
    // cleared. Categories stored after the clear stay.
    if (m_loadState != Loaded)
        m_clearedDuringLoad = true;
}

void CatalogStore::scheduleWrite() {
    // With 100 entries at the last write, 150 wait for the timers and 200 are written at once.
    // Filling an empty catalogue quickly with 300 categories thus writes at once at 1, 2, 4 and so
    // on up to 256, nine times.
    if (m_catalog.size() >= 2 * m_entriesOnDisk) {
        writeNow();
        return;
    }
    // Each save restarts the idle timer but not the deadline, so a steady stream of saves can't
    // put off the write for ever.
    m_idle.start(OfflineLimits::current().catalogWriteIdleMs);
    if (!m_deadline.isActive())
        m_deadline.start(OfflineLimits::current().catalogWriteMaxDelayMs);
}

void CatalogStore::writeNow() {
    m_idle.stop();
    m_deadline.stop();
    // Counted when the write is asked for, not when it ends, so the next doubling is measured from
    // here even if the write fails.
    m_entriesOnDisk = m_catalog.size();
    m_writer.request();
}

QCoro::Task<bool> CatalogStore::flush() {
    // The writer learns of a paced change only through writeNow(); without this its flush could
    // report success with the change still in memory.
    if (m_idle.isActive() || m_deadline.isActive())
        writeNow();
    co_return co_await m_writer.flush();
}

QCoro::Task<bool> CatalogStore::load() {
    QPointer<CatalogStore> self(this);
    if (m_loadState == Loaded)
        co_return false;
    if (m_loadState == Loading) {
        co_await signalOrTimeout(this, &CatalogStore::loadedFromDisk);
        co_return true;
    }
    // Set before the first suspension, so a second caller waits for this read instead of starting
    // another.
    m_loadState = Loading;
    const QString path = filePath();
    std::optional<Entries> loaded;
    if (!path.isEmpty())
        loaded =
            co_await QtConcurrent::run(readCatalogFile, path, OfflineLimits::current().catalogFileCapBytes);
    // The store may have been destroyed during the read, so no member may be touched before this
    // check.
    if (!self)
        co_return false;
    const bool used = loaded.has_value() && !m_clearedDuringLoad;
    if (used) {
        Entries merged = std::move(*loaded);
        // Taken before merging, because the doubling rule compares with what the file holds. A
        // file with A and B, plus a new B and C stored meanwhile, gives three entries in memory
        // and a count of 2.
        m_entriesOnDisk = merged.size();
        for (const QString& key : std::as_const(m_storedDuringLoad))
            merged.insert(key, m_catalog.value(key));
        m_catalog = std::move(merged);
    }
    m_storedDuringLoad.clear();
    m_clearedDuringLoad = false;
    m_loadState = Loaded;
    // Must follow the merge: a request made while held starts its write here, and an earlier
    // snapshot would replace the file with only the new categories.
    m_writer.release();
    emit loadedFromDisk();
    co_return used;
}
