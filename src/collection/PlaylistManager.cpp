// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/PlaylistManager.h"

#include "catalog/CatalogJson.h"
#include "platform/Clock.h"
#include "platform/JsonText.h"
#include "settings/PreferencesStore.h"

#include <QJsonDocument>
#include <QLoggingCategory>
#include <QMetaObject>
#include <algorithm>

Q_LOGGING_CATEGORY(lcCollection, "brelta.collection")

namespace {

const QString kItems = QStringLiteral("items");
const QString kId = QStringLiteral("id");
const QString kKey = QStringLiteral("key");
const QString kItemType = QStringLiteral("itemType");

// Local time as year-month-dayThour:minute:second.milliseconds, no zone. The clock has millisecond
// resolution, so the optional microsecond digits are never written.
QString nowStamp() {
    return Clock::now().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

// One JSON value in compact form, also for scalars (which QJsonDocument cannot hold alone).
QByteArray encodeValue(const QJsonValue& v) {
    if (v.isObject())
        return keepingByteOrderMarks(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    if (v.isArray())
        return keepingByteOrderMarks(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    QByteArray wrapped = keepingByteOrderMarks(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact));
    return wrapped.mid(1, wrapped.size() - 2);
}

// A record as compact JSON with its known keys first, in their documented order, then any others.
QString encodeRecord(const QJsonObject& record, const QStringList& order) {
    QByteArray out = "{";
    bool first = true;
    auto put = [&](const QString& key) {
        if (!first)
            out += ',';
        first = false;
        out += encodeValue(QJsonValue(key));
        out += ':';
        out += encodeValue(record.value(key));
    };
    for (const QString& key : order)
        if (record.contains(key))
            put(key);
    for (auto it = record.begin(); it != record.end(); ++it)
        if (!order.contains(it.key()))
            put(it.key());
    out += '}';
    return QString::fromUtf8(out);
}

const QStringList kPlaylistOrder{QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("items"),
                                 QStringLiteral("createdAt"), QStringLiteral("isDefault")};
const QStringList kCategoryOrder{QStringLiteral("key"), QStringLiteral("name"), QStringLiteral("isAudio"),
                                 QStringLiteral("addedAt"), QStringLiteral("type")};

// Reads one stored list of JSON strings. Readable records come back in stored order; every other
// stored value is returned in `unreadable` exactly as it was stored, and each gets one console line.
// A record stored as an object rather than as its JSON text is still a record.
QJsonArray readStoredRecords(PreferencesStore* prefs, const QString& key, const QString& errorPrefix,
                             QJsonArray& unreadable) {
    QJsonArray records;
    unreadable = QJsonArray();
    const QJsonValue stored = prefs->value(key);
    if (stored.isUndefined())
        return records;
    if (!stored.isArray()) {
        // A value of another kind where the list belongs is kept as one entry; nothing is lost.
        unreadable.append(stored);
        qCDebug(lcCollection).noquote()
            << errorPrefix + QStringLiteral("the stored value is not a list of strings");
        return records;
    }
    for (const QJsonValue& entry : stored.toArray()) {
        if (entry.isObject()) {
            records.append(entry);
            continue;
        }
        if (!entry.isString()) {
            unreadable.append(entry);
            qCDebug(lcCollection).noquote() << errorPrefix + QStringLiteral("an entry is not a string");
            continue;
        }
        QJsonParseError err{};
        const QJsonDocument doc = QJsonDocument::fromJson(entry.toString().toUtf8(), &err);
        if (err.error != QJsonParseError::NoError) {
            unreadable.append(entry);
            qCDebug(lcCollection).noquote() << errorPrefix + err.errorString();
        } else if (!doc.isObject()) {
            unreadable.append(entry);
            qCDebug(lcCollection).noquote() << errorPrefix + QStringLiteral("not a JSON object");
        } else {
            records.append(doc.object());
        }
    }
    return records;
}

// The stored form of a list: each record as its JSON text, then the entries that could not be
// read, unchanged.
QJsonArray storedList(const QJsonArray& records, const QStringList& order, const QJsonArray& unreadable) {
    QJsonArray out;
    for (const QJsonValue& v : records)
        out.append(encodeRecord(v.toObject(), order));
    for (const QJsonValue& v : unreadable)
        out.append(v);
    return out;
}

// Moves one entry the way the reorderable lists report it: the new index counts positions before
// the removal. Out-of-range indexes from a caller are refused (false) or clamped, never a crash.
// The entries of list for which drop answers false, in their order.
template <typename Drop> QJsonArray without(const QJsonArray& list, Drop drop) {
    QJsonArray kept;
    for (const QJsonValue& v : list)
        if (!drop(v.toObject()))
            kept.append(v);
    return kept;
}

bool moveEntry(QJsonArray& list, int oldIndex, int newIndex) {
    if (oldIndex < 0 || oldIndex >= list.size())
        return false;
    const QJsonValue moved = list.takeAt(oldIndex);
    int at = oldIndex < newIndex ? newIndex - 1 : newIndex;
    at = std::clamp(at, 0, int(list.size()));
    list.insert(at, moved);
    return true;
}

QJsonObject withItemType(QJsonObject record, const QString& type) {
    record.insert(kItemType, type);
    return record;
}

} // namespace

PlaylistManager::PlaylistManager(PreferencesStore* prefs, QObject* parent) : QObject(parent), m_prefs(prefs) {
    // Loaded right after construction, before any later event, so the caller can subscribe first.
    QMetaObject::invokeMethod(this, &PlaylistManager::_deferredLoad, Qt::QueuedConnection);
}

QString PlaylistManager::itemIdOf(const QVariantMap& item) {
    return itemId(item);
}

// ---- load and save ----------------------------------------------------------------------------

void PlaylistManager::_deferredLoad() {
    if (m_loaded)
        return;
    m_loaded = true;
    _loadPlaylists();
    _loadFavoriteCategories();
    _ensureFavoritesPlaylist();
    emit loadedChanged();
    announce(true, true);
}

// A change asked for before the deferred load would otherwise save over the stored collection.
void PlaylistManager::_ensureLoaded() {
    if (!m_loaded)
        _deferredLoad();
}

void PlaylistManager::_loadPlaylists() {
    m_playlists = readStoredRecords(m_prefs, playlistsKey, QStringLiteral("Error cargando playlists: "),
                                    m_unreadablePlaylists);
}

void PlaylistManager::_loadFavoriteCategories() {
    m_favoriteCategories =
        readStoredRecords(m_prefs, categoriesKey, QStringLiteral("Error cargando categorías favoritas: "),
                          m_unreadableCategories);
}

void PlaylistManager::_ensureFavoritesPlaylist() {
    if (indexOfPlaylist(favoritesId) >= 0)
        return;
    m_playlists.insert(0, QJsonObject{{QStringLiteral("id"), favoritesId},
                                      {QStringLiteral("name"), QStringLiteral("Favoritos")},
                                      {QStringLiteral("items"), QJsonArray()},
                                      {QStringLiteral("createdAt"), nowStamp()},
                                      {QStringLiteral("isDefault"), true}});
    _savePlaylists(); // not waited for
}

QCoro::Task<void> PlaylistManager::_savePlaylists() {
    m_prefs->setValueNow(playlistsKey, storedList(m_playlists, kPlaylistOrder, m_unreadablePlaylists));
    announce(true, false);
    co_return;
}

QCoro::Task<void> PlaylistManager::_saveFavoriteCategories() {
    m_prefs->setValueNow(categoriesKey,
                         storedList(m_favoriteCategories, kCategoryOrder, m_unreadableCategories));
    announce(false, true);
    co_return;
}

void PlaylistManager::announce(bool playlists, bool categories) {
    if (playlists)
        emit playlistsChanged();
    if (categories)
        emit favoriteCategoriesChanged();
    emit combinedItemsChanged();
    emit changed();
}

// ---- queries ----------------------------------------------------------------------------------

int PlaylistManager::indexOfPlaylist(const QString& playlistId) const {
    for (int i = 0; i < m_playlists.size(); ++i)
        if (m_playlists.at(i).toObject().value(kId).toString() == playlistId)
            return i;
    return -1;
}

std::optional<QJsonObject> PlaylistManager::findPlaylist(const QString& playlistId) const {
    const int i = indexOfPlaylist(playlistId);
    if (i < 0)
        return std::nullopt;
    return m_playlists.at(i).toObject();
}

QVariant PlaylistManager::getPlaylist(const QString& playlistId) const {
    const auto p = findPlaylist(playlistId);
    return p ? QVariant(p->toVariantMap()) : QVariant::fromValue(nullptr);
}

QVariantList PlaylistManager::getPlaylistItems(const QString& playlistId) const {
    const auto p = findPlaylist(playlistId);
    return p ? p->value(kItems).toArray().toVariantList() : QVariantList{};
}

MediaItems PlaylistManager::playlistItems(const QString& playlistId) const {
    const auto p = findPlaylist(playlistId);
    return p ? MediaItemConvert::fromJsonArray(p->value(kItems).toArray()) : MediaItems{};
}

QSet<QString> PlaylistManager::itemIds(const QString& playlistId) const {
    QSet<QString> ids;
    if (const auto p = findPlaylist(playlistId)) {
        for (const QJsonValue& v : p->value(kItems).toArray())
            ids.insert(itemId(v.toObject()));
    }
    return ids;
}

bool PlaylistManager::isInPlaylist(const QString& playlistId, const QString& id) const {
    const auto p = findPlaylist(playlistId);
    if (!p)
        return false;
    const QJsonArray items = p->value(kItems).toArray();
    return std::any_of(items.begin(), items.end(),
                       [&](const QJsonValue& v) { return itemId(v.toObject()) == id; });
}

bool PlaylistManager::isCategoryFavorite(const QString& key) const {
    return std::any_of(m_favoriteCategories.begin(), m_favoriteCategories.end(),
                       [&](const QJsonValue& v) { return v.toObject().value(kKey).toString() == key; });
}

QVariantMap PlaylistManager::pinnedKeys() const {
    QVariantMap keys;
    for (const QJsonValue& v : m_favoriteCategories)
        keys.insert(v.toObject().value(kKey).toString(), true);
    return keys;
}

QJsonArray PlaylistManager::combinedRecords() const {
    QJsonArray out;
    for (const QJsonValue& v : m_playlists)
        out.append(withItemType(v.toObject(), QStringLiteral("playlist")));
    for (const QJsonValue& v : m_favoriteCategories)
        out.append(withItemType(v.toObject(), QStringLiteral("category")));
    return out;
}

QVariantList PlaylistManager::getCombinedItems() const {
    return combinedRecords().toVariantList();
}

// ---- changes ----------------------------------------------------------------------------------

QString PlaylistManager::newPlaylistId() const {
    // Milliseconds since the epoch; two playlists made within one millisecond still get distinct ids.
    qint64 ms = Clock::nowMs();
    while (indexOfPlaylist(QString::number(ms)) >= 0)
        ++ms;
    return QString::number(ms);
}

QCoro::Task<void> PlaylistManager::createPlaylistAsync(QString name) {
    _ensureLoaded();
    m_playlists.append(QJsonObject{{QStringLiteral("id"), newPlaylistId()},
                                   {QStringLiteral("name"), name},
                                   {QStringLiteral("items"), QJsonArray()},
                                   {QStringLiteral("createdAt"), nowStamp()},
                                   {QStringLiteral("isDefault"), false}});
    co_await _savePlaylists();
}

QCoro::Task<void> PlaylistManager::renamePlaylistAsync(QString playlistId, QString newName) {
    _ensureLoaded();
    const int i = indexOfPlaylist(playlistId);
    if (i < 0 || playlistId == favoritesId)
        co_return;
    QJsonObject record = m_playlists.at(i).toObject();
    record.insert(QStringLiteral("name"), newName);
    m_playlists.replace(i, record);
    co_await _savePlaylists();
    // Listeners of "anything" hear a move twice (a dragged list rebuilds after the save settles);
    // the per-property signals already spoke.
    emit changed();
}

QCoro::Task<void> PlaylistManager::deletePlaylistAsync(QString playlistId) {
    if (playlistId == favoritesId)
        co_return;
    _ensureLoaded();
    m_playlists =
        without(m_playlists, [&](const QJsonObject& p) { return p.value(kId).toString() == playlistId; });
    co_await _savePlaylists();
}

QCoro::Task<void> PlaylistManager::addToPlaylistAsync(QString playlistId, MediaItem item) {
    _ensureLoaded();
    const int i = indexOfPlaylist(playlistId);
    if (i < 0)
        co_return;
    QJsonObject record = m_playlists.at(i).toObject();
    QJsonArray items = record.value(kItems).toArray();
    const QString id = item.id();
    for (const QJsonValue& v : std::as_const(items))
        if (itemId(v.toObject()) == id)
            co_return;
    items.append(item.toJson());
    record.insert(kItems, items);
    m_playlists.replace(i, record);
    co_await _savePlaylists();
    // Listeners of "anything" hear a move twice (a dragged list rebuilds after the save settles);
    // the per-property signals already spoke.
    emit changed();
}

QCoro::Task<void> PlaylistManager::removeFromPlaylistAsync(QString playlistId, QString id) {
    _ensureLoaded();
    const int i = indexOfPlaylist(playlistId);
    if (i < 0)
        co_return;
    QJsonObject record = m_playlists.at(i).toObject();
    record.insert(kItems, without(record.value(kItems).toArray(),
                                  [&](const QJsonObject& item) { return itemId(item) == id; }));
    m_playlists.replace(i, record);
    co_await _savePlaylists();
    // Listeners of "anything" hear a move twice (a dragged list rebuilds after the save settles);
    // the per-property signals already spoke.
    emit changed();
}

QCoro::Task<void> PlaylistManager::reorderPlaylistItemsAsync(QString playlistId, int oldIndex, int newIndex) {
    _ensureLoaded();
    const int i = indexOfPlaylist(playlistId);
    if (i < 0)
        co_return;
    QJsonObject record = m_playlists.at(i).toObject();
    QJsonArray items = record.value(kItems).toArray();
    if (!moveEntry(items, oldIndex, newIndex))
        co_return;
    record.insert(kItems, items);
    m_playlists.replace(i, record);
    co_await _savePlaylists();
    // Listeners of "anything" hear a move twice (a dragged list rebuilds after the save settles);
    // the per-property signals already spoke.
    emit changed();
}

QCoro::Task<void> PlaylistManager::addFavoriteCategoryAsync(QString key, QString name, bool isAudio) {
    _ensureLoaded();
    if (isCategoryFavorite(key))
        co_return;
    m_favoriteCategories.append(QJsonObject{{QStringLiteral("key"), key},
                                            {QStringLiteral("name"), name},
                                            {QStringLiteral("isAudio"), isAudio},
                                            {QStringLiteral("addedAt"), nowStamp()},
                                            {QStringLiteral("type"), QStringLiteral("category")}});
    co_await _saveFavoriteCategories();
}

QCoro::Task<void> PlaylistManager::removeFavoriteCategoryAsync(QString key) {
    _ensureLoaded();
    m_favoriteCategories =
        without(m_favoriteCategories, [&](const QJsonObject& c) { return c.value(kKey).toString() == key; });
    co_await _saveFavoriteCategories();
}

QCoro::Task<void> PlaylistManager::reorderCombinedItemsAsync(int oldIndex, int newIndex) {
    _ensureLoaded();
    QJsonArray combined = combinedRecords();
    if (!moveEntry(combined, oldIndex, newIndex))
        co_return;
    QJsonArray playlists;
    QJsonArray categories;
    for (const QJsonValue& v : std::as_const(combined)) {
        QJsonObject entry = v.toObject();
        const QString type = entry.take(kItemType).toString();
        if (type == QLatin1String("playlist"))
            playlists.append(entry);
        else if (type == QLatin1String("category"))
            categories.append(entry);
    }
    m_playlists = playlists;
    m_favoriteCategories = categories;
    co_await _savePlaylists();
    co_await _saveFavoriteCategories();
}

QCoro::Task<void> PlaylistManager::migrateFavoritesToPlaylistAsync(QJsonArray legacyFavorites) {
    _ensureLoaded();
    // The old list takes effect once; favourites changed afterwards are never replaced by it again.
    if (m_prefs->getBool(migratedKey))
        co_return;
    const int i = indexOfPlaylist(favoritesId);
    if (i < 0 || legacyFavorites.isEmpty())
        co_return;
    QJsonObject record = m_playlists.at(i).toObject();
    record.insert(kItems, legacyFavorites);
    m_playlists.replace(i, record);
    co_await _savePlaylists();
    co_await m_prefs->setBool(migratedKey, true);
}

// ---- QML entry points -------------------------------------------------------------------------

QCoro::QmlTask PlaylistManager::createPlaylist(const QString& name) {
    return createPlaylistAsync(name);
}

QCoro::QmlTask PlaylistManager::renamePlaylist(const QString& playlistId, const QString& newName) {
    return renamePlaylistAsync(playlistId, newName);
}

QCoro::QmlTask PlaylistManager::deletePlaylist(const QString& playlistId) {
    return deletePlaylistAsync(playlistId);
}

QCoro::QmlTask PlaylistManager::addToPlaylist(const QString& playlistId, const QVariantMap& item) {
    return addToPlaylistAsync(playlistId, MediaItem::fromVariant(item));
}

QCoro::QmlTask PlaylistManager::removeFromPlaylist(const QString& playlistId, const QString& itemId) {
    return removeFromPlaylistAsync(playlistId, itemId);
}

QCoro::QmlTask PlaylistManager::reorderPlaylistItems(const QString& playlistId, int oldIndex, int newIndex) {
    return reorderPlaylistItemsAsync(playlistId, oldIndex, newIndex);
}

QCoro::QmlTask PlaylistManager::addFavoriteCategory(const QString& key, const QString& name, bool isAudio) {
    return addFavoriteCategoryAsync(key, name, isAudio);
}

QCoro::QmlTask PlaylistManager::removeFavoriteCategory(const QString& key) {
    return removeFavoriteCategoryAsync(key);
}

QCoro::QmlTask PlaylistManager::reorderCombinedItems(int oldIndex, int newIndex) {
    return reorderCombinedItemsAsync(oldIndex, newIndex);
}

QCoro::QmlTask PlaylistManager::migrateFavoritesToPlaylist(const QVariantList& legacyFavorites) {
    return migrateFavoritesToPlaylistAsync(QJsonArray::fromVariantList(legacyFavorites));
}
