// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "offline/DownloadQueue.h"

#include "catalog/Artwork.h"
#include "catalog/CatalogJson.h"
#include "offline/OfflineLimits.h"
#include "offline/OfflineLog.h"
#include "platform/AtomicFile.h"
#include "settings/PreferencesStore.h"

#include <QCoreApplication>
#include <QCoroTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <algorithm>
#include <chrono>
#include <exception>

#include "platform/SignalWait.h"

namespace {
// Keeps downloads as rows of a list model, runs a limited number of them at once and saves them as
// JSON so the queue survives a restart. Calls that change a job set its state and then call
// schedule(), which posts one pump() to the event loop. pump() picks Queued jobs and starts
// runJob(), which awaits the fetch callback, turns its outcome into the next state and schedules
// again. Callers waiting in enqueue() and enqueueOne() learn the result through groupEnded and
// jobEnded. With a folder set, load() must run before anything is saved, because the writer is
// held until then.
const OfflineLimits& limits() {
    return OfflineLimits::current();
}

const QString kConcurrencyKey = QStringLiteral("download_concurrency");

struct StateName {
    DownloadQueue::State state;
    const char* name;
};
// These names go into the queue file and out through StateRole. Renaming one makes decode() drop
// jobs saved under the old name and changes what the views receive.
constexpr StateName kStateNames[] = {
    {DownloadQueue::State::Queued, "queued"},       {DownloadQueue::State::Downloading, "downloading"},
    {DownloadQueue::State::Paused, "paused"},       {DownloadQueue::State::Waiting, "waiting"},
    {DownloadQueue::State::Verifying, "verifying"}, {DownloadQueue::State::Done, "done"},
    {DownloadQueue::State::Failed, "failed"},
};

// An unknown name gives no value instead of a default state, and decode() skips that job.
std::optional<DownloadQueue::State> stateFromName(const QString& name) {
    for (const StateName& s : kStateNames)
        if (name == QLatin1String(s.name))
            return s.state;
    return std::nullopt;
}

// Turns a wait code into text for the user. The codes come from runJob() or from the m_waitCheck
// callback; an unknown code gives an empty string.
QString waitText(const QString& reason) {
    if (reason == QLatin1String("network"))
        return QCoreApplication::translate("DownloadQueue", "Esperando la conexión");
    if (reason == QLatin1String("disk"))
        return QCoreApplication::translate("DownloadQueue", "Esperando espacio en el disco");
    if (reason == QLatin1String("metered"))
        return QCoreApplication::translate("DownloadQueue", "Esperando una conexión sin límite de datos");
    return {};
}

// For a video with files of 700 and 300 bytes plus an audio file of 50, the result is 700. Zero
// means no size was found, which the rest of the queue treats as unknown.
qint64 catalogueSize(const QJsonObject& item, bool isVideo) {
    // The largest file of the kind is an upper bound good enough for the disk check before the
    // answer gives the real length.
    qint64 size = 0;
    const QJsonArray files = item.value(QLatin1String("files")).toArray();
    for (const QJsonValue& v : files) {
        const QJsonObject f = v.toObject();
        const bool video = f.value(QLatin1String("mimetype")).toString().startsWith(QLatin1String("video"));
        // A lone file counts whatever its mimetype says, so an item with a missing or different
        // type still gets a size.
        if (video == isVideo || files.size() == 1)
            size = std::max<qint64>(size, safeInt(f.value(QLatin1String("filesize"))));
    }
    return size;
}
} // namespace

DownloadQueue::DownloadQueue(Fetch fetch, IsDownloaded isDownloaded, Folder folder, QObject* parent)
    : QAbstractListModel(parent), m_fetch(std::move(fetch)), m_isDownloaded(std::move(isDownloaded)),
      m_folder(std::move(folder)), m_writer([this] {
          CoalescingFileWriter::Job job;
          const QString dir = m_folder ? m_folder() : QString();
          // Without this check an empty folder would give a path directly under the file system
          // root.
          if (dir.isEmpty()) {
              job.error = QStringLiteral("no folder for the download queue");
              return job;
          }
          job.path = dir + u'/' + QLatin1String(fileName);
          // The queue is encoded here and the job only hands out the finished bytes, so its encode
          // step does not read m_jobs, which may have changed by then.
          const QByteArray bytes = encode();
          job.encode = [bytes] { return bytes; };
          return job;
      }) {
    const QString stored = PreferencesStore::open()->getString(kConcurrencyKey);
    bool ok = false;
    const int value = stored.toInt(&ok);
    // A missing or non-numeric setting keeps the member's default; a number out of range is pulled
    // in, so a stored 0 becomes 1.
    if (ok)
        m_concurrency = std::clamp(value, 1, maxConcurrency);
    m_writer.setErrorHandler([](const QString& error) {
        qCDebug(lcOffline).noquote() << QStringLiteral("Error guardando la cola de descargas: ") + error;
    });
    // Nothing is written before the stored queue was read, so a restart cannot overwrite it.
    if (m_folder)
        m_writer.hold();
    // The timer is only prepared here. pump() starts it when a job is Waiting and stops it when
    // none is.
    m_recheckTimer.setInterval(limits().waitRecheckMs);
    connect(&m_recheckTimer, &QTimer::timeout, this, &DownloadQueue::recheck);
}

// Before load() the list in memory lacks the stored jobs, so writing it out would lose them.
// Without a folder function the writer was never held, and the call goes through.
DownloadQueue::~DownloadQueue() {
    if (m_loaded || !m_folder)
        m_writer.writeOutNow();
}

// ---------------------------------------------------------------- persistence

QByteArray DownloadQueue::encode() const {
    // Received bytes, wait reasons and failure counters are not saved. The id is left out too,
    // since decode() derives it from the item again.
    QJsonArray jobs;
    for (const Job& job : m_jobs) {
        QJsonObject o{{QStringLiteral("item"), job.item},
                      {QStringLiteral("isVideo"), job.isVideo},
                      {QStringLiteral("state"), stateName(job.state)}};
        if (!job.group.isEmpty())
            o.insert(QStringLiteral("group"), job.group);
        if (job.state == State::Failed)
            o.insert(QStringLiteral("reason"), job.reason);
        // A total of zero means unknown and is left out; decode() reads the missing value back as
        // zero. A double holds whole numbers exactly up to 2^53, so file sizes keep their value.
        if (job.total > 0)
            o.insert(QStringLiteral("total"), double(job.total));
        jobs.append(o);
    }
    QJsonArray groups;
    // Walks m_order because the hash has no fixed order. The run number is not saved, as it only
    // has meaning while the program runs.
    for (const QString& key : m_order) {
        const Group& g = m_groups[key];
        groups.append(QJsonObject{{QStringLiteral("key"), key},
                                  {QStringLiteral("total"), g.total},
                                  {QStringLiteral("skipped"), g.skipped}});
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("version"), 1},
                                     {QStringLiteral("jobs"), jobs},
                                     {QStringLiteral("groups"), groups}})
        .toJson(QJsonDocument::Compact);
}

// Returns false only when the whole document is unusable, and then nothing has been changed.
// Single bad entries are skipped. Everything is built in local lists first and merged into the
// model at the end.
bool DownloadQueue::decode(const QByteArray& bytes) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    const QJsonObject root = doc.object();
    // A missing version reads as 0 and is refused like any other number but 1.
    if (root.value(QLatin1String("version")).toInt() != 1)
        return false;
    QList<Job> jobs;
    QSet<QString> ids;
    const QJsonArray stored = root.value(QLatin1String("jobs")).toArray();
    for (const QJsonValue& v : stored) {
        const QJsonObject o = v.toObject();
        Job job;
        job.item = o.value(QLatin1String("item")).toObject();
        job.id = itemId(job.item);
        // One job per item; one without an id cannot be stored anywhere.
        if (job.id.isEmpty() || ids.contains(job.id))
            continue;
        const auto state = stateFromName(o.value(QLatin1String("state")).toString());
        if (!state)
            continue;
        ids.insert(job.id);
        // Keys are unique within one run of the program. They tell a job from a later one with the
        // same item id.
        job.key = ++m_keys;
        job.isVideo = o.value(QLatin1String("isVideo")).toBool();
        job.group = safeString(o.value(QLatin1String("group")));
        job.total = std::max<qint64>(0, safeInt(o.value(QLatin1String("total"))));
        switch (*state) {
        case State::Downloading:
        case State::Verifying:
        case State::Waiting:
            job.state = State::Queued; // the transfer went with the program; it starts again
            break;
        case State::Failed:
            job.state = State::Failed;
            // The length is cut because the text comes from a file and is shown in the list.
            job.reason = safeString(o.value(QLatin1String("reason"))).left(200);
            break;
        case State::Done:
            job.state = State::Done;
            // Received bytes are not in the file, so a finished job takes its total to show as
            // complete.
            job.received = job.total;
            break;
        default:
            // Queued and Paused are kept, so a job the user paused stays paused after a restart.
            job.state = *state;
        }
        jobs.append(job);
    }
    QHash<QString, Group> groups;
    QStringList order;
    const QJsonArray storedGroups = root.value(QLatin1String("groups")).toArray();
    for (const QJsonValue& v : storedGroups) {
        const QJsonObject o = v.toObject();
        const QString key = safeString(o.value(QLatin1String("key")));
        if (key.isEmpty() || groups.contains(key))
            continue;
        Group g;
        g.run = ++m_runs;
        g.skipped = std::max(0, o.value(QLatin1String("skipped")).toInt());
        g.total = std::max(0, o.value(QLatin1String("total")).toInt());
        groups.insert(key, g);
        order.append(key);
    }
    // A job naming a group that is gone belongs to none.
    for (Job& job : jobs)
        if (!job.group.isEmpty() && !groups.contains(job.group))
            job.group.clear();
    // Raises a stored total that is too small for the rows found. With a total of 2, one skipped
    // item and three rows, it becomes 4, so done plus failed cannot exceed it.
    for (auto it = groups.begin(); it != groups.end(); ++it) {
        const int rows =
            int(std::count_if(jobs.cbegin(), jobs.cend(), [&](const Job& j) { return j.group == it.key(); }));
        it->total = std::max(it->total, rows + it->skipped);
    }

    // Jobs added before the file was read (a download asked for at start-up) stay as they are; the
    // stored ones follow them.
    QList<Job> added;
    // The new rows are collected first so that the model can announce them as one block.
    for (Job& job : jobs)
        if (rowOf(job.id) < 0)
            added.append(std::move(job));
    if (!added.isEmpty()) {
        // The last row is inclusive: with 2 rows present and 3 added, the range is 2 to 4. An
        // empty range is not allowed here, hence the check above.
        const int first = int(m_jobs.size());
        beginInsertRows(QModelIndex(), first, first + int(added.size()) - 1);
        m_jobs.append(added);
        endInsertRows();
    }
    // A group already in memory under the same key wins. It keeps its run number, which an
    // enqueue() call may be waiting for.
    for (const QString& key : std::as_const(order)) {
        if (m_groups.contains(key))
            continue;
        m_groups.insert(key, groups.value(key));
        m_order.append(key);
    }
    return true;
}

// Works once; later calls return at once. The order matters: read and merge the file, mark what is
// already stored, let the writer go, then close the groups that have nothing left to do.
void DownloadQueue::load() {
    if (m_loaded)
        return;
    m_loaded = true;
    const QString dir = m_folder ? m_folder() : QString();
    if (!dir.isEmpty()) {
        const QString path = dir + u'/' + QLatin1String(fileName);
        QFile f(path);
        const QFileInfo info(path);
        // Only a plain file the program wrote is read back; anything else is set aside.
        if (info.exists() || info.isSymLink()) {
            bool good = false;
            if (!info.isSymLink() && info.isFile() && info.size() <= maxFileBytes &&
                f.open(QIODevice::ReadOnly)) {
                // Reading one byte more than allowed shows a file that grew after its size was
                // checked; it is then refused instead of being parsed cut short.
                const QByteArray bytes = f.read(maxFileBytes + 1);
                f.close();
                good = bytes.size() <= maxFileBytes && decode(bytes);
            }
            if (!good) {
                qCDebug(lcOffline).noquote() << QStringLiteral("Cola de descargas ilegible, apartada en ") +
                                                    AtomicFile::keepAside(path);
            }
        }
    }
    // A job whose file was stored just before the program ended is not fetched again.
    for (Job& job : m_jobs)
        if (job.state == State::Queued && !job.running && m_isDownloaded(job.id))
            setState(job, State::Done);
    // Writing starts only now that the stored jobs are in m_jobs or the unreadable file has been
    // handed to keepAside().
    m_writer.release();
    // Goes over a copy, because checkGroup() can drop a group and remove its key from m_order.
    // Groups whose last open job was just marked Done end here.
    for (const QString& key : QStringList(m_order))
        checkGroup(key);
    if (!m_order.isEmpty())
        emit groupsChanged();
    for (const QString& key : std::as_const(m_order))
        emit progressChanged(key);
    countersMaybeChanged();
    schedule();
}

// ---------------------------------------------------------------- model

int DownloadQueue::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_jobs.size());
}

QVariant DownloadQueue::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Job& job = m_jobs.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole:
        return safeString(job.item.value(QLatin1String("title")));
    case ItemIdRole:
        return job.id;
    case ImageUrlRole:
        return Artwork::getImageUrl(job.item);
    case IsVideoRole:
        return job.isVideo;
    case GroupRole:
        return job.group;
    case StateRole:
        return stateName(job.state);
    case WaitReasonRole:
        // Gives the raw wait code, while ReasonRole gives the translated text for the same job.
        return job.state == State::Waiting ? job.waitReason : QString();
    case ReceivedRole:
        return double(job.received);
    case TotalRole:
        return double(job.total);
    case SpeedRole:
        return job.state == State::Downloading ? job.speed : 0.0;
    case SecondsLeftRole:
        // -1 stands for an unknown time left.
        return job.state == State::Downloading ? job.secondsLeft : -1;
    case ReasonRole:
        return job.state == State::Waiting ? waitText(job.waitReason) : job.reason;
    case ProgressRole:
        // A finished job shows full even when its size was never known.
        if (job.state == State::Done)
            return 1.0;
        // The clamp is needed because the total may still be the catalogue's figure, which the
        // received bytes can pass.
        return job.total > 0 ? std::clamp(double(job.received) / double(job.total), 0.0, 1.0) : 0.0;
    default:
        return {};
    }
}

QHash<int, QByteArray> DownloadQueue::roleNames() const {
    return {{ItemIdRole, "itemId"},
            {TitleRole, "title"},
            {ImageUrlRole, "imageUrl"},
            {IsVideoRole, "isVideo"},
            {GroupRole, "group"},
            {StateRole, "state"},
            {WaitReasonRole, "waitReason"},
            {ReceivedRole, "received"},
            {TotalRole, "total"},
            {SpeedRole, "speed"},
            {SecondsLeftRole, "secondsLeft"},
            {ReasonRole, "reason"},
            {ProgressRole, "progress"}};
}

QString DownloadQueue::stateName(State state) {
    for (const StateName& s : kStateNames)
        if (s.state == state)
            return QLatin1String(s.name);
    return {};
}

// Paused and Waiting jobs count as pending, so they keep their group open and hold back
// batchFinished.
bool DownloadQueue::isPending(const Job& job) const {
    return job.state != State::Done && job.state != State::Failed;
}

// Counts by state, not by the running flag: a job in its retry pause holds a place in pump() but
// is not counted here.
int DownloadQueue::activeCount() const {
    return int(std::count_if(m_jobs.cbegin(), m_jobs.cend(), [](const Job& j) {
        return j.state == State::Downloading || j.state == State::Verifying;
    }));
}

int DownloadQueue::pendingCount() const {
    return int(std::count_if(m_jobs.cbegin(), m_jobs.cend(), [this](const Job& j) { return isPending(j); }));
}

int DownloadQueue::doneCount() const {
    return int(
        std::count_if(m_jobs.cbegin(), m_jobs.cend(), [](const Job& j) { return j.state == State::Done; }));
}

// Covers pending jobs of known size only. With 50 of 100 and 0 of 300 bytes it gives 0.125; once
// the first job is done it leaves both sums and the value falls to 0.
double DownloadQueue::progress() const {
    qint64 received = 0, total = 0;
    for (const Job& j : m_jobs) {
        if (!isPending(j) || j.total <= 0)
            continue;
        received += std::min(j.received, j.total);
        total += j.total;
    }
    return total > 0 ? double(received) / double(total) : 0.0;
}

// Lowering the number stops no running job. pump() just starts nothing new until enough of them
// have ended.
void DownloadQueue::setConcurrency(int value) {
    value = std::clamp(value, 1, maxConcurrency);
    if (value == m_concurrency)
        return;
    m_concurrency = value;
    PreferencesStore::open()->setValueNow(kConcurrencyKey, QString::number(value));
    emit concurrencyChanged();
    schedule();
}

int DownloadQueue::rowOf(const QString& id) const {
    for (int i = 0; i < m_jobs.size(); ++i)
        if (m_jobs.at(i).id == id)
            return i;
    return -1;
}

int DownloadQueue::rowOfKey(quint64 key) const {
    for (int i = 0; i < m_jobs.size(); ++i)
        if (m_jobs.at(i).key == key)
            return i;
    return -1;
}

// The pointer holds only until m_jobs gains or loses a row. Code that waits in between keeps the
// job's key and looks it up again.
DownloadQueue::Job* DownloadQueue::find(const QString& id) {
    const int row = rowOf(id);
    return row < 0 ? nullptr : &m_jobs[row];
}

const DownloadQueue::Job* DownloadQueue::find(const QString& id) const {
    const int row = rowOf(id);
    return row < 0 ? nullptr : &m_jobs.at(row);
}

DownloadQueue::Job* DownloadQueue::findKey(quint64 key) {
    const int row = rowOfKey(key);
    return row < 0 ? nullptr : &m_jobs[row];
}

// An id that is not in the queue reads as Failed.
DownloadQueue::State DownloadQueue::stateOf(const QString& id) const {
    const Job* job = find(id);
    return job ? job->state : State::Failed;
}

// Progress updates pass persist as false: the view is told, but no file write is requested and
// jobStateChanged is not sent. A key without a row is ignored.
void DownloadQueue::changed(quint64 key, bool persist) {
    const int row = rowOfKey(key);
    if (row < 0)
        return;
    const QModelIndex i = index(row);
    emit dataChanged(i, i);
    if (persist) {
        m_writer.request();
        emit jobStateChanged(m_jobs.at(row).id);
    }
    countersMaybeChanged();
}

void DownloadQueue::countersMaybeChanged() {
    emit countersChanged();
}

// Sets every field tied to the state before announcing the change, so listeners read a consistent
// row. Wait and failure reasons are cleared when the new state does not use them, and speed and
// time left when it is not Downloading.
void DownloadQueue::setState(Job& job, State state, const QString& waitReason, const QString& reason) {
    job.state = state;
    job.waitReason = state == State::Waiting ? waitReason : QString();
    job.reason = state == State::Failed ? reason : QString();
    if (state != State::Downloading) {
        job.speed = 0;
        job.secondsLeft = -1;
    }
    changed(job.key);
}

// The returned reference is good only until the next row is added or removed.
DownloadQueue::Job& DownloadQueue::add(QJsonObject item, bool isVideo, const QString& group) {
    Job job;
    job.key = ++m_keys;
    // The id must be read before the item is moved from on the next line.
    job.id = itemId(item);
    job.item = std::move(item);
    job.isVideo = isVideo;
    job.group = group;
    job.total = catalogueSize(job.item, isVideo);
    const int row = int(m_jobs.size());
    beginInsertRows(QModelIndex(), row, row);
    m_jobs.append(std::move(job));
    endInsertRows();
    m_writer.request();
    countersMaybeChanged();
    return m_jobs.last();
}

// Only takes out the row. Stopping a transfer and checking the job's group are left to the caller.
void DownloadQueue::removeRow(int row) {
    if (row < 0 || row >= m_jobs.size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_jobs.removeAt(row);
    endRemoveRows();
    m_writer.request();
    countersMaybeChanged();
}

// ---------------------------------------------------------------- groups and single items

QCoro::Task<bool> DownloadQueue::enqueue(QList<Entry> items, QString groupKey, Ready ready) {
    // A key can have one group at a time; a second call fails at once and leaves the first
    // untouched.
    if (m_groups.contains(groupKey))
        co_return false;
    QPointer<DownloadQueue> self(this);
    // The run number tells this group from a later one under the same key, for example when it is
    // cancelled and queued again while ready() is awaited.
    const quint64 run = ++m_runs;
    Group group;
    group.run = run;
    group.total = int(items.size());
    // The group is registered before ready() is awaited, so views can show it and a second call
    // with the key is refused meanwhile.
    m_groups.insert(groupKey, group);
    m_order.append(groupKey);
    emit groupsChanged();
    emit progressChanged(groupKey);

    if (ready) {
        const bool go = co_await ready();
        if (!self || !m_groups.contains(groupKey) || m_groups[groupKey].run != run)
            co_return false;
        if (!go) {
            dropGroup(groupKey, false);
            co_return false;
        }
    }
    for (const Entry& entry : std::as_const(items)) {
        const QString id = itemId(entry.item);
        if (id.isEmpty() || m_isDownloaded(id)) {
            if (id.isEmpty()) {
                // Nothing to store it under: it counts as tried and not stored.
                Job& job = add(entry.item, entry.isVideo, groupKey);
                setState(job, State::Failed, {},
                         QCoreApplication::translate("DownloadQueue", "Elemento sin identificador"));
            } else {
                // Stored items get no row and count as done from the start: with 10 entries and 4
                // stored, progress begins at 4 of 10.
                ++m_groups[groupKey].skipped;
            }
            continue;
        }
        if (Job* existing = find(id)) {
            // An item already in the queue joins the group instead of being fetched twice.
            existing->group = groupKey;
            // A finished or failed job starts over with a full set of retries. A pending one keeps
            // its state, even Paused, and only its new group is saved.
            if (!isPending(*existing)) {
                existing->networkFailures = existing->corruptFetches = 0;
                existing->received = 0;
                setState(*existing, State::Queued);
            } else {
                changed(existing->key);
            }
            continue;
        }
        add(entry.item, entry.isVideo, groupKey);
    }
    m_writer.request();
    schedule();
    // Ends the group now if nothing in it is pending, which includes an empty list. That
    // groupEnded comes before the connection below, so the check after it looks at the group
    // itself.
    checkGroup(groupKey);
    if (!m_groups.contains(groupKey) || m_groups[groupKey].run != run) {
        // Ended at once (everything was stored before).
        co_return true;
    }
    bool completed = false;
    bool ended = false;
    // Declared after the two flags and so destroyed before them, which cuts the connection while
    // the references in the lambda are still valid.
    QObject guard;
    connect(this, &DownloadQueue::groupEnded, &guard, [&](quint64 r, bool c) {
        if (r == run) {
            ended = true;
            completed = c;
        }
    });
    // The wait wakes for any group's end or a timeout, so only the flag set for this run ends the
    // loop.
    while (!ended) {
        co_await signalOrTimeout(this, &DownloadQueue::groupEnded);
        if (!self)
            co_return false;
    }
    co_return completed;
}

// Returns true only if the file was stored. False can also mean that the job has to wait; it then
// stays in the queue and starts later.
QCoro::Task<bool> DownloadQueue::enqueueOne(QJsonObject item, bool isVideo) {
    const QString id = itemId(item);
    if (id.isEmpty())
        co_return false;
    QPointer<DownloadQueue> self(this);
    Job* job = find(id);
    if (!job) {
        job = &add(item, isVideo, {});
    } else if (!isPending(*job)) {
        // A finished or failed job takes the new item and starts from zero.
        job->item = item;
        job->isVideo = isVideo;
        job->networkFailures = job->corruptFetches = 0;
        job->received = 0;
        setState(*job, State::Queued);
    } else if (job->state == State::Paused || (job->state == State::Waiting && !job->running)) {
        // Asking for a paused or waiting item counts as resuming it. A Waiting job still marked
        // running is in its retry pause and goes on by itself.
        setState(*job, State::Queued);
    }
    const quint64 key = job->key;
    // schedule() only posts the pump, so no jobEnded from it can come before the connection below.
    schedule();
    bool stored = false;
    bool ended = false;
    QObject guard;
    connect(this, &DownloadQueue::jobEnded, &guard, [&](quint64 k, bool s) {
        if (k == key) {
            ended = true;
            stored = s;
        }
    });
    while (!ended) {
        co_await signalOrTimeout(this, &DownloadQueue::jobEnded);
        if (!self)
            co_return false;
    }
    co_return stored;
}

// Failed jobs count as over, so a group completes even when some of its items could not be stored.
void DownloadQueue::checkGroup(const QString& groupKey) {
    if (!m_groups.contains(groupKey))
        return;
    const bool pending = std::any_of(m_jobs.cbegin(), m_jobs.cend(),
                                     [&](const Job& j) { return j.group == groupKey && isPending(j); });
    if (!pending)
        dropGroup(groupKey, true);
}

// The group is removed before any signal goes out, so a listener can queue the same key again.
// finished is sent only for a completed group; announce is false when running jobs still hold the
// run.
void DownloadQueue::dropGroup(const QString& groupKey, bool completed, bool announce) {
    const auto it = m_groups.constFind(groupKey);
    if (it == m_groups.constEnd())
        return;
    const quint64 run = it->run;
    m_groups.erase(it);
    m_order.removeAll(groupKey);
    m_writer.request();
    emit groupsChanged();
    emit progressChanged(groupKey);
    if (completed)
        emit finished(groupKey);
    if (announce)
        emit groupEnded(run, completed);
}

// Several jobs can hold one run. If jobs 3 and 5 hold run 7, the end of 3 is silent and the end of
// 5 sends groupEnded. The entry is erased first so that the search does not find it.
void DownloadQueue::releaseHeldRun(quint64 jobKey) {
    const auto it = m_heldRuns.find(jobKey);
    if (it == m_heldRuns.end())
        return;
    const quint64 run = it.value();
    m_heldRuns.erase(it);
    if (std::find(m_heldRuns.cbegin(), m_heldRuns.cend(), run) == m_heldRuns.cend())
        emit groupEnded(run, false);
}

void DownloadQueue::cancelGroup(const QString& groupKey) {
    if (!m_groups.contains(groupKey))
        return;
    const quint64 run = m_groups[groupKey].run;
    bool held = false;
    // Goes backwards so that removing a row does not shift those still to be visited. Done and
    // Failed rows stay in the list.
    for (int row = int(m_jobs.size()) - 1; row >= 0; --row) {
        Job& job = m_jobs[row];
        if (job.group != groupKey)
            continue;
        if (job.running) {
            // The file on its way finishes, outside any group; the run ends with it.
            job.group.clear();
            m_heldRuns.insert(job.key, run);
            held = true;
            changed(job.key);
        } else if (isPending(job)) {
            removeRow(row);
        }
    }
    // With a job still running, groupEnded waits until releaseHeldRun() sees the last one return.
    dropGroup(groupKey, false, !held);
}

void DownloadQueue::cancelAll() {
    // A copy, since each cancelGroup() removes its key from m_order. Jobs outside any group are
    // not touched.
    const QStringList running = m_order;
    for (const QString& key : running)
        cancelGroup(key);
}

DownloadQueue::Progress DownloadQueue::progress(const QString& groupKey) const {
    const auto it = m_groups.constFind(groupKey);
    if (it == m_groups.constEnd())
        return {};
    Progress p;
    p.running = true;
    p.total = it->total;
    // Skipped items count as done. With a total of 10, 4 skipped, 3 Done rows and 1 Failed, it
    // gives 7 done and 1 failed, leaving 2.
    p.done = it->skipped;
    for (const Job& j : m_jobs) {
        if (j.group != groupKey)
            continue;
        if (j.state == State::Done)
            ++p.done;
        else if (j.state == State::Failed)
            ++p.failed;
    }
    return p;
}

QVariantMap DownloadQueue::toMap(const Progress& progress) {
    return QVariantMap{{QStringLiteral("total"), progress.total},
                       {QStringLiteral("done"), progress.done},
                       {QStringLiteral("failed"), progress.failed},
                       {QStringLiteral("running"), progress.running}};
}

// ---------------------------------------------------------------- user actions

void DownloadQueue::pause(const QString& id) {
    Job* job = find(id);
    if (!job || !isPending(*job) || job->state == State::Paused)
        return;
    // Held by its own pointer because setState() sends signals before the control is used.
    const std::shared_ptr<Control> control = job->control;
    // The state is set before the fetch is told to pause, so that runJob() finds Paused when the
    // fetch returns and does not treat it as a failure.
    setState(*job, State::Paused);
    if (control && control->pause)
        control->pause();
    schedule();
}

void DownloadQueue::resume(const QString& id) {
    Job* job = find(id);
    if (!job || job->state != State::Paused)
        return;
    job->networkFailures = 0;
    // If the paused fetch has not returned yet, the job keeps its place. Should that fetch then
    // report Stopped, runJob() queues it again.
    setState(*job, job->running ? State::Downloading : State::Queued);
    schedule();
}

void DownloadQueue::cancel(const QString& id) {
    const int row = rowOf(id);
    if (row < 0)
        return;
    Job& job = m_jobs[row];
    // Copied because the reference to the job is dead once its row is removed.
    const quint64 key = job.key;
    const QString group = job.group;
    const bool wasPending = isPending(job);
    if (job.running) {
        job.cancelled = true;
        if (job.control && job.control->cancel)
            job.control->cancel();
    }
    // The row goes at once, even while the fetch is still returning. runJob() then finds no job
    // for its key and only schedules the next ones.
    removeRow(row);
    // A finished or failed job has had its jobEnded already.
    if (wasPending)
        emit jobEnded(key, false);
    if (!group.isEmpty()) {
        emit progressChanged(group);
        checkGroup(group);
    }
    schedule();
}

void DownloadQueue::retry(const QString& id) {
    Job* job = find(id);
    if (!job || job->state != State::Failed)
        return;
    job->networkFailures = job->corruptFetches = 0;
    job->received = 0;
    setState(*job, State::Queued);
    schedule();
}

void DownloadQueue::pauseAll() {
    for (const Job& job : std::as_const(m_jobs))
        if (isPending(job) && job.state != State::Paused)
            pause(QString(job.id));
}

void DownloadQueue::resumeAll() {
    for (const Job& job : std::as_const(m_jobs))
        if (job.state == State::Paused)
            resume(QString(job.id));
}

void DownloadQueue::clearFinished() {
    for (int row = int(m_jobs.size()) - 1; row >= 0; --row)
        if (!isPending(m_jobs.at(row)) && !m_jobs.at(row).running)
            removeRow(row);
}

// Puts waiting jobs back in line so that pump() asks m_waitCheck again. A job in its retry pause
// is marked running and is left alone.
void DownloadQueue::recheck() {
    for (Job& job : m_jobs)
        if (job.state == State::Waiting && !job.running)
            setState(job, State::Queued);
    schedule();
}

// ---------------------------------------------------------------- running

void DownloadQueue::schedule() {
    // Several calls before the event loop comes round lead to one pump. The flag is cleared before
    // pump() runs, so a change made during it posts another.
    if (m_pumpQueued)
        return;
    m_pumpQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_pumpQueued = false;
        pump();
    });
}

void DownloadQueue::pump() {
    // Counts places taken, including jobs in their retry pause.
    int running = int(std::count_if(m_jobs.cbegin(), m_jobs.cend(), [](const Job& j) { return j.running; }));
    QSet<QString> busyGroups;
    for (const Job& j : std::as_const(m_jobs))
        if (j.running && !j.group.isEmpty())
            busyGroups.insert(j.group);
    // Jobs are started after the loop, because runJob() runs at once up to its first wait and
    // sends signals that could change m_jobs.
    QList<quint64> start;
    for (Job& job : m_jobs) {
        if (running >= m_concurrency)
            break;
        if (job.state != State::Queued || job.running)
            continue;
        // A group's items go one after another.
        if (!job.group.isEmpty() && busyGroups.contains(job.group))
            continue;
        if (m_waitCheck) {
            // Passes the bytes still to come: 300 for a total of 500 with 200 received, and 0 when
            // the size is unknown.
            const QString why =
                m_waitCheck(job.id, job.item, job.isVideo, std::max<qint64>(0, job.total - job.received));
            if (!why.isEmpty()) {
                setState(job, State::Waiting, why);
                // Whoever asked for it hears "not now"; the job starts by itself later.
                emit jobEnded(job.key, false);
                continue;
            }
        }
        // Marked here so the rest of the loop sees the place and the group as taken. With 3 places
        // and the queue A1, A2, B1 and an ungrouped X, it starts A1, B1 and X; A2 waits for A1.
        job.running = true;
        ++running;
        if (!job.group.isEmpty())
            busyGroups.insert(job.group);
        start.append(job.key);
    }
    for (quint64 key : std::as_const(start))
        runJob(key);
    const bool waiting =
        std::any_of(m_jobs.cbegin(), m_jobs.cend(), [](const Job& j) { return j.state == State::Waiting; });
    // A timer already running is left alone; restarting it on each pump would keep pushing the
    // recheck back.
    if (waiting && !m_recheckTimer.isActive()) {
        m_recheckTimer.setInterval(limits().waitRecheckMs);
        m_recheckTimer.start();
    } else if (!waiting) {
        m_recheckTimer.stop();
    }
    // Reports once per batch, when nothing runs or is pending. The counters are zeroed before the
    // signal, so the next batch starts from nothing.
    if (running == 0 && pendingCount() == 0 && (m_batchDone > 0 || m_batchFailed > 0)) {
        const int done = std::exchange(m_batchDone, 0);
        const int failed = std::exchange(m_batchFailed, 0);
        emit batchFinished(done, failed);
    }
}

// Carries one job through a fetch and settles its next state. The job can be cancelled and the
// queue destroyed during each wait, so both are checked again afterwards.
QCoro::Task<> DownloadQueue::runJob(quint64 key) {
    QPointer<DownloadQueue> self(this);
    Job* job = findKey(key);
    if (!job)
        co_return;
    job->control = std::make_shared<Control>();
    job->speedClock.start();
    // Starts from what is already received, so earlier bytes do not count towards the speed.
    job->speedBytes = job->received;
    setState(*job, State::Downloading);

    FetchContext context;
    context.id = job->id;
    context.item = job->item;
    context.isVideo = job->isVideo;
    context.control = job->control;
    context.progress = [self, key](qint64 received, qint64 total) {
        if (!self)
            return;
        Job* j = self->findKey(key);
        if (!j)
            return;
        j->received = received;
        // A fetch that does not know the length leaves the earlier total in place.
        if (total > 0)
            j->total = total;
        const qint64 elapsed = j->speedClock.elapsed();
        if (elapsed >= 500) {
            const double now = double(received - j->speedBytes) * 1000.0 / double(elapsed);
            // Smooths the speed over samples of at least half a second. After 2,000,000 bytes per
            // second, a sample of 1,000,000 gives 1,700,000; with 3,400,000 bytes to go, that
            // leaves 2 seconds.
            j->speed = j->speed > 0 ? 0.7 * j->speed + 0.3 * now : now;
            j->speedClock.restart();
            j->speedBytes = received;
            j->secondsLeft = j->speed > 0 && j->total > 0
                                 ? int(std::ceil(double(std::max<qint64>(0, j->total - received)) / j->speed))
                                 : -1;
        }
        // A view redraws a running job about ten times a second, not on every piece that arrives;
        // the last bytes of a file always show.
        if (j->notifyClock.isValid() && j->notifyClock.elapsed() < limits().progressNotifyGapMs &&
            (j->total <= 0 || received < j->total))
            return;
        j->notifyClock.start();
        self->changed(key, false);
    };
    context.verifying = [self, key] {
        if (!self)
            return;
        // Only a Downloading job moves on to Verifying, so one paused in the meantime stays
        // paused.
        if (Job* j = self->findKey(key); j && j->state == State::Downloading)
            self->setState(*j, State::Verifying);
    };

    FetchResult result;
    try {
        result = co_await m_fetch(context);
    } catch (const std::exception& e) {
        // An exception becomes an ordinary failure, so the job gives its place back below.
        result.outcome = Outcome::Failed;
        qCDebug(lcOffline).noquote() << QStringLiteral("Error downloading ") + context.id +
                                            QStringLiteral(": ") + QString::fromUtf8(e.what());
    }
    if (!self)
        co_return;
    job = findKey(key);
    // Done before looking at the job, because a cancelled one has no row left but may still hold
    // the run of a cancelled group.
    releaseHeldRun(key);
    if (!job) {
        // Cancelled while on its way: gone from the queue (what the fetch stored stays stored).
        schedule();
        co_return;
    }
    job->running = false;
    job->control.reset();
    const QString group = job->group;

    // Tested before Paused: a file that was stored in spite of the pause counts as done.
    if (result.outcome == Outcome::Stored) {
        job->received = std::max(job->received, job->total);
        setState(*job, State::Done);
        ++m_batchDone;
        emit jobEnded(key, true);
    } else if (job->state == State::Paused) {
        // The state is already right, but the running flag has changed and a resume can now queue
        // the job again.
        changed(key);
    } else if (result.outcome == Outcome::NetworkError && job->networkFailures < limits().retryCount) {
        // The pause doubles with each failure up to the limit: a first pause of 1000 ms would be
        // followed by 2000 and 4000. The shift stops at 20 so that the value cannot overflow.
        const int pause =
            std::min<qint64>(qint64(limits().retryFirstPauseMs) << std::min(job->networkFailures, 20),
                             limits().retryMaxPauseMs);
        ++job->networkFailures;
        setState(*job, State::Waiting, QStringLiteral("network"));
        job->running = true; // holds its place until the pause is over
        co_await QCoro::sleepFor(std::chrono::milliseconds(pause));
        if (!self)
            co_return;
        if (Job* j = findKey(key)) {
            j->running = false;
            // A job paused during the sleep is not put back in line.
            if (j->state == State::Waiting)
                setState(*j, State::Queued);
        }
    } else if (result.outcome == Outcome::Corrupt && job->corruptFetches < 1) {
        // A damaged file is fetched once more from the start; a second damaged result ends as
        // Failed below.
        ++job->corruptFetches;
        job->received = 0;
        setState(*job, State::Queued);
    } else if (result.outcome == Outcome::Offline) {
        // Being offline uses up no retries. Callers are told it is not stored now, while the job
        // waits for recheck().
        setState(*job, State::Waiting, QStringLiteral("network"));
        emit jobEnded(key, false);
    } else if (result.outcome == Outcome::NoSpace) {
        setState(*job, State::Waiting, QStringLiteral("disk"));
        emit jobEnded(key, false);
    } else if (result.outcome == Outcome::Stopped) {
        // Stopped without being Paused, for example after a quick resume: it goes back in line.
        setState(*job, State::Queued);
    } else {
        // Network errors end up here once the retries are used up. The fetch's own reason is kept
        // where there is one, except for a damaged file, which gets a fixed text.
        QString reason = result.reason;
        if (result.outcome == Outcome::Corrupt)
            reason = QCoreApplication::translate("DownloadQueue", "Archivo dañado");
        else if (result.outcome == Outcome::NetworkError && reason.isEmpty())
            reason = QCoreApplication::translate("DownloadQueue", "Sin conexión con el servidor");
        else if (reason.isEmpty())
            reason = QCoreApplication::translate("DownloadQueue", "No se pudo descargar");
        setState(*job, State::Failed, {}, reason);
        ++m_batchFailed;
        emit jobEnded(key, false);
    }
    // Runs after the job's state is settled, so a group whose last job was just stored or failed
    // ends here. A waiting or paused job keeps it open.
    if (!group.isEmpty()) {
        emit progressChanged(group);
        checkGroup(group);
    }
    schedule();
}
