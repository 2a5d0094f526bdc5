// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalog/MediaItem.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <optional>

class PreferencesStore;

// Owns the user's collection: the playlists (among them the built-in favourites playlist) and the
// catalogue categories pinned to Home. Both lists live in the preferences store, one JSON string per
// record, and are handed to the screens as one combined list of playlists followed by categories.
class PlaylistManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList playlists READ playlists NOTIFY playlistsChanged)
    Q_PROPERTY(QVariantList favoriteCategories READ favoriteCategories NOTIFY favoriteCategoriesChanged)
    // The keys of the pinned categories, each mapped to true: what a card binds its pin to.
    Q_PROPERTY(QVariantMap pinnedKeys READ pinnedKeys NOTIFY favoriteCategoriesChanged)
    Q_PROPERTY(QVariantList combinedItems READ getCombinedItems NOTIFY combinedItemsChanged)
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY loadedChanged)
public:
    static inline const QString favoritesId = QStringLiteral("favorites");
    static inline const QString playlistsKey = QStringLiteral("playlists_v2");
    static inline const QString categoriesKey = QStringLiteral("favorite_categories");
    // Recorded once the old favourites list has been taken over, so it never comes back later.
    static inline const QString migratedKey = QStringLiteral("favorites_migrated_v1");

    explicit PlaylistManager(PreferencesStore* prefs, QObject* parent = nullptr);

    // Fields as QML sees them (lists of JS objects).
    QVariantList playlists() const { return m_playlists.toVariantList(); }
    QVariantList favoriteCategories() const { return m_favoriteCategories.toVariantList(); }
    bool isLoaded() const { return m_loaded; }

    // The same fields for C++ callers.
    const QJsonArray& playlistRecords() const { return m_playlists; }
    const QJsonArray& favoriteCategoryRecords() const { return m_favoriteCategories; }
    std::optional<QJsonObject> findPlaylist(const QString& playlistId) const;
    // A playlist's items, in order (none for an unknown playlist; stored entries that are not
    // objects are passed over).
    MediaItems playlistItems(const QString& playlistId) const;
    // The ids of a playlist's items (none for an unknown playlist).
    QSet<QString> itemIds(const QString& playlistId) const;
    QJsonArray combinedRecords() const;

    // Immediate queries.
    Q_INVOKABLE QVariant getPlaylist(const QString& playlistId) const; // the record, or null
    Q_INVOKABLE QVariantList getPlaylistItems(const QString& playlistId) const;
    Q_INVOKABLE bool isInPlaylist(const QString& playlistId, const QString& itemId) const;
    Q_INVOKABLE bool isCategoryFavorite(const QString& key) const;
    QVariantMap pinnedKeys() const;
    Q_INVOKABLE QVariantList getCombinedItems() const;

    // Asynchronous operations: each completes once its store write has completed.
    QCoro::Task<void> createPlaylistAsync(QString name);
    QCoro::Task<void> renamePlaylistAsync(QString playlistId, QString newName);
    QCoro::Task<void> deletePlaylistAsync(QString playlistId);
    QCoro::Task<void> addToPlaylistAsync(QString playlistId, MediaItem item);
    QCoro::Task<void> removeFromPlaylistAsync(QString playlistId, QString itemId);
    QCoro::Task<void> reorderPlaylistItemsAsync(QString playlistId, int oldIndex, int newIndex);
    QCoro::Task<void> addFavoriteCategoryAsync(QString key, QString name, bool isAudio);
    QCoro::Task<void> removeFavoriteCategoryAsync(QString key);
    QCoro::Task<void> reorderCombinedItemsAsync(int oldIndex, int newIndex);
    QCoro::Task<void> migrateFavoritesToPlaylistAsync(QJsonArray legacyFavorites);

    // The same operations for QML: `PlaylistManager.createPlaylist(name).then(...)`.
    Q_INVOKABLE QCoro::QmlTask createPlaylist(const QString& name);
    Q_INVOKABLE QCoro::QmlTask renamePlaylist(const QString& playlistId, const QString& newName);
    Q_INVOKABLE QCoro::QmlTask deletePlaylist(const QString& playlistId);
    Q_INVOKABLE QCoro::QmlTask addToPlaylist(const QString& playlistId, const QVariantMap& item);
    Q_INVOKABLE QCoro::QmlTask removeFromPlaylist(const QString& playlistId, const QString& itemId);
    Q_INVOKABLE QCoro::QmlTask reorderPlaylistItems(const QString& playlistId, int oldIndex, int newIndex);
    Q_INVOKABLE QCoro::QmlTask addFavoriteCategory(const QString& key, const QString& name, bool isAudio);
    Q_INVOKABLE QCoro::QmlTask removeFavoriteCategory(const QString& key);
    Q_INVOKABLE QCoro::QmlTask reorderCombinedItems(int oldIndex, int newIndex);
    Q_INVOKABLE QCoro::QmlTask migrateFavoritesToPlaylist(const QVariantList& legacyFavorites);

    // The identity of a media item in the collection: "guid" as text, else "title" as text, else "".
    Q_INVOKABLE static QString itemIdOf(const QVariantMap& item);

signals:
    void playlistsChanged();
    void favoriteCategoriesChanged();
    void combinedItemsChanged();
    void loadedChanged();
    // Any of the above.
    void changed();

private:
    void _deferredLoad();
    void _ensureLoaded();
    void _loadPlaylists();
    void _loadFavoriteCategories();
    void _ensureFavoritesPlaylist();
    QCoro::Task<void> _savePlaylists();
    QCoro::Task<void> _saveFavoriteCategories();
    void announce(bool playlists, bool categories);

    int indexOfPlaylist(const QString& playlistId) const;
    QString newPlaylistId() const;

    PreferencesStore* m_prefs;
    QJsonArray m_playlists;
    QJsonArray m_favoriteCategories;
    // Stored entries that could not be read (damaged text, values of another kind): written back
    // unchanged with every save, so that no user playlist or pin is lost to one damaged entry.
    QJsonArray m_unreadablePlaylists;
    QJsonArray m_unreadableCategories;
    bool m_loaded = false;
};
