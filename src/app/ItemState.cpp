// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ItemState.h"

#include "app/ServiceRegistry.h"
#include "collection/PlaylistManager.h"
#include "offline/OfflineManager.h"
#include "settings/AppData.h"

#include <QMultiHash>
#include <QPointer>
#include <QSet>

namespace {
// A plain counter without a lock, so the getters that raise it must run on one thread.
qint64 g_reads = 0;

// Routes the services' per-item signals to the states watching that item.
class ItemStateHub : public QObject {
public:
    static ItemStateHub& instance() {
        static ItemStateHub hub;
        return hub;
    }

    // The services are connected before the state is entered, so the refresh() that setItemId()
    // runs next can already read them.
    void watch(ItemState* state, const QString& id) {
        follow();
        m_watchers.insert(id, state);
    }
    // Removes this pair only; other tiles showing the same item stay registered.
    void unwatch(ItemState* state, const QString& id) { m_watchers.remove(id, state); }

    OfflineManager* offline() const { return m_offline; }
    AppData* appData() const { return m_appData; }
    bool isFavorite(const QString& id) const { return m_favorites.contains(id); }

private:
    // Connects to the services the registry holds now (again after the registry was renewed).
    void follow() {
        // Without preferences nothing is connected, and the next watch() tries again. Each service
        // is held by a QPointer, which turns null when the service is destroyed, so a later call
        // connects to its successor while live ones are not connected twice.
        ServiceRegistry& registry = ServiceRegistry::instance();
        if (!registry.preferences())
            return;
        if (!m_offline) {
            m_offline = registry.offlineManager();
            connect(m_offline, &OfflineManager::downloadStateChanged, this, &ItemStateHub::refresh);
            connect(m_offline, &OfflineManager::downloadsReloaded, this, &ItemStateHub::refreshAll);
        }
        if (!m_appData) {
            m_appData = registry.appData();
            connect(m_appData, &AppData::videoStateChanged, this, &ItemStateHub::refresh);
            connect(m_appData, &AppData::videoStatesReloaded, this, &ItemStateHub::refreshAll);
        }
        if (!m_playlists) {
            m_playlists = registry.playlistManager();
            connect(m_playlists, &PlaylistManager::playlistsChanged, this, &ItemStateHub::followFavorites);
            // The starting set against which followFavorites() compares the first change.
            m_favorites = m_playlists->itemIds(PlaylistManager::favoritesId);
        }
    }

    // Only the items that entered or left the favourites are told.
    void followFavorites() {
        QSet<QString> now =
            m_playlists ? m_playlists->itemIds(PlaylistManager::favoritesId) : QSet<QString>();
        // With a, b before and b, c now, the differences are c and a, so b's tiles are not
        // refreshed.
        QSet<QString> touched = (now - m_favorites) + (m_favorites - now);
        // Stored before the loop, because refresh() asks isFavorite(), which reads this set.
        m_favorites = std::move(now);
        for (const QString& id : std::as_const(touched))
            refresh(id);
    }

    void refresh(const QString& id) {
        // values() returns a list of its own, so a handler that gives a state another item can
        // change m_watchers during the loop.
        for (ItemState* state : m_watchers.values(id))
            state->refresh();
    }

    void refreshAll() {
        for (ItemState* state : m_watchers.values())
            state->refresh();
    }

    // The pointers are not owned. Each state takes itself out in its destructor and before it
    // changes item; otherwise a later signal would reach a deleted object.
    QMultiHash<QString, ItemState*> m_watchers;
    QPointer<OfflineManager> m_offline;
    QPointer<AppData> m_appData;
    QPointer<PlaylistManager> m_playlists;
    QSet<QString> m_favorites;
};
} // namespace

ItemState::ItemState(QObject* parent) : QObject(parent) {}

ItemState::~ItemState() {
    ItemStateHub::instance().unwatch(this, m_itemId);
}

void ItemState::setItemId(const QString& id) {
    if (id == m_itemId)
        return;
    ItemStateHub& hub = ItemStateHub::instance();
    // Must run while m_itemId still holds the old id, as the entry is stored under it.
    hub.unwatch(this, m_itemId);
    m_itemId = id;
    hub.watch(this, m_itemId);
    emit itemIdChanged();
    refresh();
}

void ItemState::setDuration(int seconds) {
    if (seconds == m_duration)
        return;
    m_duration = seconds;
    emit durationChanged();
    // The duration goes into the viewed fraction, which is worked out anew here.
    refresh();
}

double ItemState::downloadFraction() const {
    ++g_reads;
    return m_downloadFraction;
}

bool ItemState::downloaded() const {
    ++g_reads;
    return m_downloaded;
}

bool ItemState::favorite() const {
    ++g_reads;
    return m_favorite;
}

bool ItemState::watched() const {
    ++g_reads;
    return m_watched;
}

double ItemState::viewedFraction() const {
    ++g_reads;
    return m_viewedFraction;
}

qint64 ItemState::readCount() {
    return g_reads;
}

void ItemState::refresh() {
    const ItemStateHub& hub = ItemStateHub::instance();
    // Without an id both services are left null, so each value falls back to 0 or false and a
    // reused tile drops what it showed before.
    const bool known = !m_itemId.isEmpty();
    OfflineManager* offline = known ? hub.offline() : nullptr;
    AppData* app = known ? hub.appData() : nullptr;

    // A negative progress is shown as 0: a result of -1 gives 0.0, while 0.4 stays 0.4.
    const double fraction = offline ? std::max(0.0, offline->getDownloadProgress(m_itemId)) : 0.0;
    const bool downloaded = offline && offline->isMediaDownloaded(m_itemId);
    const bool favorite = known && hub.isFavorite(m_itemId);
    const bool watched = app && app->isWatched(m_itemId);
    const double viewed = app ? std::max(0.0, app->getProgressPercentage(m_itemId, m_duration)) : 0.0;

    // All values are read before the first signal, and only a field that differs is written and
    // announced. The fields change one after another, so a handler of downloadFractionChanged
    // still sees the old value of those updated after it.
    auto update = [this](auto& field, auto value, void (ItemState::*signal)()) {
        if (field == value)
            return;
        field = value;
        emit(this->*signal)();
    };
    update(m_downloadFraction, fraction, &ItemState::downloadFractionChanged);
    update(m_downloaded, downloaded, &ItemState::downloadedChanged);
    update(m_favorite, favorite, &ItemState::favoriteChanged);
    update(m_watched, watched, &ItemState::watchedChanged);
    update(m_viewedFraction, viewed, &ItemState::viewedFractionChanged);
}
