// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/StoredDownloads.h"

#include "catalog/ItemRoles.h"
#include "offline/OfflineFiles.h"
#include "offline/OfflineManager.h"
#include "platform/Clock.h"
#include "platform/DiskSpace.h"
#include "settings/AppData.h"

#include <QCollator>
#include <QFileInfo>
#include <QJsonArray>
#include <QLocale>
#include <QSet>
#include <QtConcurrent>
#include <algorithm>
#include <optional>

namespace {
// Lists the downloaded items as a Qt model that can be narrowed to one kind, sorted by date, size
// or name, and deleted from in groups. refresh() rebuilds the rows from the offline manager's
// records, one per id, and keeps a second, unfiltered list of ids and kinds for the totals and the
// watched ids. File sizes are summed on a worker thread, and takeSizes() accepts only the answer
// to the latest refresh; a row whose size is wanted sooner reads its own file. Changes in the app
// data or the selection only mark roles of existing rows as changed, without a reset.
QString stringOf(const QJsonValue& v) {
    return v.isString() ? v.toString() : QString();
}

// No time zone enters, so equal clock readings give equal keys whichever way they were parsed. The
// last millisecond of a day adds 86399999, one short of the next day's first key.
qint64 wallClockKey(QDate date, QTime time) {
    return date.toJulianDay() * 86400000LL + time.msecsSinceStartOfDay();
}

// Two digits at text[at], or -1.
int twoDigits(const QString& text, int at) {
    // The caller makes sure that at + 1 lies inside the text.
    const QChar a = text.at(at);
    const QChar b = text.at(at + 1);
    // Compared with the ASCII range because the subtraction below only works there: digits of
    // other scripts must count as unreadable.
    if (a < u'0' || a > u'9' || b < u'0' || b > u'9')
        return -1;
    return (a.unicode() - u'0') * 10 + (b.unicode() - u'0');
}

// The record's date as a sort key: local wall-clock milliseconds. The program's own form
// ("yyyy-MM-ddTHH:mm:ss.zzz" in local time, OfflineFiles::formatTimeStamp) is read by hand:
// a thousand QDateTime parses are most of what opening a long list used to cost. Any other text
// goes through the full parse, which gives the same key.
std::optional<qint64> dateKeyOf(const QString& raw) {
    const qsizetype n = raw.size();
    // The length is tested first, so each at() here and below, up to index 22, stays in range.
    // Text ending in "Z" has 20 or 24 characters and so goes to the full parse.
    if ((n == 19 || n == 23) && raw.at(4) == u'-' && raw.at(7) == u'-' &&
        (raw.at(10) == u'T' || raw.at(10) == u' ') && raw.at(13) == u':' && raw.at(16) == u':' &&
        (n == 19 || raw.at(19) == u'.')) {
        const int c = twoDigits(raw, 0);
        const int y = twoDigits(raw, 2);
        const int mo = twoDigits(raw, 5);
        const int d = twoDigits(raw, 8);
        const int h = twoDigits(raw, 11);
        const int mi = twoDigits(raw, 14);
        const int sec = twoDigits(raw, 17);
        int ms = 0;
        if (n == 23) {
            const int hi = twoDigits(raw, 20);
            const QChar last = raw.at(22);
            // The three digits are read as two and one: "857" gives 85 * 10 + 7. Anything else
            // becomes -1, and the hand-read result is dropped.
            ms = (hi >= 0 && last >= u'0' && last <= u'9') ? hi * 10 + (last.unicode() - u'0') : -1;
        }
        const QDate date(c * 100 + y, mo, d);
        const QTime time(h, mi, sec, ms);
        // A bad month, day, hour, minute or second is -1 and makes the date or time invalid.
        // Century and year need their own test, since they could still add up to a real year: 20
        // and -1 would give 1999.
        if (c >= 0 && y >= 0 && ms >= 0 && date.isValid() && time.isValid())
            return wallClockKey(date, time);
    }
    if (const auto parsed = OfflineFiles::parseTimeStamp(raw))
        return wallClockKey(parsed->date(), parsed->time());
    return std::nullopt;
}

} // namespace

StoredDownloads::StoredDownloads(QObject* parent) : QAbstractListModel(parent) {}

void StoredDownloads::setOffline(OfflineManager* offline) {
    if (m_offline == offline)
        return;
    // On the first call there is no connection yet, and disconnect() merely returns false.
    disconnect(m_offlineConnection);
    m_offline = offline;
    if (offline)
        m_offlineConnection =
            connect(offline, &OfflineManager::downloadedItemsChanged, this, &StoredDownloads::refresh);
    emit offlineChanged();
    // With no manager this empties the list and the totals.
    refresh();
}

void StoredDownloads::setAppData(AppData* appData) {
    if (m_appData == appData)
        return;
    for (const auto& c : std::as_const(m_appConnections))
        disconnect(c);
    m_appConnections.clear();
    m_appData = appData;
    if (appData) {
        m_appConnections.append(
            connect(appData, &AppData::videoStateChanged, this, [this](const QString& id) {
                // The totals are announced even when no row matched, because watchedIds() also
                // covers downloads the kind filter hides.
                rowsChangedFor({id}, WatchedRole);
                emit totalsChanged();
            }));
        m_appConnections.append(connect(appData, &AppData::videoStatesReloaded, this, [this] {
            allRowsChanged(WatchedRole);
            emit totalsChanged();
        }));
    }
    emit appDataChanged();
    // The rows themselves do not depend on the app data, so views only have to read the watched
    // role again.
    allRowsChanged(WatchedRole);
    emit totalsChanged();
}

void StoredDownloads::setSelection(ItemSelection* selection) {
    if (m_selection == selection)
        return;
    for (const auto& c : std::as_const(m_selectionConnections))
        disconnect(c);
    m_selectionConnections.clear();
    m_selection = selection;
    if (selection)
        m_selectionConnections.append(
            connect(selection, &ItemSelection::idsChanged, this,
                    [this](const QStringList& ids) { rowsChangedFor(ids, SelectedRole); }));
    emit selectionChanged();
    allRowsChanged(SelectedRole);
}

void StoredDownloads::setKind(const QString& kind) {
    if (m_kind == kind)
        return;
    m_kind = kind;
    emit kindChanged();
    // The present rows cannot just be filtered: records of the hidden kind are not in m_rows, and
    // m_all holds only their ids and kinds.
    refresh();
}

void StoredDownloads::setSortOrder(const QString& order) {
    static const QStringList known{QStringLiteral("date"), QStringLiteral("size"), QStringLiteral("name")};
    // An unknown order is ignored and the current one stays.
    if (m_sortOrder == order || !known.contains(order))
        return;
    m_sortOrder = order;
    emit sortOrderChanged();
    // Only the order changes, so the records are not read again, and the sizes and dates already
    // cached in the rows are kept.
    beginResetModel();
    sortRows();
    endResetModel();
}

void StoredDownloads::refresh() {
    QList<Row> rows;
    QList<Stored> all;
    m_audioFolder.clear();
    m_videoFolder.clear();
    if (m_offline) {
        m_audioFolder = m_offline->getLocalPath(false);
        m_videoFolder = m_offline->getLocalPath(true);
        const QJsonArray& records = m_offline->downloadedItems();
        QSet<QString> seen;
        all.reserve(records.size());
        // Newest last in the index: read backwards so that a repeated id keeps its latest record.
        for (qsizetype i = records.size() - 1; i >= 0; --i) {
            const QJsonObject record = records.at(i).toObject();
            const QString id = ItemRoles::value(ItemRoles::ItemId, record, {}).toString();
            // A record without an id is passed over, as it could be neither selected nor deleted.
            if (id.isEmpty() || seen.contains(id))
                continue;
            seen.insert(id);
            Row row;
            row.record = record;
            row.id = id;
            row.title = stringOf(record.value(QLatin1String("title")));
            row.isVideo = stringOf(record.value(QLatin1String("type"))) == QLatin1String("video");
            // The position in the index, higher for later records. The sorts use it to break ties,
            // and it differs for every row, so no two rows ever compare equal.
            row.order = int(i);
            if (const auto key = dateKeyOf(stringOf(record.value(QLatin1String("downloadDate"))))) {
                row.dateKey = *key;
                row.hasDate = true;
            }
            // Added before the filter, since the totals cover both kinds, and before the row is
            // moved from below, which would leave its id unspecified.
            all.append({row.id, row.isVideo});
            // An empty kind shows everything, "video" the videos, and any other value the rest:
            // for "audio" the left side is false, which equals isVideo just for the items that are
            // not videos.
            const bool shown = m_kind.isEmpty() || (m_kind == QLatin1String("video")) == row.isVideo;
            if (shown)
                rows.append(std::move(row));
        }
    }
    const int before = count();
    // Sorting happens inside the reset, so views never see unsorted rows. The folders must be set
    // by now, because sorting by size looks up each shown file on this thread.
    beginResetModel();
    m_rows = std::move(rows);
    m_all = std::move(all);
    sortRows();
    endResetModel();
    // An empty kind measures the audio folder's disk; -1 stands for no manager.
    m_freeBytes = m_offline
                      ? DiskSpace::freeBytes(m_kind == QLatin1String("video") ? m_videoFolder : m_audioFolder)
                      : -1;
    if (before != count())
        emit countChanged();
    emit totalsChanged();

    // The totals need every file's size: summed on a worker, announced when they arrive (the
    // figures shown until then are the last ones).
    const quint64 generation = ++m_generation;
    // Without its watcher an earlier run finishes unheard. It is not stopped, but it works on its
    // own copies and touches no member.
    delete m_sizesWatcher;
    m_sizesWatcher = nullptr;
    // Nothing to measure: zero totals are set at once, so the figures of a list that is now empty
    // do not linger.
    if (m_all.isEmpty()) {
        takeSizes(generation, {});
        return;
    }
    auto* watcher = new QFutureWatcher<Sizes>(this);
    m_sizesWatcher = watcher;
    connect(watcher, &QFutureWatcherBase::finished, this,
            [this, watcher, generation] { takeSizes(generation, watcher->result()); });
    // Set after the connection, so even a run that ends at once is heard. The worker captures
    // copies instead of this, so the model may be refreshed or destroyed while files are being
    // read.
    watcher->setFuture(
        QtConcurrent::run([all = m_all, audioFolder = m_audioFolder, videoFolder = m_videoFolder] {
            Sizes sizes;
            sizes.byId.reserve(all.size());
            for (const Stored& s : all) {
                const QString path =
                    OfflineManager::storedMediaPathIn(s.isVideo ? videoFolder : audioFolder, s.id, s.isVideo);
                const QFileInfo file(path);
                // A missing file or a symbolic link counts as 0 bytes. Keep this rule the same as
                // in sizeOf(): both results end up in the same row cache.
                const qint64 size = (!path.isEmpty() && file.isFile() && !file.isSymLink()) ? file.size() : 0;
                (s.isVideo ? sizes.video : sizes.audio) += size;
                sizes.byId.insert(s.id, size);
            }
            return sizes;
        }));
}

void StoredDownloads::takeSizes(quint64 generation, const Sizes& sizes) {
    // A newer refresh() has begun since, and its rows may be other ones.
    if (generation != m_generation)
        return;
    m_audioBytes = sizes.audio;
    m_videoBytes = sizes.video;
    // Rows not shown yet need not read their file again.
    for (const Row& row : std::as_const(m_rows)) {
        // A size already read is kept. No dataChanged is needed for the others: once a view has
        // asked for a size, it is no longer negative.
        if (row.size < 0)
            row.size = sizes.byId.value(row.id, -1);
    }
    emit totalsChanged();
}

// Negative means not read yet. The first call reads the file on the calling thread and caches the
// result, 0 included, until refresh() makes new rows.
qint64 StoredDownloads::sizeOf(const Row& row) const {
    if (row.size < 0) {
        const QString path = OfflineManager::storedMediaPathIn(row.isVideo ? m_videoFolder : m_audioFolder,
                                                               row.id, row.isVideo);
        const QFileInfo file(path);
        row.size = (!path.isEmpty() && file.isFile() && !file.isSymLink()) ? file.size() : 0;
    }
    return row.size;
}

QDateTime StoredDownloads::dateOf(const Row& row) const {
    if (!row.dateRead) {
        // Set before parsing, so a date that cannot be read is not tried again on each call; the
        // invalid date is returned from then on.
        row.dateRead = true;
        if (row.hasDate) {
            if (const auto date =
                    OfflineFiles::parseTimeStamp(stringOf(row.record.value(QLatin1String("downloadDate")))))
                row.date = *date;
        }
    }
    return row.date;
}

// The caller must hold a model reset around this, since rows move without any signal of their own.
void StoredDownloads::sortRows() {
    if (m_sortOrder == QLatin1String("size")) {
        // The comparison reads the cached field directly, so every size must be filled in first;
        // an unread -1 would sort below an empty file.
        for (const Row& row : std::as_const(m_rows))
            sizeOf(row);
        std::stable_sort(m_rows.begin(), m_rows.end(), [](const Row& a, const Row& b) {
            return a.size != b.size ? a.size > b.size : a.order > b.order;
        });
    } else if (m_sortOrder == QLatin1String("name")) {
        // As a person reads a list: "alpha" before "Beta", "Item 2" before "Item 10".
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        collator.setNumericMode(true);
        std::stable_sort(m_rows.begin(), m_rows.end(), [&collator](const Row& a, const Row& b) {
            // Titles the collator finds equal, such as "alpha" and "Alpha", fall back to the later
            // record first.
            const int c = collator.compare(a.title, b.title);
            return c != 0 ? c < 0 : a.order > b.order;
        });
    } else {
        // Newest first, records without a readable date last; the index's own order (that of
        // finishing) decides between equal dates.
        std::stable_sort(m_rows.begin(), m_rows.end(), [](const Row& a, const Row& b) {
            // Tested before the key, so the key of a row without a date is never weighed against a
            // real one.
            if (a.hasDate != b.hasDate)
                return a.hasDate;
            if (a.dateKey != b.dateKey)
                return a.dateKey > b.dateKey;
            return a.order > b.order;
        });
    }
}

int StoredDownloads::rowCount(const QModelIndex& parent) const {
    // A flat list: only the root has rows, and a row has no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant StoredDownloads::data(const QModelIndex& index, int role) const {
    // Turns away an index that is out of range or belongs to another model before at() is reached.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& row = m_rows.at(index.row());
    switch (role) {
    case ItemRole:
    case ModelDataRole:
        return row.record;
    case ItemIdRole:
        return row.id;
    case TitleRole:
        return row.title;
    case IsVideoRole:
        return row.isVideo;
    case DetailTextRole:
    case ImageUrlRole:
        return ItemRoles::value(role, row.record,
                                row.isVideo ? QStringLiteral("video") : QStringLiteral("audio"));
    case SelectedRole:
        return m_selection ? m_selection->isSelected(row.id) : false;
    case SizeRole:
        // Given to QML as a double, which holds whole numbers exactly up to 2^53, far beyond any
        // file size here.
        return double(sizeOf(row));
    case SizeTextRole:
        return sizeText(double(sizeOf(row)));
    case DownloadDateRole:
        return dateOf(row);
    case WatchedRole:
        // Audio items are never reported as watched, whatever the app data holds.
        return row.isVideo && m_appData && m_appData->isWatched(row.id);
    default:
        return {};
    }
}

QHash<int, QByteArray> StoredDownloads::roleNames() const {
    return {{ItemRole, "item"},         {ModelDataRole, "modelData"},       {ItemIdRole, "itemId"},
            {TitleRole, "title"},       {DetailTextRole, "detailText"},     {ImageUrlRole, "imageUrl"},
            {IsVideoRole, "isVideo"},   {SelectedRole, "selected"},         {SizeRole, "size"},
            {SizeTextRole, "sizeText"}, {DownloadDateRole, "downloadDate"}, {WatchedRole, "watched"}};
}

// The shown rows only, in the order shown.
QStringList StoredDownloads::ids() const {
    QStringList out;
    out.reserve(m_rows.size());
    for (const Row& row : m_rows)
        out.append(row.id);
    return out;
}

QStringList StoredDownloads::watchedIds() const {
    QStringList out;
    if (!m_appData)
        return out;
    // Goes through all downloads, not just the shown rows, so watched videos are found even while
    // the list shows audio.
    for (const Stored& s : m_all) {
        if (s.isVideo && m_appData->isWatched(s.id))
            out.append(s.id);
    }
    return out;
}

QStringList StoredDownloads::idsOlderThan(int days) const {
    QStringList out;
    // A negative number would put the limit in the future and match every dated row.
    if (days < 0)
        return out;
    // With 30 days, noon on 31 March gives noon on 1 March. Only shown rows are compared, and
    // those without a readable date are never counted as old.
    const QDateTime limit = Clock::now().addDays(-days);
    for (const Row& row : m_rows) {
        const QDateTime date = dateOf(row);
        if (date.isValid() && date < limit)
            out.append(row.id);
    }
    return out;
}

QString StoredDownloads::sizeText(double bytes) {
    // Units are steps of 1024, with one decimal: 1536 bytes read as 1.5 kB in the locale's
    // notation. Negative input shows as zero.
    return QLocale().formattedDataSize(qint64(std::max(0.0, bytes)), 1, QLocale::DataSizeTraditionalFormat);
}

void StoredDownloads::setBusy(bool busy) {
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

// The ids are taken by value because the coroutine outlives the call that started it. Either
// object may be gone after any co_await, so both are held through QPointer, and the loop uses
// nothing but locals. The result is the number of items really deleted.
QCoro::Task<int> StoredDownloads::deleteIdsAsync(QStringList ids) {
    QPointer<StoredDownloads> self(this);
    QPointer<OfflineManager> offline = m_offline;
    // Returns before setBusy(), so an empty request does not flash the busy state.
    if (!offline || ids.isEmpty())
        co_return 0;
    setBusy(true);
    QStringList deleted;
    for (const QString& id : std::as_const(ids)) {
        if (!offline || !offline->isMediaDownloaded(id))
            continue;
        co_await offline->deleteMediaAsync(id);
        // Asked again after the deletion, so an item that could not be removed is not counted and
        // stays selected.
        if (offline && !offline->isMediaDownloaded(id))
            deleted.append(id);
    }
    // The model was destroyed meanwhile: its members are off limits from here, but the coroutine's
    // own list is still valid.
    if (!self)
        co_return int(deleted.size());
    if (m_selection) {
        for (const QString& id : std::as_const(deleted))
            m_selection->setSelected(id, false);
    }
    setBusy(false);
    co_return int(deleted.size());
}

QCoro::QmlTask StoredDownloads::deleteIds(const QStringList& ids) {
    return deleteIdsAsync(ids);
}

QCoro::QmlTask StoredDownloads::deleteSelected() {
    // The ids are collected when the call is made; selecting more while the deletion runs does not
    // add to it. Without a selection the list is empty and the task ends with 0.
    return deleteIdsAsync(m_selection ? m_selection->selectedIds() : QStringList());
}

QCoro::QmlTask StoredDownloads::deleteWatched() {
    return deleteIdsAsync(watchedIds());
}

QCoro::QmlTask StoredDownloads::deleteOlderThan(int days) {
    return deleteIdsAsync(idsOlderThan(days));
}

void StoredDownloads::rowsChangedFor(const QStringList& ids, int role) {
    if (ids.isEmpty() || m_rows.isEmpty())
        return;
    // A set keeps this to one pass over the rows however many ids changed; ids that have no row
    // are ignored.
    const QSet<QString> wanted(ids.cbegin(), ids.cend());
    for (int i = 0; i < m_rows.size(); ++i) {
        if (wanted.contains(m_rows.at(i).id))
            emit dataChanged(index(i), index(i), {role});
    }
}

void StoredDownloads::allRowsChanged(int role) {
    // An empty list has no first or last index to name, hence the test.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(int(m_rows.size()) - 1), {role});
}
