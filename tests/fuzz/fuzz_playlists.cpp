// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The stored playlists, pinned categories and old favourites: lists of JSON texts in the
// preferences. The input holds the texts one per line, the three lists parted by a line "---".
#include "FuzzSupport.h"
#include "FuzzTargets.h"

#include "collection/PlaylistManager.h"
#include "settings/AppData.h"
#include "settings/PreferencesStore.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// The records of every playlist and pinned category, read through the manager's own queries.
void readAll(PlaylistManager& manager) {
    for (const QJsonValue& v : manager.playlistRecords()) {
        const QString id = v.toObject().value(QStringLiteral("id")).toString();
        (void)manager.getPlaylist(id);
        (void)manager.getPlaylistItems(id);
        // The membership query must agree with the list: an id that itemIds returns but
        // isInPlaylist denies aborts the run.
        for (const QString& item : manager.itemIds(id))
            FUZZ_CHECK(manager.isInPlaylist(id, item));
    }
    // A record without a text "key" yields an empty string, and that is looked up as well.
    for (const QJsonValue& v : manager.favoriteCategoryRecords())
        (void)manager.isCategoryFavorite(v.toObject().value(QStringLiteral("key")).toString());
    (void)manager.getCombinedItems();
}
} // namespace

namespace fuzz::playlists {
int fuzzOne(const uint8_t* data, size_t size) {
    // Splitting keeps empty lines, so empty input still gives one entry, an empty text in the
    // first list.
    const QList<QByteArray> lines = bytes(data, size).split('\n');
    QJsonArray lists[3];
    int list = 0;
    for (const QByteArray& line : lines) {
        if (line == "---") {
            // Stops at the third list, so further separators are dropped: lines a, ---, b, ---, c,
            // ---, d give [a], [b] and [c, d].
            list = std::min(list + 1, 2);
            continue;
        }
        exploreJson(line);
        // Lines are stored as strings whether or not they parse, so broken records reach the
        // manager inside a well-formed preferences file.
        lists[list].append(QString::fromUtf8(line));
    }
    const QString path = emptyScratchFolder() + QStringLiteral("/preferences.json");
    writeFile(path, QJsonDocument(QJsonObject{{PlaylistManager::playlistsKey, lists[0]},
                                              {PlaylistManager::categoriesKey, lists[1]},
                                              {QStringLiteral("favorites_v3"), lists[2]}})
                        .toJson());
    PreferencesStore prefs(path);
    AppData app(&prefs);
    PlaylistManager manager(&prefs);
    // Both objects load in posted events; without this run the isLoaded check below would come too
    // early.
    runPostedEvents();
    FUZZ_CHECK(manager.isLoaded() && app.isLoaded());
    readAll(manager);
    // Looks for the favourites id in the input's own texts, before the migration can add that
    // playlist. A text that does not parse becomes an empty object, whose id reads as an empty
    // string. The count of stored playlists below expects one entry more when this is false.
    const bool hadFavorites = manager.playlistRecords().size() > 0 &&
                              std::any_of(lists[0].begin(), lists[0].end(), [](const QJsonValue& v) {
                                  return QJsonDocument::fromJson(v.toString().toUtf8())
                                             .object()
                                             .value(QStringLiteral("id"))
                                             .toString() == PlaylistManager::favoritesId;
                              });

    QCoro::waitFor(manager.migrateFavoritesToPlaylistAsync(app.legacyFavorites()));
    const qsizetype combined = manager.combinedRecords().size();
    // The second index equals the count, one past the last position: (0, 3) for three records, (0,
    // 0) for none. The number of records must survive the move.
    QCoro::waitFor(manager.reorderCombinedItemsAsync(0, int(combined)));
    runPostedEvents();
    FUZZ_CHECK(manager.combinedRecords().size() == combined);
    readAll(manager);

    // Nothing stored is lost: every entry is written back, readable records stay readable.
    FUZZ_CHECK(prefs.value(PlaylistManager::playlistsKey).toArray().size() ==
               lists[0].size() + (hadFavorites ? 0 : 1));
    // No category is added on the way, so the stored count must equal the input's, unreadable
    // texts included.
    FUZZ_CHECK(prefs.value(PlaylistManager::categoriesKey).toArray().size() == lists[1].size());
    // A second manager on the same store sees what the first one stored there, and must find as
    // many readable records.
    PlaylistManager reloaded(&prefs);
    runPostedEvents();
    FUZZ_CHECK(reloaded.playlistRecords().size() == manager.playlistRecords().size());
    FUZZ_CHECK(reloaded.favoriteCategoryRecords().size() == manager.favoriteCategoryRecords().size());
    return 0;
}
} // namespace fuzz::playlists
