// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchService.h"

#include "catalog/CatalogJson.h"
#include "collection/PlaylistManager.h"
#include "offline/OfflineManager.h"

#include <QThreadPool>
#include <QtConcurrent>
#include <algorithm>
#include <climits>
#include <utility>

namespace {
constexpr int kDefaultDelayMs = 500;
constexpr int kLongestWaitMs = 3000; // during a prefetch the catalogue changes for minutes
constexpr qsizetype kDecodedKept = 1024;
constexpr qsizetype kSeenKept = 200; // categories seen in one run; the oldest go first

const QString kName = QStringLiteral("name");
const QString kKey = QStringLiteral("key");
} // namespace

// Works on the snapshot alone, since it runs on a worker thread. The order of the sources matters:
// the builder keeps the first copy of an item, and with it that category's name. Downloads come
// with an empty name, so they follow the catalogue and the seen categories, which can name the
// same items.
SearchIndex SearchService::buildIndex(const Sources& sources) {
    SearchIndex::Builder builder;
    QStringList keys = sources.catalog.keys();
    const QStringList& main = OfflineManager::mainCategoryKeys;
    // Main categories come first, in the order of their own list, then the others by key. With
    // main keys {"b", "a"}, the keys a, b, c are read as b, a, c. The fixed order makes the result
    // independent of the order in which keys() lists them.
    std::sort(keys.begin(), keys.end(), [&](const QString& a, const QString& b) {
        const qsizetype ia = main.indexOf(a), ib = main.indexOf(b);
        if ((ia >= 0) != (ib >= 0))
            return ia >= 0;
        return ia >= 0 ? ia < ib : a < b;
    });
    for (const QString& key : std::as_const(keys))
        builder.addCategoryText(sources.catalog.value(key));
    for (const QJsonObject& category : sources.seen)
        builder.addCategory(category);
    builder.addItems(sources.downloads, QString());
    for (const QJsonValue& playlist : sources.playlists) {
        const QJsonObject record = playlist.toObject();
        builder.addItems(record.value(QStringLiteral("items")).toArray(), safeString(record.value(kName)));
    }
    return builder.build();
}

SearchService::SearchService(OfflineManager* offline, PlaylistManager* playlists, QObject* parent)
    : QObject(parent), m_offline(offline), m_playlists(playlists) {
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(kDefaultDelayMs);
    m_longest.setSingleShot(true);
    m_longest.setInterval(kLongestWaitMs);
    connect(&m_quiet, &QTimer::timeout, this, &SearchService::startBuild);
    connect(&m_longest, &QTimer::timeout, this, &SearchService::startBuild);
    // Always from the event loop, even for a build that is over at once: a caller never sees the
    // index change under it.
    connect(&m_watcher, &QFutureWatcherBase::finished, this, &SearchService::buildFinished);

    if (offline) {
        // Storing a category announces nothing by itself; its write to disk follows every store, and
        // a cleared catalogue announces changed().
        connect(offline, &OfflineManager::changed, this, &SearchService::noteCatalogChange);
        connect(&offline->catalogStore(), &CatalogStore::loadedFromDisk, this,
                &SearchService::noteCatalogChange);
        connect(&offline->catalogStore().writer(), &CoalescingFileWriter::writeFinished, this,
                &SearchService::noteCatalogChange);
        connect(offline, &OfflineManager::downloadedItemsChanged, this, &SearchService::noteChange);
        connect(offline, &OfflineManager::downloadsReloaded, this, &SearchService::noteChange);
    }
    if (playlists)
        connect(playlists, &PlaylistManager::playlistsChanged, this, &SearchService::noteChange);
    // Queued, so whoever made the service can connect to it before the first index arrives.
    QMetaObject::invokeMethod(this, &SearchService::startBuild, Qt::QueuedConnection);
}

SearchService::~SearchService() = default;

// A negative delay counts as 0. The longest wait stays as it is, so a delay above it has no effect
// on a first change: the other timer fires earlier.
void SearchService::setRebuildDelay(int ms) {
    m_quiet.setInterval(std::max(0, ms));
}

void SearchService::rebuildNow() {
    startBuild();
}

// The quiet timer starts over with each change, the longest one does not. With a change every 200
// ms the quiet timer would never run out at its default of 500 ms, but the other still starts a
// build 3000 ms after the first change.
void SearchService::noteChange() {
    m_quiet.start();
    if (!m_longest.isActive())
        m_longest.start();
}

void SearchService::noteCatalogChange() {
    // changed() also comes with every download tick: only a catalogue that is no longer the one
    // last taken counts. Storing into it detaches it from the copy held here.
    if (m_offline && !m_offline->catalog().texts().isSharedWith(m_catalogBuilt))
        noteChange();
}

void SearchService::startBuild() {
    // Both timers stop, whichever of them fired, or the other would start a second build for the
    // same changes.
    m_quiet.stop();
    m_longest.stop();
    if (m_building) {
        m_again = true;
        return;
    }
    m_building = true;
    // snapshot() runs here, on the calling thread, while the lambda is being made; the worker sees
    // only the captured copies and never touches this object.
    m_watcher.setFuture(QtConcurrent::run(
        [sources = snapshot()] { return std::make_shared<const SearchIndex>(buildIndex(sources)); }));
}

SearchService::Sources SearchService::snapshot() {
    Sources s;
    if (m_offline) {
        s.catalog = m_offline->catalog().texts();
        s.downloads = m_offline->downloadedItems();
    }
    // Remembered when the copy is taken, not when the build ends, so a category stored during the
    // build is noticed as a change.
    m_catalogBuilt = s.catalog;
    if (m_playlists)
        s.playlists = m_playlists->playlistRecords();
    s.seen = m_seen;
    return s;
}

void SearchService::buildFinished() {
    // Cleared before anything else: with it still set, the startBuild() below, or one called from
    // a slot of the signals in install(), would only ask for another round.
    m_building = false;
    install(m_watcher.result());
    if (std::exchange(m_again, false))
        startBuild();
}

// The decoded items are keyed by entry number, which means another item in another index, so they
// are replaced together with it. Both are swapped before the signals go out, and a listener that
// searches at once gets the new index.
void SearchService::install(std::shared_ptr<const SearchIndex> index) {
    const bool first = m_index == nullptr;
    std::shared_ptr<const SearchIndex> old = std::exchange(m_index, std::move(index));
    QHash<qsizetype, QVariantMap> decoded = std::exchange(m_decoded, {});
    // Freeing tens of thousands of entries is no work for the GUI thread.
    QThreadPool::globalInstance()->start([old = std::move(old), decoded = std::move(decoded)] {});
    if (first)
        emit readyChanged();
    emit indexChanged();
}

// Takes a whole answer or the bare category. One without a "media" or "subcategories" list has
// nothing to index and is dropped.
void SearchService::addSeenCategory(const QJsonObject& categoryJson) {
    const QJsonValue inner = categoryJson.value(QStringLiteral("category"));
    const QJsonObject category = inner.isObject() ? inner.toObject() : categoryJson;
    if (!category.value(QStringLiteral("media")).isArray() &&
        !category.value(QStringLiteral("subcategories")).isArray())
        return;
    // A category without a key cannot be recognised again, so it is appended each time.
    const QString key = safeString(category.value(kKey));
    if (!key.isEmpty()) {
        const auto same = std::find_if(m_seen.begin(), m_seen.end(), [&](const QJsonObject& c) {
            return safeString(c.value(kKey)) == key;
        });
        if (same != m_seen.end()) {
            if (*same == category)
                return; // the page was opened again: nothing new
            // A changed category is removed and appended anew, so it counts as the newest when the
            // oldest has to go. One category is added per call, so removing one is enough to keep
            // the limit.
            m_seen.erase(same);
        }
    }
    m_seen.append(category);
    if (m_seen.size() > kSeenKept)
        m_seen.removeFirst();
    noteChange();
}

// Needs an installed index, which search() checks before calling. An item that does not decode
// gives an empty map and is not remembered.
QVariantMap SearchService::itemMap(qsizetype entry) const {
    const auto it = m_decoded.constFind(entry);
    if (it != m_decoded.constEnd())
        return *it;
    QVariantMap map = m_index->itemMap(entry);
    if (map.isEmpty())
        return {};
    map.insert(QStringLiteral("categoryName"), m_index->categoryName(entry));
    // A full cache is dropped as a whole rather than entry by entry; the item just decoded then
    // becomes the first of the new one.
    if (m_decoded.size() >= kDecodedKept) // freed on a worker thread, like a replaced index
        QThreadPool::globalInstance()->start([full = std::exchange(m_decoded, {})] {});
    m_decoded.insert(entry, map);
    return map;
}

SearchService::Found SearchService::find(const QString& text, int limit) const {
    Found found;
    if (!m_index)
        return found;
    const SearchIndex::Hits hits = m_index->search(text, limit);
    found.total = hits.total;
    for (const auto& [from, to] :
         {std::pair{&hits.audio, &found.audio}, std::pair{&hits.video, &found.video}}) {
        to->reserve(from->size());
        for (const qsizetype entry : *from) {
            MediaItem item = m_index->item(entry);
            if (item.isEmpty())
                continue;
            item.setField(QStringLiteral("categoryName"), m_index->categoryName(entry));
            to->append(std::move(item));
        }
    }
    return found;
}

// QML is given maps read straight from the stored text (and the recent ones kept), which costs
// about half of decoding each item as an object first: a keystroke asks for a hundred of them.
QVariantMap SearchService::search(const QString& text, int limit) const {
    QVariantList audio, video;
    qsizetype total = 0;
    if (m_index) {
        const SearchIndex::Hits hits = m_index->search(text, limit);
        total = hits.total;
        for (const auto& [from, to] : {std::pair{&hits.audio, &audio}, std::pair{&hits.video, &video}}) {
            to->reserve(from->size());
            for (const qsizetype entry : *from) {
                QVariantMap item = itemMap(entry);
                // An item that does not decode is missing from its list but still counted in
                // total.
                if (!item.isEmpty())
                    to->append(std::move(item));
            }
        }
    }
    return QVariantMap{{QStringLiteral("audio"), audio},
                       {QStringLiteral("video"), video},
                       {QStringLiteral("total"), int(std::min<qsizetype>(total, INT_MAX))}};
}
