// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "OfflineFixture.h"

#include "offline/DownloadQueue.h"

#include <QSignalSpy>

// Download-all runs on the offline store's queue, against the sample server: a run through to the
// end, an item that fails, a cancel while a file is on its way, and a second run of one group.
class TestDownloadQueue : public QObject {
    Q_OBJECT
    OfflineFixture fx;

    QString url(const QString& path) const { return fx.server->origin() + path; }

    QJsonObject tone(const QString& guid, const QString& path) const {
        return QJsonObject{
            {"guid", guid},
            {"title", "Tone " + guid},
            {"files", QJsonArray{QJsonObject{{"progressiveDownloadURL", url(path)}, {"format", "mp3"}}}}};
    }

    QList<DownloadQueue::Entry> tones(const QString& prefix) const {
        return {{tone(prefix + "a", "/media/tone-a.mp3"), false},
                {tone(prefix + "b", "/media/tone-b.mp3"), false},
                {tone(prefix + "c", "/media/tone-c.mp3"), false}};
    }

    // A run left going: its outcome lands in the caller's variables.
    static QCoro::Task<> runInto(OfflineManager* m, QList<DownloadQueue::Entry> entries, QString group,
                                 bool* result, bool* done) {
        *result = co_await m->downloadGroupAsync(std::move(entries), std::move(group));
        *done = true;
    }

private slots:
    void initTestCase() { fx.startServer(); }
    void init() {
        fx.reset();
        fx.freshStamp();
    }

    void runsThroughAndSkipsWhatIsThere_data();
    void runsThroughAndSkipsWhatIsThere();
    void cancelStopsOnlyItsGroup();
    void secondRunOfAGroup();
};

void TestDownloadQueue::runsThroughAndSkipsWhatIsThere_data() {
    QTest::addColumn<QString>("failing"); // a file that answers 404, or ""
    QTest::addColumn<bool>("firstStored");
    QTest::addColumn<int>("done");
    QTest::addColumn<int>("failed");
    QTest::newRow("all done") << "" << false << 3 << 0;
    QTest::newRow("one already stored") << "" << true << 3 << 0;
    QTest::newRow("one fails, the rest go on") << "/media/tone-b.mp3" << false << 2 << 1;
}

void TestDownloadQueue::runsThroughAndSkipsWhatIsThere() {
    QFETCH(QString, failing);
    QFETCH(bool, firstStored);
    QFETCH(int, done);
    QFETCH(int, failed);
    OfflineManager m;
    OfflineFixture::initialize(m);
    const QList<DownloadQueue::Entry> entries = tones("r");
    if (firstStored)
        QVERIFY(QCoro::waitFor(m.downloadMediaAsync(entries.first().item, false)));
    if (!failing.isEmpty())
        fx.server->setStatus(failing, 404);
    fx.server->clearLog();

    QSignalSpy groups(&m, &OfflineManager::downloadGroupsChanged);
    QList<QVariantMap> seen;
    connect(&m, &OfflineManager::downloadGroupProgressChanged, this, [&](const QString& key) {
        if (key == "G")
            seen.append(m.downloadGroupProgress("G"));
    });
    bool result = false, ended = false;
    auto run = runInto(&m, entries, "G", &result, &ended);
    QCOMPARE(m.downloadGroups(), QStringList{"G"}); // running from the call on
    QTRY_VERIFY_WITH_TIMEOUT(ended, 20000);
    QVERIFY(result);
    QVERIFY(m.downloadGroups().isEmpty());
    QCOMPARE(groups.count(), 2);
    // The last counts of the run, then the group gone.
    QVERIFY(seen.size() >= 2);
    const QVariantMap last = seen.at(seen.size() - 2);
    QCOMPARE(last.value("total").toInt(), 3);
    QCOMPARE(last.value("done").toInt(), done);
    QCOMPARE(last.value("failed").toInt(), failed);
    QVERIFY(last.value("running").toBool());
    QVERIFY(!seen.last().value("running").toBool());
    for (const auto& e : entries) {
        const QString id = e.item.value("guid").toString();
        const bool isFailing = !failing.isEmpty() && e.item.value("files")
                                                         .toArray()
                                                         .first()
                                                         .toObject()
                                                         .value("progressiveDownloadURL")
                                                         .toString()
                                                         .endsWith(failing);
        QCOMPARE(m.isMediaDownloaded(id), !isFailing);
    }
    QCOMPARE(fx.server->requestCount("/media/tone-a.mp3"), firstStored ? 0 : 1);
}

// Cancelling one group leaves the file on its way to finish and starts no other item of it; a
// second group running beside it goes to its end.
void TestDownloadQueue::cancelStopsOnlyItsGroup() {
    OfflineManager m;
    OfflineFixture::initialize(m);
    fx.server->setThrottle("/media/tone-a.mp3", 12000); // about two seconds
    bool aResult = true, aEnded = false, bResult = false, bEnded = false;
    auto a = runInto(&m, tones("x"), "A", &aResult, &aEnded);
    auto b = runInto(&m, {{tone("yc", "/media/tone-c.mp3"), false}, {tone("yb", "/media/tone-b.mp3"), false}},
                     "B", &bResult, &bEnded);
    QCOMPARE(m.downloadGroups(), (QStringList{"A", "B"}));
    QTRY_VERIFY_WITH_TIMEOUT(m.downloadProgress().contains("xa"), 10000);
    m.cancelDownloadGroup("A");
    QCOMPARE(m.downloadGroups(), QStringList{"B"});
    QCOMPARE(m.downloadGroupProgress("A").value("running").toBool(), false);
    QTRY_VERIFY_WITH_TIMEOUT(aEnded && bEnded, 20000);
    QVERIFY(!aResult);
    QVERIFY(bResult);
    QVERIFY(m.isMediaDownloaded("xa")); // finished, not cut off
    QVERIFY(!m.isMediaDownloaded("xb"));
    QVERIFY(!m.isMediaDownloaded("xc"));
    QVERIFY(m.isMediaDownloaded("yc"));
    QVERIFY(m.isMediaDownloaded("yb"));
    QVERIFY(m.downloadProgress().isEmpty());
    QVERIFY(m.downloadGroups().isEmpty());
}

// While a group runs, another download-all of it adds nothing; once cancelled, a new one starts
// even while the cancelled one still waits for its file, and only the new one goes on.
void TestDownloadQueue::secondRunOfAGroup() {
    OfflineManager m;
    OfflineFixture::initialize(m);
    fx.server->setThrottle("/media/tone-a.mp3", 12000);
    bool firstResult = true, firstEnded = false;
    auto first = runInto(&m, tones("s"), "P", &firstResult, &firstEnded);
    QTRY_VERIFY_WITH_TIMEOUT(m.downloadProgress().contains("sa"), 10000);
    QVERIFY(!QCoro::waitFor(m.downloadGroupAsync(tones("s"), "P")));
    QCOMPARE(m.downloadGroups(), QStringList{"P"});
    QVERIFY(!firstEnded);

    m.cancelDownloadGroup("P");
    fx.server->clearFaults();
    bool secondResult = false, secondEnded = false;
    auto second = runInto(&m, tones("s"), "P", &secondResult, &secondEnded);
    QCOMPARE(m.downloadGroups(), QStringList{"P"});
    QTRY_VERIFY_WITH_TIMEOUT(firstEnded && secondEnded, 20000);
    QVERIFY(!firstResult);
    QVERIFY(secondResult);
    for (const QString id : {"sa", "sb", "sc"})
        QVERIFY2(m.isMediaDownloaded(id), qPrintable(id));
    // Each file was fetched once: the second run took "sa" as it was (or fetched it itself once
    // the first had been cut off), and the cancelled run started nothing after it.
    QVERIFY(fx.server->requestCount("/media/tone-b.mp3") == 1);
    QVERIFY(fx.server->requestCount("/media/tone-c.mp3") == 1);
    QVERIFY(m.downloadGroups().isEmpty());
}

QTEST_GUILESS_MAIN(TestDownloadQueue)
#include "tst_offline_downloadqueue.moc"
