// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A category's artwork by key, as the category cards show it: against the sample server, with the
// catalogue client's and the artwork's memories emptied per test.
#include "app/CategoryArtwork.h"
#include "catalog/Artwork.h"
#include "catalog/JwApiService.h"
#include "devserver/DevServer.h"

#include <QSignalSpy>
#include <QtTest>
#include <memory>

class TestCategoryArtwork : public QObject {
    Q_OBJECT
    std::unique_ptr<DevServer> server;

    static QString path(const QString& key) { return QStringLiteral("/mediator/v1/categories/E/") + key; }

    // An element as QML makes one: properties first, then the end of its creation.
    static std::unique_ptr<CategoryArtwork> made(const QString& key, bool enabled = true) {
        auto art = std::make_unique<CategoryArtwork>();
        art->classBegin();
        art->setCategoryKey(key);
        art->setEnabled(enabled);
        art->componentComplete();
        return art;
    }

private slots:
    void initTestCase() {
        server = std::make_unique<DevServer>(QStringLiteral(BRELTA_DEVSERVER_DATA));
        QVERIFY(server->listen(0));
        qputenv("BRELTA_CATALOG_ORIGIN", server->origin().toUtf8());
        qputenv("BRELTA_ARTWORK_ORIGIN", server->origin().toUtf8());
    }
    void init() {
        JwApiService::resetForTest();
        JwApiService::setLanguage(QStringLiteral("E"));
        Artwork::resetForTest();
        server->clearFaults();
        server->clearLog();
    }

    // The first element looks up (and shows it loads); a later one answers at once from the
    // remembered look-up; one made while it runs joins it without a spinner of its own.
    void lookUpOnceForEveryCard() {
        const QString key = QStringLiteral("VODMusicVideos");
        server->setDelay(path(key), 300);
        auto first = made(key);
        QVERIFY(first->loading());
        QVERIFY(!first->answered());
        auto joined = made(key);
        QVERIFY(!joined->loading());
        QVERIFY(!joined->answered());
        QTRY_VERIFY_WITH_TIMEOUT(first->answered() && joined->answered(), 10000);
        QVERIFY(!first->loading());
        QVERIFY(first->url().startsWith(server->origin()));
        QCOMPARE(joined->url(), first->url());
        auto later = made(key);
        QVERIFY(later->answered());
        QVERIFY(!later->loading());
        QCOMPARE(later->url(), first->url());
        QCOMPARE(server->requestCount(path(key)), 1);
    }

    void answers_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("status"); // 0: the sample answer
        QTest::addColumn<bool>("defaultArtwork");
        QTest::newRow("a category with media") << "VODMusicVideos" << 0 << false;
        QTest::newRow("a container: its own picture") << "VideoOnDemand" << 0 << false;
        QTest::newRow("not found") << "NoSuchCategory" << 0 << true;
        QTest::newRow("service failing") << "VODMusicVideos" << 503 << true;
    }
    void answers() {
        QFETCH(QString, key);
        QFETCH(int, status);
        QFETCH(bool, defaultArtwork);
        if (status)
            server->setStatus(path(key), status);
        auto art = made(key);
        QTRY_VERIFY_WITH_TIMEOUT(art->answered(), 10000);
        QVERIFY(!art->loading());
        QCOMPARE(art->url() == Artwork::defaultArtwork(), defaultArtwork);
        QVERIFY(!art->url().isEmpty());
    }

    // Disabled (the card shows the category's own picture): no request until enabled.
    void disabledAsksNothing() {
        const QString key = QStringLiteral("VODMusicVideos");
        auto art = made(key, false);
        QVERIFY(!art->answered());
        QVERIFY(!art->loading());
        QTest::qWait(0);
        QCOMPARE(server->requestCount(path(key)), 0);
        art->setEnabled(true);
        QVERIFY(art->loading());
        QTRY_VERIFY_WITH_TIMEOUT(art->answered(), 10000);
        QCOMPARE(server->requestCount(path(key)), 1);
    }

    // A new key while the old one's look-up runs: only the new key's answer is taken.
    void newKeyWinsOverALateAnswer() {
        server->setDelay(path("VODMusicVideos"), 800);
        auto art = made(QStringLiteral("VODMusicVideos"));
        QVERIFY(art->loading());
        art->setCategoryKey(QStringLiteral("NoSuchCategory"));
        QTRY_VERIFY_WITH_TIMEOUT(art->answered(), 10000);
        QCOMPARE(art->url(), Artwork::defaultArtwork());
        QSignalSpy urls(art.get(), &CategoryArtwork::urlChanged);
        QTRY_VERIFY_WITH_TIMEOUT(
            Artwork::cachedSubcategoryImage(QStringLiteral("VODMusicVideos")).has_value(), 10000);
        QCOMPARE(urls.count(), 0);
        QCOMPARE(art->url(), Artwork::defaultArtwork());
        QVERIFY(!art->loading());
    }
};

QTEST_GUILESS_MAIN(TestCategoryArtwork)
#include "tst_categoryartwork.moc"
