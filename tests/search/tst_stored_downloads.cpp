// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "../offline/OfflineFixture.h"

#include "offline/OfflineFiles.h"
#include "search/StoredDownloads.h"
#include "settings/AppData.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QSignalSpy>

namespace {
// One stored download as the tests describe it. The byte count sets the length of the file and is
// not written to the record, so a size shown by the model has to come from the disk. An empty
// title becomes "Item " and the id.
struct Stored {
    QString id;
    bool isVideo;
    int bytes;
    int daysAgo; // -1: no readable date
    QString title;
};
} // namespace

// The downloads page's list of stored downloads, over a real downloads index and real files.
class TestStoredDownloads : public QObject {
    Q_OBJECT
    OfflineFixture fx;

    // Videos and audio live in separate folders with their own extensions. Tests use the same path
    // to check which files are left after a deletion.
    QString mediaPath(const Stored& s) const {
        return fx.media() + (s.isVideo ? "/Movies/" + s.id + ".mp4" : "/Audio/" + s.id + ".mp3");
    }

    // Writes the files and the index the program would have left, before it starts.
    void store(const QList<Stored>& items) {
        // Records keep the order of the list, which later lets a test compare the index on disk
        // item by item.
        QJsonArray records;
        for (const Stored& s : items) {
            OfflineFixture::writeFile(mediaPath(s), QByteArray(s.bytes, 'x'));
            QJsonObject r{{"guid", s.id},
                          {"title", s.title.isEmpty() ? "Item " + s.id : s.title},
                          {"type", s.isVideo ? "video" : "audio"},
                          {"duration", 65}};
            // A negative age writes a word that cannot be read as a date. Other ages are set one
            // minute further back than whole days, so a record 0 days old is still in the past.
            r.insert("downloadDate", s.daysAgo < 0 ? QStringLiteral("yesterday")
                                                   : OfflineFiles::formatTimeStamp(
                                                         Clock::now().addDays(-s.daysAgo).addSecs(-60)));
            records.append(r);
        }
        OfflineFixture::writeFile(fx.media() + "/downloaded_items.json", QJsonDocument(records).toJson());
    }

    // Audio adds up to 3000 + 1000 = 4000 bytes and video to 9000 + 5000 + 7000 = 21000. The
    // lower-case "alpha" shows whether sorting by name ignores case, and v3 has no readable date.
    static QList<Stored> sample() {
        return {{"a1", false, 3000, 1, "Beta"},
                {"v1", true, 9000, 10, "alpha"},
                {"a2", false, 1000, 40, "Gamma"},
                {"v2", true, 5000, 100, "Delta"},
                {"v3", true, 7000, -1, "Epsilon"}};
    }

private slots:
    // Runs before each data row as well, so files deleted by one row are there again for the next.
    void init() {
        fx.reset();
        fx.freshStamp();
    }

    void rolesSizesAndSpace();
    void sortOrders_data();
    void sortOrders();
    void followsTheIndexAndTheSelection();
    void deleteWatchedTakesOnlyWatchedVideos();
    void deleteOlderThan_data();
    void deleteOlderThan();
    void deleteSelectedLeavesOutsideFiles();
    void thousandRecords();
    void datesInEveryFormSortAlike();
};

void TestStoredDownloads::rolesSizesAndSpace() {
    store(sample());
    OfflineManager m;
    OfflineFixture::initialize(m);
    StoredDownloads model;
    // Attached while the model is still empty, so it also checks the signals sent when the rows
    // arrive.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setOffline(&m);
    QCOMPARE(model.count(), 5);
    // Polled, which lets the event loop run until the total has settled.
    QTRY_COMPARE(model.audioBytes(), 4000.0);
    QTRY_COMPARE(model.videoBytes(), 21000.0);
    QVERIFY(model.freeBytes() > 0);
    const QHash<int, QByteArray> names = model.roleNames();
    // Role numbers are looked up by name. An unknown name gives -1, for which the checks below
    // would find no data.
    const auto role = [&](const QByteArray& name) { return names.key(name, -1); };
    const QModelIndex first = model.index(0);
    QCOMPARE(first.data(role("itemId")).toString(), QStringLiteral("a1"));
    QCOMPARE(first.data(role("title")).toString(), QStringLiteral("Beta"));
    QCOMPARE(first.data(role("size")).toDouble(), 3000.0);
    QCOMPARE(first.data(role("isVideo")).toBool(), false);
    // The duration of 65 seconds is shown as 1:05.
    QCOMPARE(first.data(role("detailText")).toString(), QStringLiteral("1:05"));
    QVERIFY(first.data(role("downloadDate")).toDateTime().isValid());
    QVERIFY(!first.data(role("sizeText")).toString().isEmpty());

    model.setKind("video");
    QCOMPARE(model.count(), 3);
    // No order has been set, so this is the date order: 10 days, 100 days, then the one without a
    // date.
    QCOMPARE(model.ids(), (QStringList{"v1", "v2", "v3"}));
    QCOMPARE(model.videoBytes(), 21000.0); // totals stay those of every record

    // A file gone from the disk counts nothing (the record stays until deleted).
    QVERIFY(QFile::remove(fx.media() + "/Movies/v1.mp4"));
    // The file was removed behind the manager's back, so the model is asked to look again: 21000 -
    // 9000 = 12000. With videos still shown, v1 is the first row.
    model.refresh();
    QTRY_COMPARE(model.videoBytes(), 12000.0);
    QCOMPARE(model.index(0).data(role("size")).toDouble(), 0.0);
}

void TestStoredDownloads::sortOrders_data() {
    QTest::addColumn<QString>("order");
    QTest::addColumn<QStringList>("ids");
    // Dates newest first, the one without a readable date last.
    QTest::newRow("date") << "date" << QStringList{"a1", "v1", "a2", "v2", "v3"};
    // Largest first: 9000, 7000, 5000, 3000, 1000.
    QTest::newRow("size") << "size" << QStringList{"v1", "v3", "v2", "a1", "a2"};
    // alpha, Beta, Delta, Epsilon, Gamma. With case taken into account "alpha" would come last
    // instead of first.
    QTest::newRow("name") << "name" << QStringList{"v1", "a1", "v2", "v3", "a2"};
    QTest::newRow("unknown keeps date") << "colour" << QStringList{"a1", "v1", "a2", "v2", "v3"};
}

void TestStoredDownloads::sortOrders() {
    QFETCH(QString, order);
    QFETCH(QStringList, ids);
    store(sample());
    OfflineManager m;
    OfflineFixture::initialize(m);
    StoredDownloads model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setOffline(&m);
    model.setSortOrder(order);
    // Compared without waiting, so the rows must be in order by the time setSortOrder() returns.
    QCOMPARE(model.ids(), ids);
}

void TestStoredDownloads::followsTheIndexAndTheSelection() {
    store(sample());
    OfflineManager m;
    OfflineFixture::initialize(m);
    ItemSelection selection;
    StoredDownloads model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setOffline(&m);
    model.setSelection(&selection);
    const int selectedRole = model.roleNames().key("selected");
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Selecting one item must announce one change for its own row. In date order v1 comes after
    // a1, hence row 1.
    selection.toggle("v1");
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(0).toModelIndex().row(), 1);
    QVERIFY(model.index(1).data(selectedRole).toBool());
    QVERIFY(!model.index(0).data(selectedRole).toBool());

    // A deletion made elsewhere (a tile's menu) leaves the list.
    QCoro::waitFor(m.deleteMediaAsync("a1"));
    QTRY_COMPARE(model.count(), 4);
    // 4000 less the 3000 bytes of a1.
    QTRY_COMPARE(model.audioBytes(), 1000.0);
}

void TestStoredDownloads::deleteWatchedTakesOnlyWatchedVideos() {
    store(sample());
    OfflineManager m;
    OfflineFixture::initialize(m);
    AppData app(PreferencesStore::open());
    // The marks below are made only once the stored data has been loaded.
    QTRY_VERIFY(app.isLoaded());
    StoredDownloads model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setOffline(&m);
    model.setAppData(&app);
    const int watchedRole = model.roleNames().key("watched");
    QCOMPARE(model.watchedCount(), 0);
    app.markWatched("v2");
    app.markWatched("a2"); // music is never "watched"
    // An id without a stored download must not be counted, so of the three marks only v2 remains.
    app.markWatched("elsewhere");
    QCOMPARE(model.watchedIds(), QStringList{"v2"});
    QVERIFY(model.index(model.ids().indexOf("v2")).data(watchedRole).toBool());
    QVERIFY(!model.index(model.ids().indexOf("a2")).data(watchedRole).toBool());

    // The result is the number of downloads deleted.
    QCOMPARE(QCoro::waitFor(model.deleteIdsAsync(model.watchedIds())), 1);
    QVERIFY(!QFile::exists(fx.media() + "/Movies/v2.mp4"));
    QVERIFY(QFile::exists(fx.media() + "/Audio/a2.mp3"));
    QTRY_COMPARE(model.count(), 4);
    QVERIFY(!model.ids().contains("v2"));
    // The count covers stored videos, so it falls back to 0 once v2 has left the list.
    QCOMPARE(model.watchedCount(), 0);
    QStringList onDisk;
    // Reads the index file itself, since the model could be right while the file still held the
    // record. The remaining records keep their order.
    for (const QJsonValue& r : OfflineFixture::readJson(fx.media() + "/downloaded_items.json").toArray())
        onDisk.append(r.toObject().value("guid").toString());
    QCOMPARE(onDisk, (QStringList{"a1", "v1", "a2", "v3"}));
}

void TestStoredDownloads::deleteOlderThan_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("days");
    QTest::addColumn<QStringList>("gone");
    // The ages are 1, 10, 40 and 100 days, so a limit of 7 takes the last three. v3 is in none of
    // the rows: an unreadable date does not count as old.
    QTest::newRow("7 days") << "" << 7 << QStringList{"v1", "a2", "v2"};
    QTest::newRow("30 days") << "" << 30 << QStringList{"a2", "v2"};
    QTest::newRow("90 days") << "" << 90 << QStringList{"v2"};
    // a2 is also older than 30 days, but it is audio and hidden by the kind, so it must survive.
    QTest::newRow("30 days, videos shown") << "video" << 30 << QStringList{"v2"};
    // A negative number of days selects nothing, not everything.
    QTest::newRow("negative") << "" << -1 << QStringList{};
}

void TestStoredDownloads::deleteOlderThan() {
    QFETCH(QString, kind);
    QFETCH(int, days);
    QFETCH(QStringList, gone);
    store(sample());
    OfflineManager m;
    OfflineFixture::initialize(m);
    StoredDownloads model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setOffline(&m);
    model.setKind(kind);
    QStringList older = model.idsOlderThan(days);
    // Both lists are sorted because this test is about which ids are chosen, not their order.
    older.sort();
    QStringList expected = gone;
    expected.sort();
    QCOMPARE(older, expected);
    QCOMPARE(QCoro::waitFor(model.deleteIdsAsync(model.idsOlderThan(days))), int(gone.size()));
    // Goes through the whole sample, so it also catches a deletion too many. The file and the
    // manager's record must agree for each id.
    for (const Stored& s : sample()) {
        QCOMPARE(QFile::exists(mediaPath(s)), !gone.contains(s.id));
        QCOMPARE(m.isMediaDownloaded(s.id), !gone.contains(s.id));
    }
}

void TestStoredDownloads::deleteSelectedLeavesOutsideFiles() {
    store(sample());
    // A record (edited, or an older program's) naming a file outside the media folders.
    const QString outside = fx.dir->path() + "/outside.jpg";
    OfflineFixture::writeFile(outside, "keep");
    QJsonArray records = OfflineFixture::readJson(fx.media() + "/downloaded_items.json").toArray();
    // Record 0 is a1, which is among those deleted below. The JSON object is a copy, so it has to
    // be put back into the array before the index is written again.
    QJsonObject first = records.at(0).toObject();
    first.insert("localImage", outside);
    records.replace(0, first);
    OfflineFixture::writeFile(fx.media() + "/downloaded_items.json", QJsonDocument(records).toJson());

    OfflineManager m;
    OfflineFixture::initialize(m);
    ItemSelection selection;
    StoredDownloads model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setOffline(&m);
    model.setSelection(&selection);
    // "nope" has no stored download: it must neither count as deleted nor stop the other two.
    selection.selectItems(
        {QJsonObject{{"guid", "a1"}}, QJsonObject{{"guid", "v3"}}, QJsonObject{{"guid", "nope"}}});
    QSignalSpy busy(&model, &StoredDownloads::busyChanged);
    QCOMPARE(QCoro::waitFor(model.deleteIdsAsync(selection.selectedIds())), 2);
    // One change to busy and one back for the whole batch, not a pair for each id.
    QCOMPARE(busy.count(), 2);
    QVERIFY(!model.busy());
    QVERIFY(!QFile::exists(fx.media() + "/Audio/a1.mp3"));
    QVERIFY(!QFile::exists(fx.media() + "/Movies/v3.mp4"));
    QVERIFY(QFile::exists(outside));
    // Deleted ids leave the selection, while the one that was not deleted stays selected.
    QCOMPARE(selection.selectedIds(), QStringList{"nope"});
    QTRY_COMPARE(model.count(), 3);
}

void TestStoredDownloads::thousandRecords() {
    QList<Stored> many;
    // Ids are padded to four digits, r0000 to r0999. Every third item is a video, sizes run from
    // 100 to 1099 bytes and ages repeat after 200 days.
    for (int i = 0; i < 1000; ++i)
        many.append(
            {QStringLiteral("r%1").arg(i, 4, 10, QLatin1Char('0')), i % 3 == 0, 100 + i, i % 200, {}});
    store(many);
    OfflineManager m;
    OfflineFixture::initialize(m);
    StoredDownloads model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setOffline(&m);
    QCOMPARE(model.count(), 1000);
    qint64 video = 0;
    // Steps through the same indexes that were made videos above: 334 files, 200233 bytes in
    // total.
    for (int i = 0; i < 1000; i += 3)
        video += 100 + i;
    QTRY_COMPARE(model.videoBytes(), double(video));
    model.setSortOrder("size");
    // The last record is the largest, at 100 + 999 = 1099 bytes.
    QCOMPARE(model.ids().first(), QStringLiteral("r0999"));
    model.setKind("video");
    // The indexes 0, 3, ... 999 make 999 / 3 + 1 = 334 videos.
    QCOMPARE(model.count(), 334);
}

// The date order reads the program's own form by hand and every other form in full: both must
// give the same order, and a date that cannot be goes last.
void TestStoredDownloads::datesInEveryFormSortAlike() {
    // One moment is taken for all dates, so the distances between them are exact.
    const QDateTime now = Clock::now();
    const auto own = [&](double days) {
        return OfflineFiles::formatTimeStamp(now.addSecs(qint64(-days * 86400)));
    };
    QString spaced = own(2);
    // Position 10 follows the ten characters of the date, so this replaces the "T" before the time
    // with a space.
    spaced[10] = u' ';
    // The numbers in the ids give the age order, n1 being the newest, but the records are listed
    // out of order so the result cannot simply be the order of the index. The dates with a zone
    // fall at 3.5 days, between n3 and n5.
    const QList<std::pair<QString, QString>> dates{
        {"n5", own(5).left(19)},                                                       // no milliseconds
        {"n3", own(3) + "456"},                                                        // microseconds
        {"n6", "2026-02-30T10:00:00.000"},                                             // no such day
        {"n1", own(1)},                                                                // the program's own
        {"n4", now.addSecs(qint64(-3.5 * 86400)).toUTC().toString(Qt::ISODateWithMs)}, // with a zone
        {"n2", spaced},
        {"n7", "  " + own(6) + " "}, // spaces around
    };
    QJsonArray records;
    for (const auto& [id, date] : dates) {
        OfflineFixture::writeFile(fx.media() + "/Audio/" + id + ".mp3", QByteArray(10, 'x'));
        records.append(QJsonObject{{"guid", id}, {"title", id}, {"type", "audio"}, {"downloadDate", date}});
    }
    OfflineFixture::writeFile(fx.media() + "/downloaded_items.json", QJsonDocument(records).toJson());
    OfflineManager m;
    OfflineFixture::initialize(m);
    StoredDownloads model;
    model.setOffline(&m);
    // The default date order is used here. n6 comes after n7 because its date does not exist,
    // whatever its text would suggest.
    QCOMPARE(model.ids(), (QStringList{"n1", "n2", "n3", "n4", "n5", "n7", "n6"}));
    const int dateRole = model.roleNames().key("downloadDate");
    for (int r = 0; r < 6; ++r)
        QVERIFY(model.index(r).data(dateRole).toDateTime().isValid());
    // The impossible date must be reported as invalid too, not turned into a nearby day.
    QVERIFY(!model.index(6).data(dateRole).toDateTime().isValid());
}

// Starts a core application without a GUI, which still provides the event loop that the polled
// checks and awaited calls depend on.
QTEST_GUILESS_MAIN(TestStoredDownloads)
#include "tst_stored_downloads.moc"
