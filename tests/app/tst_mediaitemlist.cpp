// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The lists behind the category and search pages: rows replaced only where they differ, a stored
// category read from its text without decoding the items, and the search results by group. Real
// services, a real catalogue file, the sample server.
#include "../offline/OfflineFixture.h"

#include "app/ServiceRegistry.h"
#include "browse/CategoryItems.h"
#include "catalog/Artwork.h"
#include "catalog/CatalogJson.h"
#include "search/ItemSelection.h"
#include "search/MediaItemList.h"
#include "search/SearchResults.h"
#include "search/SearchService.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace {
// Without a title the item gets one made from its guid, so two items built from the same guid are
// equal and a list can treat the row as unchanged.
QVariantMap item(const QString& guid, const QString& title = {}) {
    return QVariantMap{
        {"guid", guid}, {"title", title.isEmpty() ? "Title " + guid : title}, {"type", "media"}};
}

QVariantList items(const QStringList& guids) {
    QVariantList out;
    for (const QString& g : guids)
        out << item(g);
    return out;
}

// Reads through get, as a caller would, and gives an empty string for a row that has no guid, such
// as a subcategory.
QStringList guidsOf(const MediaItemList& list) {
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
        out << list.get(i).toMap().value("guid").toString();
    return out;
}

// What a view is told while action runs: "-first..last", "+first..last", "~row".
QStringList changesDuring(MediaItemList& list, const std::function<void()>& action) {
    // The entries keep the order in which the signals arrive, so a test can tell a removal
    // followed by an insertion from the reverse. A reset is recorded too, and since no test
    // expects one, a list that resets itself fails.
    QStringList seen;
    auto range = [](QChar sign, int a, int b) { return QString("%1%2..%3").arg(sign).arg(a).arg(b); };
    QObject::connect(&list, &QAbstractItemModel::rowsRemoved, &list,
                     [&](const QModelIndex&, int a, int b) { seen << range('-', a, b); });
    QObject::connect(&list, &QAbstractItemModel::rowsInserted, &list,
                     [&](const QModelIndex&, int a, int b) { seen << range('+', a, b); });
    // Only the first row of the changed range is noted, so a change spanning several rows shows as
    // a single entry.
    QObject::connect(&list, &QAbstractItemModel::dataChanged, &list,
                     [&](const QModelIndex& a, const QModelIndex&) { seen << QString("~%1").arg(a.row()); });
    QObject::connect(&list, &QAbstractItemModel::modelReset, &list, [&] { seen << "reset"; });
    action();
    // The lambdas hold references to seen and range, which end with this function, so they must be
    // disconnected before it returns. The model tester stays connected because it is its own
    // receiver.
    QObject::disconnect(&list, nullptr, &list, nullptr);
    return seen;
}
// Checks every change the list announces against what it then answers (rows, indexes, data).
std::unique_ptr<QAbstractItemModelTester> checked(QAbstractItemModel* model) {
    // The tester checks only while it lives, so callers keep the pointer in a local. Declared
    // after the list, it is destroyed before it.
    return std::make_unique<QAbstractItemModelTester>(model,
                                                      QAbstractItemModelTester::FailureReportingMode::QtTest);
}
} // namespace

// A list holding the given rows as they are.
class RowsOf : public MediaItemList {
public:
    // Lets a test supply finished rows, group included, where setItems takes only the item maps.
    explicit RowsOf(QList<Row> rows) { replaceRows(std::move(rows)); }
};

// The plain list tests need no services. Those about categories or search call startWithCatalog
// first, and cleanup disposes of the registry after every test either way.
class TestMediaItemList : public QObject {
    Q_OBJECT
    OfflineFixture fx;

    ServiceRegistry& services() { return ServiceRegistry::instance(); }

    // Starts the services over a catalogue file holding text.
    void startWithCatalog(const QByteArray& text) {
        // The file is written before the services open, so they start over this text and not over
        // an empty media folder.
        OfflineFixture::writeFile(fx.media() + "/catalog.json", text);
        services().setPreferences(PreferencesStore::open());
        OfflineFixture::initialize(*services().offlineManager());
    }

private slots:
    void initTestCase() { fx.startServer(); }
    void init() {
        fx.reset();
        fx.freshStamp();
    }
    void cleanup() { services().dispose(); }

    // The changes use the notation of changesDuring. The expected result keeps the rows both lists
    // share at the start and at the end, removes what lies between in one range and inserts the
    // new rows in another.
    void replacingTouchesOnlyWhatDiffers_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QStringList>("changes");
        QTest::newRow("the same list")
            << QStringList{"a", "b", "c"} << QStringList{"a", "b", "c"} << QStringList{};
        QTest::newRow("one more at the end")
            << QStringList{"a", "b"} << QStringList{"a", "b", "c"} << QStringList{"+2..2"};
        // a is kept at the start and d at the end. b and c go as rows 1 to 2, then x, y and z come
        // in as rows 1 to 3, numbered as the list stands after the removal.
        QTest::newRow("the middle differs")
            << QStringList{"a", "b", "c", "d"} << QStringList{"a", "x", "y", "z", "d"}
            << QStringList{"-1..2", "+1..3"};
        // c matches at the end, so it is not rebuilt: only rows 0 and 1 go, and c moves up to row
        // 0.
        QTest::newRow("first rows gone")
            << QStringList{"a", "b", "c"} << QStringList{"c"} << QStringList{"-0..1"};
        QTest::newRow("nothing in common")
            << QStringList{"a", "b"} << QStringList{"x", "y", "z"} << QStringList{"-0..1", "+0..2"};
        QTest::newRow("emptied") << QStringList{"a"} << QStringList{} << QStringList{"-0..0"};
        QTest::newRow("from empty") << QStringList{} << QStringList{"a", "b"} << QStringList{"+0..1"};
    }
    void replacingTouchesOnlyWhatDiffers() {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(QStringList, changes);
        MediaItemList list;
        list.setItems(items(before));
        const auto tester = checked(&list);
        // Made after the first fill, so it counts only the replacement under test.
        QSignalSpy counts(&list, &MediaItemList::countChanged);
        const int revision = list.revision();
        QCOMPARE(changesDuring(list, [&] { list.setItems(items(after)); }), changes);
        QCOMPARE(guidsOf(list), after);
        // The count is announced once for the whole replacement, even when rows are both removed
        // and inserted: a,b to x,y,z gives two row changes but one signal. With equal sizes it
        // stays silent.
        QCOMPARE(counts.size(), before.size() == after.size() ? 0 : 1);
        // The revision moves exactly when some row changed, so a binding on it is not woken by
        // setting an equal list.
        QCOMPARE(list.revision() != revision, !changes.isEmpty());
    }

    void aKeptRowTakesItsNewDetails() {
        MediaItemList list;
        list.setItems(items({"a", "b", "c"}));
        // The guids are the same and only the title of b differs, so the row must be updated in
        // place. A removal and insertion would make a view rebuild its delegate.
        const QVariantList renamed{item("a"), item("b", "Renamed"), item("c")};
        // The count stays at 3 here, so the revision is what tells a reader that the content is
        // new.
        const int revision = list.revision();
        QCOMPARE(changesDuring(list, [&] { list.setItems(renamed); }), QStringList{"~1"});
        QVERIFY(list.revision() != revision);
        QCOMPARE(list.get(1).toMap().value("title").toString(), QString("Renamed"));
        // Out of range is no item.
        QVERIFY(!list.get(3).isValid());
        QVERIFY(!list.get(-1).isValid());
    }

    // Each row gives the catalogue text, whether category K counts as stored, the guids expected
    // in order and whether the list can be played as a whole.
    void storedCategoryIsReadFromItsText_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QStringList>("guids");
        QTest::addColumn<bool>("playable");
        // m1 has files and no type, m2 has a type and no files. Either is enough to count as
        // media.
        QTest::newRow("media")
            << QByteArray("{\"K\": {\"category\": {\"key\": \"K\", \"media\": ["
                          "{\"guid\": \"m1\", \"files\": []}, {\"guid\": \"m2\", \"type\": \"media\"}]}}}")
            << true << QStringList{"m1", "m2"} << true;
        // The items are found by scanning text, so a quote escaped inside a string must not end
        // it, and a bracket inside a string, as in m]2, must not end the array.
        QTest::newRow("spaces and escapes")
            << QByteArray(
                   "{\"K\" :\n {\"category\" : { \"media\" : [ {\"guid\" : \"m\\\"1\", \"files\": []} ,\n"
                   "{\"guid\":\"m]2\",\"files\":[]} ] } } }")
            << true << QStringList{"m\"1", "m]2"} << true;
        // Subcategories carry a key and no guid, so each one shows as a row with an empty guid. An
        // empty media array falls through to them just as an unusable one does.
        QTest::newRow("empty media: subcategories")
            << QByteArray("{\"K\": {\"category\": {\"media\": [], \"subcategories\": [{\"key\": \"S1\"}, "
                          "{\"key\": \"S2\"}]}}}")
            << true << QStringList{"", ""} << false;
        QTest::newRow("media not a list: subcategories")
            << QByteArray("{\"K\": {\"category\": {\"media\": 5, \"subcategories\": [{\"key\": \"S1\"}]}}}")
            << true << QStringList{""} << false;
        // The text element keeps its place as a row with no data, so row numbers still match the
        // array positions, and one such element makes the whole list unplayable.
        QTest::newRow("an element that is no object")
            << QByteArray(
                   "{\"K\": {\"category\": {\"media\": [\"text\", {\"guid\": \"m2\", \"files\": []}]}}}")
            << true << QStringList{"", "m2"} << false;
        // A stored category with neither list counts as shown with no rows, unlike the two cases
        // below, where there is no category object to show.
        QTest::newRow("no lists") << QByteArray("{\"K\": {\"category\": {\"name\": \"Empty\"}}}") << true
                                  << QStringList{} << false;
        QTest::newRow("category no object")
            << QByteArray("{\"K\": {\"category\": [1, 2]}}") << false << QStringList{} << false;
        QTest::newRow("not stored") << QByteArray("{\"Other\": {\"category\": {\"media\": []}}}") << false
                                    << QStringList{} << false;
    }
    void storedCategoryIsReadFromItsText() {
        QFETCH(QByteArray, stored);
        QFETCH(bool, shown);
        QFETCH(QStringList, guids);
        QFETCH(bool, playable);
        startWithCatalog(stored);
        CategoryItems list;
        list.setCategoryKey("K");
        // The result says whether a stored category was found, not whether it has rows.
        QCOMPARE(list.showStored(), shown);
        // The tester is attached once the rows are in, so here it checks a filled list; other
        // tests attach it first to follow the filling too.
        const auto tester = checked(&list);
        QCOMPARE(guidsOf(list), guids);
        QCOMPARE(list.playable(), playable);
        // Each row decodes as the JSON reader decodes the item.
        const QJsonObject decoded = QJsonDocument::fromJson(stored).object();
        const QJsonObject category = decoded.value("K").toObject().value("category").toObject();
        const QJsonArray media = category.value("media").toArray();
        // Repeats the choice the list makes, through the ordinary JSON reader: media when it has
        // elements, otherwise subcategories. toArray gives an empty array for the value 5, so that
        // case takes the second path as well.
        const QJsonArray rows = media.isEmpty() ? category.value("subcategories").toArray() : media;
        for (int i = 0; i < list.count(); ++i) {
            const QJsonValue expected = rows.at(i);
            // An element that is no object has to read as an empty map, like the text row in the
            // table.
            QCOMPARE(list.get(i).toMap(),
                     expected.isObject() ? expected.toObject().toVariantMap() : QVariantMap());
        }
    }

    void playableListKeepsOnlyMedia() {
        startWithCatalog("{\"K\": {\"category\": {\"key\": \"K\", \"name\": \"Kay\", \"media\": ["
                         "{\"guid\": \"m1\", \"files\": []}, {\"key\": \"sub\"}, {\"guid\": \"m2\", "
                         "\"type\": \"media\"}]}}}");
        CategoryItems list;
        list.setCategoryKey("K");
        QVERIFY(list.showStored());
        QStringList playable;
        // The entry with only a key lies between two media items, so skipping it must not cut the
        // list short or disturb the order.
        for (const QVariant& v : list.playableList())
            playable << v.toMap().value("guid").toString();
        QCOMPARE(playable, (QStringList{"m1", "m2"}));
        QCOMPARE(list.playableItems().size(), 2);
        // The full array still has all three entries. Only the playable views leave the
        // subcategory out, so their positions are not row numbers.
        QCOMPARE(list.toArray().size(), 3);
    }

    void refreshKeepsTheSameStoredCopyAndTakesANewOne() {
        startWithCatalog(
            "{\"K\": {\"category\": {\"key\": \"K\", \"media\": [{\"guid\": \"m1\", \"files\": []}]}}}");
        CategoryItems list;
        // Attached while the list is empty, so the first fill and both refreshes are checked as
        // they happen.
        const auto tester = checked(&list);
        list.setCategoryKey("K");
        QVERIFY(list.showStored());
        // The stored copy again: nothing on screen moves.
        QCOMPARE(changesDuring(list, [&] { QVERIFY(QCoro::waitFor(list.refreshAsync(2000))); }),
                 QStringList{});
        // A newer copy stored meanwhile (the service answered behind the page) is taken.
        services().offlineManager()->catalogStore().store(
            "K",
            QJsonObject{
                {"category",
                 QJsonObject{{"media", QJsonArray{QJsonObject{{"guid", "m1"}, {"files", QJsonArray()}},
                                                  QJsonObject{{"guid", "m9"}, {"files", QJsonArray()}}}}}}});
        // m1 is in both copies and m9 is new. The refresh returns true here as it did above, so
        // success does not mean that something changed.
        QVERIFY(QCoro::waitFor(list.refreshAsync(2000)));
        QCOMPARE(guidsOf(list), (QStringList{"m1", "m9"}));
    }

    void notStoredComesFromTheService() {
        startWithCatalog("{}");
        // The service's answer is fetched directly first, to serve as the reference for what the
        // list should hold.
        const QJsonObject answer = QCoro::waitFor(JwApiService::fetchCategory("KingdomMelodies"));
        const QJsonArray media = answer.value("category").toObject().value("media").toArray();
        // Guards the comparison below: with an empty answer the counts could agree at zero and
        // prove nothing.
        QVERIFY(!media.isEmpty());
        CategoryItems list;
        const auto tester = checked(&list);
        list.setCategoryKey("KingdomMelodies");
        QVERIFY(QCoro::waitFor(list.refreshAsync(5000)));
        QCOMPARE(list.count(), media.size());
        QCOMPARE(list.get(0).toMap().value("guid"), media.at(0).toObject().value("guid").toVariant());
        QVERIFY(list.playable());
    }

    void aFailedRefreshLeavesTheListAlone() {
        startWithCatalog("{}");
        // The status is set before the refresh, so the request for this key fails while the
        // catalogue has no copy to fall back on.
        fx.server->setStatus("/mediator/v1/categories/E/Nothing", 404);
        CategoryItems list;
        list.setCategoryKey("Nothing");
        // Puts in a row that comes from neither the store nor the service, so a refresh that
        // cleared the list before asking would be noticed.
        list.setItems(items({"a"}));
        QVERIFY(!QCoro::waitFor(list.refreshAsync(2000)));
        QCOMPARE(guidsOf(list), QStringList{"a"});
    }

    void searchResultsComeByGroup() {
        startWithCatalog("{}");
        SearchService* search = services().searchService();
        // No delay before the index is rebuilt, so the test need not sit it out.
        search->setRebuildDelay(0);
        search->addSeenCategory(QJsonObject{
            {"key", "Songs"},
            {"name", "Songs"},
            {"type", "audio"},
            {"media", QJsonArray{QJsonObject{{"guid", "s1"}, {"title", "Melody one"}, {"type", "audio"}},
                                 QJsonObject{{"guid", "s2"}, {"title", "Melody two"}, {"type", "audio"}}}}});
        search->addSeenCategory(QJsonObject{
            {"key", "Films"},
            {"name", "Films"},
            {"type", "video"},
            {"media", QJsonArray{QJsonObject{{"guid", "v1"}, {"title", "Melody film"}, {"type", "video"}}}}});
        // The index is built in the background after each added category. Waiting for the full
        // count, two songs and one film, keeps the test from going on with only the first category
        // indexed.
        QTRY_VERIFY(search->isReady() && !search->isBuilding() && search->itemCount() == 3);

        SearchResults results;
        const auto tester = checked(&results);
        // Part of a word is enough: melo matches the start of Melody in all three titles.
        results.setQuery("melo");
        QCOMPARE(results.audioCount(), 2);
        QCOMPARE(results.videoCount(), 1);
        QStringList groups;
        for (int i = 0; i < results.count(); ++i)
            groups << results.data(results.index(i), MediaItemList::GroupRole).toString();
        // The audio rows come before the video rows, which is what lets the row ranges below be
        // predicted.
        QCOMPARE(groups, (QStringList{"audio", "audio", "video"}));
        QCOMPARE(results.audioItems().size(), 2);
        QCOMPARE(results.videoItems().size(), 1);
        // The items were added without a categoryName; the search fills it in from the category
        // they were seen in.
        QCOMPARE(results.videoItems().at(0).toMap().value("categoryName").toString(), QString("Films"));
        // The groups as queues give the same items.
        QCOMPARE(results.audioGroup()->toArray(), results.audioItems());
        QCOMPARE(results.videoGroup()->toArray(), results.videoItems());

        // A longer word that finds the same: the rows stay.
        QCOMPARE(changesDuring(results, [&] { results.setQuery("melod"); }), QStringList{});
        // Narrower: only the rows that went are removed.
        QCOMPARE(changesDuring(results, [&] { results.setQuery("melody film"); }), QStringList{"-0..1"});
        // The rows were s1, s2, v1 and only v1 is left. It matched at the end of the list, so the
        // two songs went and v1 moved to row 0.
        QCOMPARE(results.audioCount(), 0);
        // Other results: the rows on screen take them in place (their delegates stay), and a
        // row that changes group says so.
        QCOMPARE(changesDuring(results, [&] { results.setQuery("melody one"); }), QStringList{"~0"});
        // Row 0 held v1 and now holds s1. The same row changed both its item and its group, from
        // video to audio, with no removal.
        QCOMPARE(guidsOf(results), QStringList{"s1"});
        QCOMPARE(results.data(results.index(0), MediaItemList::GroupRole).toString(), QString("audio"));
        QCOMPARE(results.audioCount(), 1);
        // s1 is kept at row 0, and s2 and v1 are added behind it as rows 1 to 2.
        QCOMPARE(changesDuring(results, [&] { results.setQuery("melody"); }), (QStringList{"+1..2"}));
        // From s1, s2, v1 to s2 alone: neither the first nor the last row matches, so row 0 takes
        // s2 in place and rows 1 to 2 go. That s2 already stood at row 1 is not made use of.
        QCOMPARE(changesDuring(results, [&] { results.setQuery("melody two"); }),
                 (QStringList{"~0", "-1..2"}));
        QCOMPARE(guidsOf(results), QStringList{"s2"});
        // A query of spaces counts as no query and empties the list, where it might have matched
        // everything.
        results.setQuery("  ");
        QCOMPARE(results.count(), 0);
    }
    // What a tile reads of a row, straight from its item.
    void rolesShowTheItem_data() {
        QTest::addColumn<QVariantMap>("item");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<bool>("isVideo");
        // An audio item of that length (a number, a text or anything else).
        const auto song = [](const QVariant& duration) {
            // An invalid QVariant leaves the duration key out altogether, which is a different
            // case from a key holding a useless value.
            QVariantMap m{{"guid", "a"}, {"title", "Song"}, {"type", "audio"}};
            if (duration.isValid())
                m.insert("duration", duration);
            return m;
        };
        // Fractions are cut off, not rounded: 65.9 becomes 65 s, shown as 1:05.
        QTest::newRow("minutes") << song(65.9) << ""
                                 << "Song"
                                 << "1:05" << false;
        // 3725 s is 3600 + 2 × 60 + 5. Once there are hours, the minutes are padded to two digits.
        QTest::newRow("hours") << song(3725) << ""
                               << "Song"
                               << "1:02:05" << false;
        QVariantMap formatted = song(5);
        // The ready-made text is shown as it stands, trailing s included, and the 5 s beside it is
        // not formatted.
        formatted.insert("durationFormatted", "0:05s");
        QTest::newRow("formatted wins") << formatted << ""
                                        << "Song"
                                        << "0:05s" << false;
        // A length given as text is accepted, and the spaces around it do not matter.
        QTest::newRow("length as text") << song(" 42 ") << ""
                                        << "Song"
                                        << "0:42" << false;
        QTest::newRow("no length") << song({}) << ""
                                   << "Song"
                                   << "" << false;
        // A negative length is treated as unknown and gives an empty text, not 0:00 or a minus
        // sign.
        QTest::newRow("negative length") << song(-3) << ""
                                         << "Song"
                                         << "" << false;
        QTest::newRow("length not a number") << song("soon") << ""
                                             << "Song"
                                             << "" << false;
        QVariantMap numbered = song({});
        numbered.insert("title", 7);
        QTest::newRow("title a number") << numbered << ""
                                        << "7"
                                        << "" << false;
        // Without a group, an item is a video unless its type or an mp3 file says audio.
        const QVariantList videoFile{QVariantMap{{"mimetype", "video/mp4"}}};
        const QVariantList audioFile{QVariantMap{{"mimetype", "audio/mpeg"}}};
        // Neither this item nor the next has a type, so only the MIME type of the file can decide
        // between video and audio.
        const QVariantMap film{{"guid", "v"}, {"title", "V"}, {"files", videoFile}, {"duration", 4}};
        const QVariantMap hymn{{"guid", "s"}, {"title", "S"}, {"files", audioFile}};
        QTest::newRow("video by its file") << film << ""
                                           << "V"
                                           << "0:04" << true;
        QTest::newRow("audio by its file") << hymn << ""
                                           << "S"
                                           << "" << false;
        // With nothing to go by, the item counts as a video.
        QTest::newRow("neither type nor files") << QVariantMap{{"guid", "x"}, {"title", "X"}} << ""
                                                << "X"
                                                << "" << true;
        // A group outranks the file: the item with an audio file becomes a video here, and the
        // film becomes audio in the next row.
        QTest::newRow("group says video") << hymn << "video"
                                          << "S"
                                          << "" << true;
        QTest::newRow("group says audio") << film << "audio"
                                          << "V"
                                          << "0:04" << false;
    }
    void rolesShowTheItem() {
        QFETCH(QVariantMap, item);
        QFETCH(QString, group);
        QFETCH(QString, title);
        QFETCH(QString, detail);
        QFETCH(bool, isVideo);
        // makeRow is given the group along with the item, so the row is classified without running
        // a search.
        RowsOf list({MediaItemList::makeRow(item, group)});
        const auto tester = checked(&list);
        const QHash<int, QByteArray> names = list.roleNames();
        auto role = [&](const QByteArray& name) {
            // Roles are looked up by name, as a QML delegate does, so a renamed role is caught
            // here. The -1 marks a name that doesn't exist and gives an invalid value.
            const int r = names.key(name, -1);
            return r < 0 ? QVariant() : list.data(list.index(0), r);
        };
        QCOMPARE(role("itemId").toString(), itemId(item));
        QCOMPARE(role("title").toString(), title);
        QCOMPARE(role("detailText").toString(), detail);
        QCOMPARE(role("isVideo").toBool(), isVideo);
        // Compared with the artwork helper's own answer, so the test holds whichever image that
        // helper picks.
        QCOMPARE(role("imageUrl").toString(), Artwork::getImageUrl(item));
        QCOMPARE(role("group").toString(), group);
        // The whole item is offered under both names, item and modelData, and the two must stay
        // equal.
        QCOMPARE(role("item").toMap(), item);
        QCOMPARE(role("modelData").toMap(), item);
    }

    // A search result names its category after its length; a category's rows do not.
    void aSearchResultNamesItsCategory() {
        // The stored item carries a categoryName of its own, so the test shows that a category row
        // leaves it out even when there is one to show. 61 s must read as 1:01 and nothing more.
        startWithCatalog("{\"K\": {\"category\": {\"key\": \"K\", \"media\": ["
                         "{\"guid\": \"m1\", \"title\": \"Hymn\", \"duration\": 61, "
                         "\"categoryName\": \"Elsewhere\"}]}}}");
        CategoryItems category;
        const auto categoryTester = checked(&category);
        category.setCategoryKey("K");
        QVERIFY(category.showStored());
        QCOMPARE(category.data(category.index(0), MediaItemList::DetailTextRole).toString(), QString("1:01"));
        QCOMPARE(category.data(category.index(0), MediaItemList::TitleRole).toString(), QString("Hymn"));

        SearchService* search = services().searchService();
        search->setRebuildDelay(0);
        search->addSeenCategory(QJsonObject{
            {"key", "Songs"},
            {"name", "Songs"},
            {"type", "audio"},
            {"media", QJsonArray{QJsonObject{
                          {"guid", "s1"}, {"title", "Hymn one"}, {"duration", 61}, {"type", "audio"}}}}});
        // Only a lower bound is asked for, since the catalogue text holds an item of its own
        // besides the one added here.
        QTRY_VERIFY(search->isReady() && !search->isBuilding() && search->itemCount() >= 1);
        SearchResults results;
        const auto resultsTester = checked(&results);
        // Both words have to match, so the title Hymn from the catalogue would not qualify and a
        // single result is left.
        results.setQuery("hymn one");
        QCOMPARE(results.count(), 1);
        // The length comes first, then a middle dot between spaces and the name of the category
        // the item was seen in.
        QCOMPARE(results.data(results.index(0), MediaItemList::DetailTextRole).toString(),
                 QString("1:01 · Songs"));
        QCOMPARE(results.data(results.index(0), MediaItemList::IsVideoRole).toBool(), false);
    }
    // The collection's selection: one set of ids shared by two lists, each row's "selected" role
    // following it, and only the rows whose item changed told so.
    void selectionIsARole_data() {
        QTest::addColumn<QString>("action"); // "toggle ID", "set ID on|off", "items IDS", "clear"
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QStringList>("changedRows"); // "m0" music row 0, "v1" video row 1
        QTest::newRow("toggle one on") << "toggle a" << QStringList{"a"} << QStringList{"m0"};
        QTest::newRow("toggle in the other list") << "toggle w" << QStringList{"w"} << QStringList{"v1"};
        QTest::newRow("set on") << "set b on" << QStringList{"b"} << QStringList{"m1"};
        QTest::newRow("set off when off") << "set b off" << QStringList{} << QStringList{};
        // The id is selected and the selection announces it, but no row shows it, so neither list
        // reports a change.
        QTest::newRow("an id in no list") << "toggle zz" << QStringList{"zz"} << QStringList{};
        // b is picked twice and kept once, at its first place, which gives b, v, a, w. The changed
        // rows are listed in sorted order, not in the order of picking.
        QTest::newRow("all items, each once")
            << "items b,v,b,a,w" << QStringList{"b", "v", "a", "w"} << QStringList{"m0", "m1", "v0", "v1"};
        QTest::newRow("clear when empty") << "clear" << QStringList{} << QStringList{};
    }
    void selectionIsARole() {
        QFETCH(QString, action);
        QFETCH(QStringList, selected);
        QFETCH(QStringList, changedRows);
        ItemSelection selection;
        MediaItemList music;
        MediaItemList videos;
        const auto musicTester = checked(&music);
        const auto videoTester = checked(&videos);
        // Both lists are filled and joined to the selection before the signals are connected
        // below, so only the action's own changes are recorded.
        music.setItems(items({"a", "b"}));
        videos.setItems(items({"v", "w"}));
        music.setSelection(&selection);
        videos.setSelection(&selection);
        QStringList changed;
        for (auto [list, name] : {std::pair{&music, QString("m")}, std::pair{&videos, QString("v")}}) {
            // name is captured by value because it belongs to one pass of the loop, while the
            // connection lives until the end of the test.
            QObject::connect(
                list, &QAbstractItemModel::dataChanged, list,
                [&changed, name](const QModelIndex& a, const QModelIndex& b, const QList<int>& roles) {
                    // The signal must name the selected role alone, so a view does not read titles
                    // and images again for a mere selection change.
                    QCOMPARE(roles, QList<int>{MediaItemList::SelectedRole});
                    // Neighbouring rows may be reported as one range or one by one; spreading the
                    // range out makes both look the same to the comparison.
                    for (int r = a.row(); r <= b.row(); ++r)
                        changed << name + QString::number(r);
                });
        }
        QSignalSpy said(&selection, &ItemSelection::selectionChanged);
        const QStringList words = action.split(' ');
        if (words[0] == "toggle") {
            selection.toggle(words[1]);
        } else if (words[0] == "set") {
            selection.setSelected(words[1], words[2] == "on");
        } else if (words[0] == "items") {
            QVariantList picked;
            for (const QString& id : words[1].split(','))
                picked << item(id);
            // This call takes item maps and works out the ids itself, unlike toggle and
            // setSelected, which are given the id.
            selection.selectItems(picked);
        } else {
            selection.clear();
        }
        QCOMPARE(selection.selectedIds(), selected);
        QCOMPARE(selection.count(), selected.size());
        // One signal per action, however many ids it changes. It is silent only when nothing
        // happened; the id in no list changes no row but leaves selected non-empty, so it still
        // expects one.
        QCOMPARE(said.size(), changedRows.isEmpty() && selected.isEmpty() ? 0 : 1);
        // Sorted because the order in which the two lists are told is not part of what is tested.
        changed.sort();
        QCOMPARE(changed, changedRows);
        // Reads the role back from every row of both lists, so a row that should have stayed
        // unselected is checked too.
        for (MediaItemList* list : {&music, &videos}) {
            for (int i = 0; i < list->count(); ++i) {
                const QString id = list->data(list->index(i), MediaItemList::ItemIdRole).toString();
                QCOMPARE(list->data(list->index(i), MediaItemList::SelectedRole).toBool(),
                         selected.contains(id));
            }
        }
    }

    void selectionTogglesBackAndGoesWithItsObject() {
        MediaItemList list;
        const auto tester = checked(&list);
        list.setItems(items({"a", "b"}));
        // Without a selection object the role reads false.
        QVERIFY(!list.data(list.index(0), MediaItemList::SelectedRole).toBool());
        // Held by a plain pointer because the test deletes it below while the list is still using
        // it.
        auto* selection = new ItemSelection;
        selection->toggle("b");
        selection->toggle("a");
        QSignalSpy rows(&list, &QAbstractItemModel::dataChanged);
        list.setSelection(selection);
        // One signal covers the whole range of rows, not one per row, even though both ids were
        // selected before the list was joined to it.
        QCOMPARE(rows.size(), 1); // a new selection: every row may have changed
        // The ids keep the order in which they were selected, b before a, and not the order of the
        // rows.
        QCOMPARE(selection->selectedIds(), (QStringList{"b", "a"}));
        selection->toggle("b");
        QCOMPARE(selection->selectedIds(), QStringList{"a"});
        QVERIFY(!list.data(list.index(1), MediaItemList::SelectedRole).toBool());
        QVERIFY(list.data(list.index(0), MediaItemList::SelectedRole).toBool());
        // The list does not own the selection. When it is destroyed first, the list must forget it
        // and go back to showing nothing as selected, or the next read of the role would use a
        // dead object.
        delete selection;
        QVERIFY(!list.selection());
        QVERIFY(!list.data(list.index(0), MediaItemList::SelectedRole).toBool());
    }
};

// No window or display is needed: the models are read directly, and QCoreApplication supplies the
// event loop for the waits.
QTEST_GUILESS_MAIN(TestMediaItemList)
#include "tst_mediaitemlist.moc"
