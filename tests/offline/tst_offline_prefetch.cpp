// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "OfflineFixture.h"

#include "support/LogCapture.h"

#include <QSignalSpy>

// Drives the manager's catalogue updates against the fixture's server: the full update, the
// prefetch and the silent prefetch, online, timed out and in offline mode. Each test builds its
// own manager and judges it by its stored categories, its update stamp, its changed signal or the
// requests that the server counted. The clock and the limits are process-wide settings, so a test
// sets them before it starts the work they govern.
class TestOfflinePrefetch : public QObject {
    Q_OBJECT
    OfflineFixture fx;
private slots:
    void initTestCase() { fx.startServer(); }
    void init() {
        fx.reset();
        fx.freshStamp();
    }

    void fullUpdateReportsItsSteps();
    void storedMainCategoryIsServedAndRefreshed();
    void silentUpdateStillStampsWhenEverythingTimesOut();
    void offlineModeRunsNeither();
};

void TestOfflinePrefetch::fullUpdateReportsItsSteps() {
    // The single millisecond makes a stamp that is cut to whole seconds fail the comparison below.
    const QDateTime now(QDate(2024, 6, 1), QTime(9, 30, 0, 1));
    Clock::setForTest(now);
    // A long idle time keeps short pauses between categories from each causing a write; the bound
    // on the write count below relies on it.
    OfflineLimits::current().catalogWriteIdleMs = 5000;
    OfflineManager m;
    OfflineFixture::initialize(m);
    QList<int> percents;
    QStringList texts;
    // Samples are taken only while the update runs, so the reset to 0 at its end is not recorded.
    // Repeats in a row are dropped, because the signal may come several times at one percentage.
    connect(&m, &OfflineManager::changed, &m, [&] {
        if (!m.isDownloadingCatalog())
            return;
        const int p = int(m.catalogDownloadPercentage());
        if (percents.isEmpty() || percents.last() != p)
            percents.append(p);
        if (texts.isEmpty() || texts.last() != m.catalogStatusMessage())
            texts.append(m.catalogStatusMessage());
    });
    QSignalSpy changed(&m, &OfflineManager::changed);
    QCoro::waitFor(m.updateFromNetworkAsync());
    // One start value and 23 equal steps, cut to whole numbers: step 2 is 200 / 23 = 8.7, shown as
    // 8. Adding or removing a step in the update changes nearly the whole list.
    const QList<int> expected{0,  4,  8,  13, 17, 21, 26, 30, 34, 39, 43, 47,
                              52, 56, 60, 65, 69, 73, 78, 82, 86, 91, 95, 100};
    QCOMPARE(percents, expected);
    QCOMPARE(texts, (QStringList{"Obteniendo el catálogo de JW", "¡Catálogo actualizado! ✓"}));
    QVERIFY(!m.isDownloadingCatalog());
    QCOMPARE(m.catalogStatusMessage(), QString());
    QCOMPARE(m.catalogDownloadPercentage(), 0.0);
    QCOMPARE(m.lastCatalogUpdate(), now);
    for (const QString& key : OfflineManager::mainCategoryKeys)
        QVERIFY2(m.cachedCategory(key).has_value(), qPrintable(key));
    QVERIFY(m.cachedCategory("AudioOriginalSongs").has_value()); // a subcategory of "Audio"
    QCOMPARE(m.cachedCategory("recomendados")->value("category").toObject().keys(), QStringList{"media"});
    QVERIFY(m.cachedCategory("LatestVideos").has_value());
    QVERIFY(QFile::exists(fx.media() + "/images/Audio.jpg"));
    QVERIFY(QCoro::waitFor(m.flushAsync()));
    QCOMPARE(OfflineFixture::readJson(fx.media() + "/catalog.json").toObject().size(), m.catalog().size());
    // Paced writes: far fewer than one per stored category.
    const int writes = m.catalogStore().writer().writeCount();
    QVERIFY2(writes <= 8, qPrintable(QString::number(writes)));
}

void TestOfflinePrefetch::storedMainCategoryIsServedAndRefreshed() {
    OfflineManager m;
    OfflineFixture::initialize(m);
    // The name "old" marks the stored copy, so its disappearance shows that the entry was
    // replaced.
    const QJsonObject old{{"category", QJsonObject{{"key", "Vocal"}, {"name", "old"}}}};
    QCoro::waitFor(m.saveCatalogAsync("Vocal", old));
    JwApiService::setLanguage("E");
    QCoro::waitFor(m.prefetchCatalogAsync());
    // Polled, because the prefetch may return while the refresh is still running. Dereferencing is
    // allowed as the entry was saved above.
    QTRY_VERIFY_WITH_TIMEOUT(m.cachedCategory("Vocal")->value("category").toObject().value("name") != "old",
                             10000);
    QVERIFY(fx.categoryRequests("Vocal") >= 1);
}

void TestOfflinePrefetch::silentUpdateStillStampsWhenEverythingTimesOut() {
    // With 50 ms allowed and answers held for 1000 ms, each catalogue request runs out of time.
    OfflineLimits::current().silentFetchTimeoutMs = 50;
    fx.server->setDelay("/mediator/*", 1000);
    const QDateTime now(QDate(2024, 6, 2), QTime(10, 0));
    Clock::setForTest(now);
    OfflineManager m;
    QSignalSpy changed(&m, &OfflineManager::changed);
    QCoro::waitFor(m.prefetchCatalogSilentAsync());
    // The stamp moves on although nothing was stored, and listeners are told exactly once.
    QCOMPARE(m.lastCatalogUpdate(), now);
    QVERIFY(m.catalog().isEmpty());
    QCOMPARE(changed.count(), 1);
    QVERIFY(!m.isDownloadingCatalog());
    QTest::qWait(1200); // let the late answers arrive before the next test
}

void TestOfflinePrefetch::offlineModeRunsNeither() {
    // Requests still arriving from the earlier tests must not count here.
    for (int seen = -1; seen != fx.server->requestCount();) {
        // Runs until the count has stood still for 500 ms. Starting at -1 forces a first pass: -1
        // becomes 7, and if 9 have arrived after the wait it goes round again.
        seen = fx.server->requestCount();
        QTest::qWait(500);
    }
    fx.server->clearLog();
    // Set before the manager is built, so the mode already holds when it initializes.
    PreferencesStore::open()->setValueNow("offline_mode", true);
    OfflineManager m;
    OfflineFixture::initialize(m);
    QSignalSpy changed(&m, &OfflineManager::changed);
    QCoro::waitFor(m.prefetchCatalogAsync());
    QCoro::waitFor(m.prefetchCatalogSilentAsync());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(fx.server->requestCount(), 0);
}

QTEST_GUILESS_MAIN(TestOfflinePrefetch)
#include "tst_offline_prefetch.moc"
