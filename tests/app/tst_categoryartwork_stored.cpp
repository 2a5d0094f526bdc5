// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A category's artwork with the stored catalogue asked first, as the collection's rows show it:
// real stored entries and real picture files, the sample server for what is not stored.
#include "../offline/OfflineFixture.h"
#include "app/CategoryArtwork.h"
#include "app/ServiceRegistry.h"
#include "catalog/Artwork.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>
#include <memory>

// Checks where a category's picture comes from when the element asks the stored catalogue first.
// Each row of answers() may save a category whose parts have their own picture files, makes an
// element with a 300 ms limit, and compares the address it settles on and whether the server was
// asked. The last test turns the stored catalogue off on a live element and expects another
// address. Services are set up before each row and disposed of after it, while the server is
// started once for all of them.
class TestCategoryArtworkStored : public QObject {
    Q_OBJECT
    OfflineFixture fx;

    ServiceRegistry& services() { return ServiceRegistry::instance(); }

    // A part of a stored response whose picture is a real file: its address is the file's path.
    QJsonObject pictured(const QString& name) const {
        // The name serves as both key and file name, so each part has a different address and the
        // address alone tells which part answered. The content is just the word "jpeg", as the
        // tests compare addresses and draw nothing.
        const QString file = fx.dir->path() + QStringLiteral("/") + name + QStringLiteral(".jpg");
        OfflineFixture::writeFile(file, "jpeg");
        return QJsonObject{{"key", name}, {"localImage", file}};
    }

    // Properties are set between classBegin() and componentComplete(), the order QML uses, so the
    // element has its key, mode and limit by the time its creation ends.
    static std::unique_ptr<CategoryArtwork> made(const QString& key, int limitMs) {
        auto art = std::make_unique<CategoryArtwork>();
        art->classBegin();
        art->setCategoryKey(key);
        art->setStoredFirst(true);
        art->setLimitMs(limitMs);
        art->componentComplete();
        return art;
    }

private slots:
    void initTestCase() { fx.startServer(); }
    void init() {
        fx.reset();
        fx.freshStamp();
        // Look-ups by key are remembered for the whole process and rows share keys such as
        // VODMusicVideos, so an earlier row's answer must not serve a later one.
        Artwork::resetForTest();
        services().setPreferences(PreferencesStore::open());
        OfflineFixture::initialize(*services().offlineManager());
    }
    // Qt Test calls this after each data row as well, which is why init() sets the preferences and
    // initializes the offline manager every time.
    void cleanup() { services().dispose(); }

    void answers_data() {
        QTest::addColumn<QString>("key");
        // Which parts the stored entry has, each with its own picture ("" : nothing stored).
        QTest::addColumn<QString>("stored");
        // The part whose picture answers: a stored part's name, "fetched" (the fetched
        // response's first subcategory or item) or "" (nothing).
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<bool>("asksNetwork");
        // All three parts are stored here, and the next two rows take away the leading one each
        // time, which fixes the order: subcategory, then item, then the category's own picture.
        QTest::newRow("stored: the first subcategory's") << "Dramas"
                                                         << "subs,media,own"
                                                         << "subs" << 0 << false;
        QTest::newRow("stored without subcategories: the first item's") << "Dramas"
                                                                        << "media,own"
                                                                        << "media" << 0 << false;
        QTest::newRow("stored, only its own") << "Dramas"
                                              << "own"
                                              << "own" << 0 << false;
        QTest::newRow("not stored: fetched") << "VODMusicVideos"
                                             << ""
                                             << "fetched" << 0 << true;
        // The answer is held for 3000 ms against a limit of 300 ms, so the element must settle on
        // an empty address. The row above shows that the same key has a picture when the answer
        // comes in time.
        QTest::newRow("not stored, fetch past the limit") << "VODMusicVideos"
                                                          << ""
                                                          << "" << 3000 << true;
        // With the stored catalogue first, a missing category gives an empty address and not the
        // default artwork that the look-up by key gives.
        QTest::newRow("not stored, not found") << "NoSuchKey"
                                               << ""
                                               << "" << 0 << true;
    }
    void answers() {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        QFETCH(int, delayMs);
        QFETCH(bool, asksNetwork);
        OfflineManager* offline = services().offlineManager();
        QHash<QString, QString> pictures;
        if (!stored.isEmpty()) {
            QJsonObject category{{"key", key}, {"name", key}};
            for (const QString& part : stored.split(QLatin1Char(','))) {
                const QJsonObject p = pictured(part);
                pictures.insert(part, p.value("localImage").toString());
                // The category's own picture is a field of the category itself, while the other
                // parts are arrays with one element.
                if (part == QLatin1String("own"))
                    category.insert("localImage", p.value("localImage"));
                else
                    category.insert(part == QLatin1String("subs") ? "subcategories" : "media", QJsonArray{p});
            }
            QCoro::waitFor(offline->saveCatalogAsync(key, QJsonObject{{"category", category}}));
            // Confirms the entry can be read back, so a wrong address further down is not due to a
            // failed save.
            QVERIFY(offline->cachedCategory(key).has_value());
        }
        // In whichever language the store asks.
        const QString path = QStringLiteral("/mediator/v1/categories/");
        if (delayMs)
            fx.server->setDelay(path + QStringLiteral("*"), delayMs);

        auto art = made(key, 300);
        QTRY_VERIFY_WITH_TIMEOUT(art->answered(), 10000);
        QVERIFY(!art->loading());
        // Stored rows must leave the count at zero: a right picture is not enough if the server
        // was asked as well.
        QCOMPARE(fx.server->requestCount(path) > 0, asksNetwork);
        if (expected == QLatin1String("fetched")) {
            // The expected address is read from the stored catalogue, so this also checks that the
            // fetched response was saved there. A missing entry becomes an empty object and fails
            // the check on the arrays, before first() is called on an empty one.
            const QJsonObject c =
                offline->cachedCategory(key).value_or(QJsonObject()).value("category").toObject();
            const QJsonArray subs = c.value("subcategories").toArray();
            const QJsonArray media = c.value("media").toArray();
            QVERIFY(!subs.isEmpty() || !media.isEmpty());
            QCOMPARE(art->url(), Artwork::getImageUrl(subs.isEmpty() ? media.first() : subs.first()));
            QVERIFY(art->url().startsWith(fx.server->origin()));
        } else if (expected.isEmpty()) {
            QCOMPARE(art->url(), QString());
        } else {
            QCOMPARE(art->url(), pictures.value(expected));
        }
    }

    // Off, the stored catalogue is not asked: the shared look-up by key answers instead.
    void offUsesTheSharedLookUp() {
        const QString key = QStringLiteral("Dramas");
        QCoro::waitFor(services().offlineManager()->saveCatalogAsync(
            key, QJsonObject{{"category",
                              QJsonObject{{"key", key}, {"subcategories", QJsonArray{pictured("subs")}}}}}));
        auto art = made(key, 300);
        QTRY_VERIFY_WITH_TIMEOUT(art->answered(), 10000);
        const QString stored = art->url();
        art->setStoredFirst(false);
        QTRY_VERIFY_WITH_TIMEOUT(art->answered(), 10000);
        // Only a different address is required, so the test does not depend on what the server has
        // for this key.
        QVERIFY(art->url() != stored);
        QVERIFY(fx.server->requestCount(QStringLiteral("/mediator/v1/categories/")) > 0);
    }
};

QTEST_GUILESS_MAIN(TestCategoryArtworkStored)
#include "tst_categoryartwork_stored.moc"
