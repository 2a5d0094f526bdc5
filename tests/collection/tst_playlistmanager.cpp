// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/PlaylistManager.h"
#include "platform/Clock.h"
#include "settings/PreferencesStore.h"
#include "support/LogCapture.h"

#include <QCoroQml>
#include <QCoroTask>
#include <QJsonDocument>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// JSON written with single quotes, to keep the fixtures readable.
QString q(const char* text) {
    // The swap is blind: each apostrophe in the text becomes a double quote, so {'id':'7'} turns
    // into {"id":"7"} and a fixture cannot hold a literal apostrophe. Reading the text as UTF-8
    // keeps accented names such as Música intact.
    return QString::fromUtf8(text).replace(QLatin1Char('\''), QLatin1Char('"'));
}

// Text that does not parse, or whose top level is not an object, gives an empty object instead of
// an error. A typo in a fixture therefore shows up later, as a comparison that fails.
QJsonObject obj(const QString& json) {
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

// The title is built from the guid, so item("A") is titled "Title A". Items with different guids
// then differ in title too, and a test of duplicates cannot hit one by accident.
QJsonObject item(const QString& guid) {
    return QJsonObject{{"guid", guid}, {"title", "Title " + guid}, {"type", "audio"}};
}

// Item ids of a list of media items, in order.
QStringList ids(const QVariantList& items) {
    // The ids come from the manager's own itemIdOf(), so a comparison here uses the same identity
    // as the isInPlaylist() checks. Order and repeats are kept, which the reordering and migration
    // tests need.
    QStringList out;
    for (const QVariant& v : items)
        out << PlaylistManager::itemIdOf(v.toMap());
    return out;
}

// "id" (or "key") of each combined entry.
QStringList combinedNames(const PlaylistManager& pm) {
    QStringList out;
    for (const QVariant& v : pm.getCombinedItems()) {
        const QVariantMap m = v.toMap();
        // A playlist is named by "id" and a category by "key", so "itemType" decides which one to
        // read. An entry lacking the chosen field adds an empty string, which keeps its place in
        // the list and makes the comparison fail.
        out << (m.value("itemType") == "playlist" ? m.value("id") : m.value("key")).toString();
    }
    return out;
}

} // namespace

// Each test puts a manager on a store in a temporary directory and runs its asynchronous calls to
// the end with QCoro::waitFor. It then compares what the manager answers with what the store
// holds. Several tests build a second manager on a reopened store, to show that the state comes
// from the file and not from memory.
class TestPlaylistManager : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Declared after m_dir, so it is destroyed first and the store is gone before its directory is
    // removed. The managers get a plain pointer; ownership stays here.
    std::unique_ptr<PreferencesStore> m_store;

    // The new directory holds no preferences file yet, so a manager built on this store meets a
    // first start. The returned pointer is good until the next call of freshStore() or
    // reopenStore().
    PreferencesStore* freshStore() {
        m_dir = std::make_unique<QTemporaryDir>();
        m_store = std::make_unique<PreferencesStore>(m_dir->filePath("preferences.json"));
        return m_store.get();
    }

    // Simulates a restart: a new store object reading the same file.
    PreferencesStore* reopenStore() {
        // m_dir is left alone, so the path is the same. The assignment destroys the previous
        // store, so pointers to it end here; after a reopen the tests make their calls on a
        // manager built over the new store.
        m_store = std::make_unique<PreferencesStore>(m_dir->filePath("preferences.json"));
        return m_store.get();
    }

    // QTRY_VERIFY keeps the event loop turning while it waits. That is what lets the deferred load
    // run at all; a plain QVERIFY straight after construction would see an unloaded manager.
    static void waitLoaded(PlaylistManager& pm) { QTRY_VERIFY(pm.isLoaded()); }

    // Writes past the manager, to plant records it would not write itself. It needs freshStore()
    // first, because m_store is dereferenced, and it must run before the manager that is to load
    // the records. Each string is the JSON text of one record.
    void storeStrings(const QString& key, const QStringList& strings) {
        QVERIFY(m_store->setValueNow(key, QJsonArray::fromStringList(strings)));
    }

private slots:
    // Runs after each test function and data row, also after a failed one, so a time fixed by
    // Clock::setForTest() does not leak into the next test.
    void cleanup() { Clock::resetForTest(); }

    void firstStartCreatesOnlyFavorites() {
        PreferencesStore* store = freshStore();
        PlaylistManager pm(store);
        // Connected before the event loop has turned, so the notification of the load cannot be
        // missed.
        QSignalSpy changed(&pm, &PlaylistManager::changed);
        // Nothing is loaded before the deferred task runs.
        QVERIFY(pm.playlists().isEmpty());
        // Questions asked before the load get an answer straight away: false here and null for the
        // playlist, even for the favourites that are about to exist.
        QVERIFY(!pm.isInPlaylist("favorites", "x"));
        QVERIFY(pm.getPlaylist("favorites").isNull());
        waitLoaded(pm);
        QVERIFY(changed.count() >= 1);

        QCOMPARE(pm.playlists().size(), 1);
        const QVariantMap fav = pm.getPlaylist("favorites").toMap();
        QCOMPARE(fav.value("name").toString(), QString("Favoritos"));
        QCOMPARE(fav.value("isDefault").toBool(), true);
        QCOMPARE(fav.value("items").toList().size(), 0);
        const QStringList stored = store->getStringList("playlists_v2");
        QCOMPARE(stored.size(), 1);
        // The creation time is the real one here, so the record is checked around it: the start up
        // to the opening quote of the time, and the end from its closing quote. Together they also
        // fix the order of the fields.
        QVERIFY(
            stored.first().startsWith(q("{'id':'favorites','name':'Favoritos','items':[],'createdAt':'")));
        QVERIFY(stored.first().endsWith(q("','isDefault':true}")));
        // Loading without any categories leaves their key absent; an empty list is not written in
        // its place.
        QVERIFY(!store->contains("favorite_categories"));
    }

    void createPlaylistRecordFormat() {
        PlaylistManager pm(freshStore());
        waitLoaded(pm);
        // A fixed time makes both the id and "createdAt" predictable. The 45 milliseconds check
        // the padding: they must appear as .045. The clock is fixed after the load, so the
        // favourites record at index 0 has another time and is not compared.
        const QDateTime t(QDate(2024, 3, 5), QTime(7, 8, 9, 45));
        Clock::setForTest(t);
        // The spaces around the name must survive, as the expected record below has them too. The
        // second, identical call aims at an id clash, since the id is taken from the millisecond.
        QCoro::waitFor(pm.createPlaylistAsync("  Mine  "));
        QCoro::waitFor(pm.createPlaylistAsync("  Mine  "));

        const QString id = QString::number(t.toMSecsSinceEpoch());
        const QStringList stored = m_store->getStringList("playlists_v2");
        QCOMPARE(stored.size(), 3);
        QCOMPARE(stored.at(1),
                 q("{'id':'") + id +
                     q("','name':'  Mine  ','items':[],'createdAt':'2024-03-05T07:08:09.045',") +
                     q("'isDefault':false}"));
        // Same name, same millisecond: both exist and their ids differ.
        const QVariantList lists = pm.playlists();
        QCOMPARE(lists.size(), 3);
        QCOMPARE(lists.at(2).toMap().value("name").toString(), QString("  Mine  "));
        // Only the first of the two ids is compared with the clock. For the second it is enough
        // that it differs, because an id shared by two playlists would make lookups by id
        // ambiguous.
        QVERIFY(lists.at(1).toMap().value("id") != lists.at(2).toMap().value("id"));
    }

    // "to" is an insertion point counted before the item is taken out. For 0 to 3, A leaves B C D,
    // and the point shifts down by one to 2, giving B C A D. For 1 to 4, B goes to 4 - 1 = 3, the
    // end. A target past the end, such as 99, also means the end, while an old index outside the
    // list changes nothing.
    void reorderPlaylistItems_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("writes");
        QTest::newRow("0 to 3") << 0 << 3 << QStringList{"B", "C", "A", "D"} << true;
        QTest::newRow("3 to 0") << 3 << 0 << QStringList{"D", "A", "B", "C"} << true;
        QTest::newRow("1 to end") << 1 << 4 << QStringList{"A", "C", "D", "B"} << true;
        QTest::newRow("old index out of range") << 7 << 0 << QStringList{"A", "B", "C", "D"} << false;
        QTest::newRow("negative old index") << -1 << 2 << QStringList{"A", "B", "C", "D"} << false;
        QTest::newRow("new index past end") << 0 << 99 << QStringList{"B", "C", "D", "A"} << true;
    }

    void reorderPlaylistItems() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, expected);
        QFETCH(bool, writes);
        PlaylistManager pm(freshStore());
        waitLoaded(pm);
        for (const char* g : {"A", "B", "C", "D"})
            QCoro::waitFor(pm.addToPlaylistAsync("favorites", MediaItem(item(g))));

        // Created after the four additions, so their notifications are not counted with those of
        // the move.
        QSignalSpy changed(&pm, &PlaylistManager::changed);
        QCoro::waitFor(pm.reorderPlaylistItemsAsync("favorites", from, to));
        QCOMPARE(ids(pm.getPlaylistItems("favorites")), expected);
        // A move notifies from the save and once more after it.
        QCOMPARE(changed.count(), writes ? 2 : 0);

        // A second manager on the reopened file shows that the new order was saved. For the
        // refused rows it shows that the stored order is still A B C D.
        PlaylistManager reloaded(reopenStore());
        waitLoaded(reloaded);
        QCOMPARE(ids(reloaded.getPlaylistItems("favorites")), expected);
    }

    // The combined list starts as favorites, P2, C1, C2, and a move is judged by the order left
    // within each kind. 3 to 0 gives C2, favorites, P2, C1, so the categories become C2, C1. 2 to
    // 0 gives C1, favorites, P2, C2, where neither kind has changed its own order.
    void reorderCombinedItems_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("playlists");
        QTest::addColumn<QStringList>("categories");
        QTest::newRow("3 to 0") << 3 << 0 << QStringList{"favorites", "P2"} << QStringList{"C2", "C1"};
        QTest::newRow("0 to 4") << 0 << 4 << QStringList{"P2", "favorites"} << QStringList{"C1", "C2"};
        QTest::newRow("category before playlist")
            << 2 << 0 << QStringList{"favorites", "P2"} << QStringList{"C1", "C2"};
    }

    void reorderCombinedItems() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, playlists);
        QFETCH(QStringList, categories);
        // P1 is the favourites playlist here: it moves like any other.
        freshStore();
        // Planted through the store to get the fixed id P2; createPlaylistAsync() would take one
        // from the clock. The records have no "createdAt", so this also loads records without that
        // field.
        storeStrings("playlists_v2", {q("{'id':'favorites','name':'Favoritos','items':[],'isDefault':true}"),
                                      q("{'id':'P2','name':'Second','items':[],'isDefault':false}")});
        PlaylistManager pm(m_store.get());
        waitLoaded(pm);
        QCoro::waitFor(pm.addFavoriteCategoryAsync("C1", "One", true));
        QCoro::waitFor(pm.addFavoriteCategoryAsync("C2", "Two", false));
        QCOMPARE(combinedNames(pm), (QStringList{"favorites", "P2", "C1", "C2"}));

        QCoro::waitFor(pm.reorderCombinedItemsAsync(from, to));
        // Playlists come before categories again after the move, even when the move itself mixed
        // them, because the two kinds are kept as separate lists.
        QCOMPARE(combinedNames(pm), playlists + categories);

        PlaylistManager reloaded(reopenStore());
        waitLoaded(reloaded);
        QCOMPARE(combinedNames(reloaded), playlists + categories);
        // The stored records carry no "itemType".
        for (const QString& s :
             m_store->getStringList("playlists_v2") + m_store->getStringList("favorite_categories"))
            QVERIFY2(!s.contains("itemType"), qPrintable(s));
    }

    void combinedItemsAreCopies() {
        PlaylistManager pm(freshStore());
        waitLoaded(pm);
        QVariantList combined = pm.getCombinedItems();
        QCOMPARE(combined.first().toMap().value("itemType").toString(), QString("playlist"));
        // The edit is made on a local map. The checks after it show that neither the new name nor
        // the "itemType" added for the combined list finds its way into the manager's own record.
        QVariantMap first = combined.first().toMap();
        first["name"] = "changed";
        QCOMPARE(pm.getPlaylist("favorites").toMap().value("name").toString(), QString("Favoritos"));
        QVERIFY(!pm.getPlaylist("favorites").toMap().contains("itemType"));
    }

    // The identity is the guid as text, so 12 and "12" are the same item. With a missing or null
    // guid the title takes over, and two items that have neither count as the same one, whatever
    // else they hold.
    void duplicateItemsRefusedByItemId_data() {
        QTest::addColumn<QJsonObject>("first");
        QTest::addColumn<QJsonObject>("second");
        QTest::newRow("same guid") << obj(q("{'guid':'g1','title':'A'}"))
                                   << obj(q("{'guid':'g1','title':'B'}"));
        QTest::newRow("numeric guid vs text")
            << obj(q("{'guid':12,'title':'A'}")) << obj(q("{'guid':'12','title':'B'}"));
        QTest::newRow("no guid, same title")
            << obj(q("{'title':'Same','x':1}")) << obj(q("{'title':'Same','x':2}"));
        QTest::newRow("null guid, same title")
            << obj(q("{'guid':null,'title':'T'}")) << obj(q("{'title':'T'}"));
        QTest::newRow("neither guid nor title") << obj(q("{'x':1}")) << obj(q("{'y':2}"));
    }

    void duplicateItemsRefusedByItemId() {
        QFETCH(QJsonObject, first);
        QFETCH(QJsonObject, second);
        PlaylistManager pm(freshStore());
        waitLoaded(pm);
        QCoro::waitFor(pm.addToPlaylistAsync("favorites", MediaItem(first)));
        // Taken after the first addition. A refused duplicate must leave the stored text exactly
        // as it was and send no notification, so subscribers do no needless work.
        const QStringList before = m_store->getStringList("playlists_v2");
        QSignalSpy changed(&pm, &PlaylistManager::changed);
        QCoro::waitFor(pm.addToPlaylistAsync("favorites", MediaItem(second)));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(m_store->getStringList("playlists_v2"), before);
        const QVariantList items = pm.getPlaylistItems("favorites");
        QCOMPARE(items.size(), 1);
        // The item is stored whole and unchanged.
        QCOMPARE(QJsonObject::fromVariantMap(items.first().toMap()), first);
        // The typed list must agree with the variant list checked above, so that C++ and QML
        // callers see the same item.
        QCOMPARE(pm.playlistItems("favorites"), MediaItems{MediaItem(first)});
        // The id of the refused item is still found, because it equals the id of the item that is
        // already there.
        QVERIFY(pm.isInPlaylist("favorites", PlaylistManager::itemIdOf(second.toVariantMap())));
    }

    void removeFromPlaylistRemovesEveryMatch() {
        freshStore();
        // The repeated guid has to be planted in the store, since addToPlaylistAsync() refuses a
        // second item with the same id. Removing "a" from a, b, a must leave b alone.
        storeStrings(
            "playlists_v2",
            {q("{'id':'favorites','name':'Favoritos','items':[{'guid':'a'},{'guid':'b'},{'guid':'a'}],") +
             q("'isDefault':true}")});
        PlaylistManager pm(m_store.get());
        waitLoaded(pm);
        QCoro::waitFor(pm.removeFromPlaylistAsync("favorites", "a"));
        QCOMPARE(ids(pm.getPlaylistItems("favorites")), QStringList{"b"});
        QVERIFY(!pm.isInPlaylist("favorites", "a"));
        // An unknown playlist id gives false, also for an item that another playlist does hold.
        QVERIFY(!pm.isInPlaylist("missing", "b"));
    }

    void favoritesNeverRenamedOrDeleted() {
        PlaylistManager pm(freshStore());
        waitLoaded(pm);
        const QStringList before = m_store->getStringList("playlists_v2");
        // Both refusals must be silent: no notification, and the stored text stays equal to the
        // copy taken above.
        QSignalSpy changed(&pm, &PlaylistManager::changed);
        QCoro::waitFor(pm.renamePlaylistAsync("favorites", "Other"));
        QCoro::waitFor(pm.deletePlaylistAsync("favorites"));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(m_store->getStringList("playlists_v2"), before);
        QCOMPARE(pm.getPlaylist("favorites").toMap().value("name").toString(), QString("Favoritos"));

        // Reordering it away from the top does not remove it either.
        QCoro::waitFor(pm.createPlaylistAsync("Mine"));
        // The combined list is now favorites, Mine. Insertion point 2 is its end, so the
        // favourites become last, and they must still be found by id.
        QCoro::waitFor(pm.reorderCombinedItemsAsync(0, 2));
        QVERIFY(!pm.getPlaylist("favorites").isNull());
    }

    void renameAndDeleteOtherPlaylists() {
        PlaylistManager pm(freshStore());
        waitLoaded(pm);
        QCoro::waitFor(pm.createPlaylistAsync("Mine"));
        // The id comes from the clock, so it is read back instead of predicted. A new playlist is
        // appended, which makes it the last one.
        const QString id = pm.playlists().last().toMap().value("id").toString();
        QCoro::waitFor(pm.renamePlaylistAsync(id, "Renamed"));
        QCOMPARE(pm.getPlaylist(id).toMap().value("name").toString(), QString("Renamed"));
        QSignalSpy changed(&pm, &PlaylistManager::changed);
        QCoro::waitFor(pm.renamePlaylistAsync("nope", "x"));
        QCOMPARE(changed.count(), 0);
        QCoro::waitFor(pm.deletePlaylistAsync(id));
        QVERIFY(pm.getPlaylist(id).isNull());
        // The one record left is the favourites playlist.
        QCOMPARE(m_store->getStringList("playlists_v2").size(), 1);
    }

    void favoriteCategories() {
        PlaylistManager pm(freshStore());
        waitLoaded(pm);
        Clock::setForTest(QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5, 6)));
        QCoro::waitFor(pm.addFavoriteCategoryAsync("VODMusic", "Música", true));
        QSignalSpy changed(&pm, &PlaylistManager::changed);
        // The key alone decides that a category is already pinned. The different name and audio
        // flag are ignored, and the stored record checked below keeps the first values.
        QCoro::waitFor(pm.addFavoriteCategoryAsync("VODMusic", "Other name", false));
        QCOMPARE(changed.count(), 0);
        QVERIFY(pm.isCategoryFavorite("VODMusic"));
        QCOMPARE(pm.pinnedKeys(), (QVariantMap{{"VODMusic", true}}));
        QCOMPARE(m_store->getStringList("favorite_categories"),
                 QStringList{q("{'key':'VODMusic','name':'Música','isAudio':true,") +
                             q("'addedAt':'2024-01-02T03:04:05.006','type':'category'}")});
        QCoro::waitFor(pm.removeFavoriteCategoryAsync("VODMusic"));
        QVERIFY(!pm.isCategoryFavorite("VODMusic"));
        QVERIFY(pm.pinnedKeys().isEmpty());
        QCOMPARE(m_store->getStringList("favorite_categories"), QStringList{});
    }

    void brokenStoredStringsAreKept() {
        freshStore();
        const QString good = q("{'id':'7','name':'Kept','items':[{'guid':'a'}],'isDefault':false}");
        // Two ways to be unreadable: a record cut off in the middle, which does not parse, and
        // "[1,2]", which is sound JSON but not an object.
        const QStringList broken{q("{'id':'8','name':'Half"), q("[1,2]")};
        storeStrings("playlists_v2", QStringList{good} + broken);
        storeStrings("favorite_categories", {"not json", q("{'key':'K','name':'N','isAudio':false}")});
        LogCapture log;
        PlaylistManager pm(m_store.get());
        waitLoaded(pm);

        int playlistLines = 0, categoryLines = 0;
        for (const QString& line : log.lines()) {
            // The prefix is 26 characters long, so a longer line must name some reason after it.
            // The comparisons yield bools, which add 0 or 1 to the counters.
            playlistLines += line.startsWith("Error cargando playlists: ") && line.size() > 26;
            categoryLines += line.startsWith("Error cargando categorías favoritas: ");
        }
        QCOMPARE(playlistLines, 2);
        QCOMPARE(categoryLines, 1);
        // The readable records load; the favourites playlist is added in front.
        QCOMPARE(combinedNames(pm), (QStringList{"favorites", "7", "K"}));
        QCOMPARE(ids(pm.getPlaylistItems("favorites")), QStringList{});
        QCOMPARE(ids(pm.getPlaylistItems("7")), QStringList{"a"});

        // Saves after that never drop the strings that could not be read.
        QCoro::waitFor(pm.createPlaylistAsync("New"));
        QCoro::waitFor(pm.addFavoriteCategoryAsync("K2", "N2", true));
        const QStringList stored = m_store->getStringList("playlists_v2");
        // Three readable records, favorites, 7 and New, plus the two broken strings. The broken
        // ones follow in their old order, from index 3 on.
        QCOMPARE(stored.size(), 5);
        QCOMPARE(stored.mid(3), broken);
        QVERIFY(m_store->getStringList("favorite_categories").contains("not json"));
    }

    // A value that is not a list is kept as a single entry of the list that replaces it, so 42
    // becomes [42]. Objects that hold a proper record are loaded and leave the kept part, which is
    // why only [3] remains of the row with playlist 5.
    void storedValuesOfTheWrongKindAreKept_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");        // the stored value, as JSON
        QTest::addColumn<QStringList>("names");     // combined entries after the load
        QTest::addColumn<QString>("keptAfterSave"); // JSON of the entries that must survive a save

        QTest::newRow("number instead of a list") << "playlists_v2"
                                                  << "42" << QStringList{"favorites"} << "[42]";
        QTest::newRow("object instead of a list")
            << "favorite_categories" << q("{'key':'K'}") << QStringList{"favorites"} << q("[{'key':'K'}]");
        QTest::newRow("entries of other kinds in the list")
            << "playlists_v2" << q("[7,null,['x'],true]") << QStringList{"favorites"}
            << q("[7,null,['x'],true]");
        // A record kept as an object instead of its text is still the user's playlist.
        QTest::newRow("record stored as an object")
            << "playlists_v2" << q("[{'id':'5','name':'Mine','items':[]},3]") << QStringList{"favorites", "5"}
            << "[3]";
        QTest::newRow("pin stored as an object")
            << "favorite_categories" << q("[{'key':'K','name':'N','isAudio':true},false]")
            << QStringList{"favorites", "K"} << "[false]";
    }

    void storedValuesOfTheWrongKindAreKept() {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QStringList, names);
        QFETCH(QString, keptAfterSave);
        freshStore();
        // The brackets make a document with an array on top, so a bare 42, an object and a list
        // can all be parsed the same way. The first element is then the value itself.
        const QJsonValue value = QJsonDocument::fromJson("[" + stored.toUtf8() + "]").array().first();
        QVERIFY(m_store->setValueNow(key, value));
        LogCapture log;
        PlaylistManager pm(m_store.get());
        waitLoaded(pm);
        QVERIFY(log.containsPrefix(key == "playlists_v2" ? "Error cargando playlists: "
                                                         : "Error cargando categorías favoritas: "));
        QCOMPARE(combinedNames(pm), names);

        // Both lists are rewritten; what could not be read is still there, unchanged, after a restart too.
        QCoro::waitFor(pm.createPlaylistAsync("New"));
        QCoro::waitFor(pm.addFavoriteCategoryAsync("K2", "N2", true));
        const QJsonArray kept = QJsonDocument::fromJson(keptAfterSave.toUtf8()).array();
        // The first pass reads the store in use, the second a new one over the same file. After
        // the loop m_store is the reopened store, and the next manager is built on it.
        for (const bool restart : {false, true}) {
            PreferencesStore* store = restart ? reopenStore() : m_store.get();
            const QJsonArray list = store->value(key).toArray();
            QVERIFY2(list.size() >= kept.size(), QJsonDocument(list).toJson().constData());
            // The kept entries must be the tail of the list, in their old order. With favorites,
            // New and four kept entries the list has six, so the comparison starts at index 6 - 4
            // = 2.
            for (qsizetype i = 0; i < kept.size(); ++i)
                QCOMPARE(list.at(list.size() - kept.size() + i), kept.at(i));
        }
        PlaylistManager restarted(m_store.get());
        waitLoaded(restarted);
        // Only presence is checked, since New and K2 have been added since the names were listed.
        for (const QString& name : names)
            QVERIFY(combinedNames(restarted).contains(name));
    }

    void changeBeforeDeferredLoadKeepsStoredPlaylists() {
        freshStore();
        storeStrings("playlists_v2", {q("{'id':'favorites','name':'Favoritos','items':[],'isDefault':true}"),
                                      q("{'id':'1','name':'Old','items':[]}")});
        PlaylistManager pm(m_store.get());
        // Called in the same event as the construction, before the deferred task had a chance.
        QCoro::waitFor(pm.createPlaylistAsync("New"));
        waitLoaded(pm);
        // The two stored playlists and the new one. A change made before the load must not save a
        // list that lacks the stored records, or Old would be lost from the file.
        QCOMPARE(pm.playlists().size(), 3);
        QCOMPARE(m_store->getStringList("playlists_v2").size(), 3);
    }

    void migrationRunsOnce() {
        freshStore();
        storeStrings("playlists_v2",
                     {q("{'id':'favorites','name':'Favoritos','items':[{'guid':'x'}],'isDefault':true}")});
        const QJsonArray legacy{item("A"), item("B"), item("A")};
        {
            // The block ends this manager's life before reopenStore() destroys the store it points
            // to.
            PlaylistManager pm(m_store.get());
            waitLoaded(pm);
            // An empty old list is no migration: the favourites stay and the flag is not set, so a
            // real list offered later can still be taken over.
            QCoro::waitFor(pm.migrateFavoritesToPlaylistAsync({}));
            QCOMPARE(ids(pm.getPlaylistItems("favorites")), QStringList{"x"});
            QVERIFY(!m_store->contains("favorites_migrated_v1"));

            QSignalSpy changed(&pm, &PlaylistManager::changed);
            QCoro::waitFor(pm.migrateFavoritesToPlaylistAsync(legacy));
            QVERIFY(changed.count() >= 1);
            // Replaced whole, duplicates and all.
            QCOMPARE(ids(pm.getPlaylistItems("favorites")), (QStringList{"A", "B", "A"}));
            QCOMPARE(m_store->getBool("favorites_migrated_v1"), true);

            // Removing both A entries leaves B. Offering the old list again must not bring A back;
            // the flag set by the first migration is what stops it.
            QCoro::waitFor(pm.removeFromPlaylistAsync("favorites", "A"));
            QCoro::waitFor(pm.migrateFavoritesToPlaylistAsync(legacy));
            QCOMPARE(ids(pm.getPlaylistItems("favorites")), QStringList{"B"});
        }
        // The next start offers the old list again; the user's favourites stay.
        PlaylistManager restarted(reopenStore());
        waitLoaded(restarted);
        QCoro::waitFor(restarted.migrateFavoritesToPlaylistAsync(legacy));
        QCOMPARE(ids(restarted.getPlaylistItems("favorites")), QStringList{"B"});
    }

    // Subscribers see a change only once it is in the store.
    void notifiesAfterEachWrite() {
        PlaylistManager pm(freshStore());
        waitLoaded(pm);
        QStringList seenPlaylists, seenCategories;
        // The handler reads the store at the moment of the signal, so the two lists keep what a
        // subscriber would have found there. Were the signal sent before the write, they would lag
        // one change behind and the counts would not match.
        connect(&pm, &PlaylistManager::changed, this, [&] {
            seenPlaylists = m_store->getStringList("playlists_v2");
            seenCategories = m_store->getStringList("favorite_categories");
        });
        // Compares three views after a change: what the store held at the last signal, what the
        // manager answers now, and the expected numbers. The favourites playlist is counted, so
        // one created playlist makes two.
        auto expectStored = [&](int playlists, int categories) {
            QCOMPARE(seenPlaylists.size(), playlists);
            QCOMPARE(seenCategories.size(), categories);
            QCOMPARE(pm.playlists().size(), playlists);
            QCOMPARE(pm.favoriteCategories().size(), categories);
        };
        QCoro::waitFor(pm.createPlaylistAsync("One"));
        expectStored(2, 0);
        QCoro::waitFor(pm.addFavoriteCategoryAsync("K", "Name", false));
        expectStored(2, 1);
        QCoro::waitFor(pm.addToPlaylistAsync("favorites", MediaItem(item("A"))));
        QVERIFY(seenPlaylists.first().contains(q("'guid':'A'")));
        QCoro::waitFor(pm.deletePlaylistAsync(pm.playlists().last().toMap().value("id").toString()));
        expectStored(1, 1);
        QCoro::waitFor(pm.removeFavoriteCategoryAsync("K"));
        expectStored(1, 0);
    }

    // The QML entry points hand back awaitable tasks that QML chains with then().
    void qmlTaskFromQml() {
        PlaylistManager pm(freshStore());
        waitLoaded(pm);
        // Must come before the component is created, because the script calls then() on the tasks
        // it gets back.
        QCoro::Qml::registerTypes();
        QQmlEngine engine;
        engine.rootContext()->setContextProperty("pm", &pm);
        QQmlComponent component(&engine);
        // "step" tells how far the chain got: 0 means it has not finished, 1 that the item was not
        // found after the addition, 2 that it was. The guid is the number 5 and the question uses
        // the text '5', so the conversion is covered from QML too.
        component.setData(
            "import QtQml\n"
            "QtObject {\n"
            "    property int step: 0\n"
            "    property bool missingIsNull: pm.getPlaylist('nope') === null\n"
            "    Component.onCompleted: pm.createPlaylist('FromQml').then(function() {\n"
            "        pm.addToPlaylist('favorites', { guid: 5, title: 'Five', extra: { a: 1 } })\n"
            "          .then(function() { step = pm.isInPlaylist('favorites', '5') ? 2 : 1 })\n"
            "    })\n"
            "}\n",
            QUrl());
        // Declared after the engine and the component, so the created object is destroyed before
        // them.
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        QTRY_COMPARE(root->property("step").toInt(), 2);
        QCOMPARE(pm.playlists().last().toMap().value("name").toString(), QString("FromQml"));
        QVERIFY(root->property("missingIsNull").toBool());
    }
};

QTEST_GUILESS_MAIN(TestPlaylistManager)
#include "tst_playlistmanager.moc"
