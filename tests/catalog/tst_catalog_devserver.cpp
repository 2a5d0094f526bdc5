// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue client, the artwork lookup and the languages list against the sample catalogue
// server and its data folder, as the program meets them in the demo.
#include "catalog/Artwork.h"
#include "catalog/JwApiService.h"
#include "devserver/DevServer.h"
#include "settings/AppData.h"
#include "support/LogCapture.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

class TestCatalogDevServer : public QObject {
    Q_OBJECT
    DevServer* m_server = nullptr;

private slots:
    void initTestCase() {
        m_server = new DevServer(QStringLiteral(BRELTA_DEVSERVER_DATA), this);
        // Port 0 lets the system choose a free port. The origin is read after this check, since
        // the port is known only once listening has succeeded.
        QVERIFY(m_server->listen(0));
        qputenv("BRELTA_CATALOG_ORIGIN", m_server->origin().toUtf8());
        // Catalogue and artwork share one origin here, so picture addresses built on the artwork
        // origin also point at this server.
        qputenv("BRELTA_ARTWORK_ORIGIN", m_server->origin().toUtf8());
    }
    void init() {
        JwApiService::resetForTest();
        Artwork::resetForTest();
        AppData::resetLanguagesForTest();
        // A status, delay or malformed answer set by one test would otherwise still apply in the
        // next.
        m_server->clearFaults();
        m_server->clearLog();
    }

    void fetchesARealCategoryOnce() {
        const QJsonObject audio = QCoro::waitFor(JwApiService::fetchCategory("Audio"));
        // The result holds "category" and no other top-level member.
        QCOMPARE(audio.keys(), QStringList{"category"});
        QCOMPARE(audio.value("category").toObject().value("key").toString(), QString("Audio"));
        QVERIFY(!audio.value("category").toObject().value("subcategories").toArray().isEmpty());
        // The second call gives an equal object, and the count below stays at 1 because it was
        // answered from memory.
        QCOMPARE(QCoro::waitFor(JwApiService::fetchCategory("Audio")), audio);
        QCOMPARE(m_server->requests().size(), 1);
        const DevServerRequest req = m_server->requests().first();
        QCOMPARE(req.target, QString("/mediator/v1/categories/S/Audio?detailed=1"));
        QCOMPARE(req.header("User-Agent"),
                 QByteArray("Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/537.36"));
    }

    // A category's name from the remembered answers (what the desktop's player shows for an item
    // that carries only its category's key); no request is made for it.
    void categoryNamesFromRememberedAnswers() {
        QCOMPARE(JwApiService::cachedCategoryName("VODMovies"), QString());
        QCoro::waitFor(JwApiService::fetchCategory("VideoOnDemand"));
        const qsizetype asked = m_server->requests().size();
        // Listed among another category's subcategories, before its own answer came.
        QCOMPARE(JwApiService::cachedCategoryName("VODMovies"), QString("Películas"));
        QCOMPARE(JwApiService::cachedCategoryName("VideoOnDemand"), QString("Video"));
        QCoro::waitFor(JwApiService::fetchCategory("KingdomMelodies"));
        QCOMPARE(JwApiService::cachedCategoryName("KingdomMelodies"), QString("Melodías de esperanza"));
        QCOMPARE(JwApiService::cachedCategoryName("NoSuchKey"), QString());
        QCOMPARE(JwApiService::cachedCategoryName(QString()), QString());
        QCOMPARE(m_server->requests().size(), asked + 1); // only the fetch asked
        // Another language's answers are not this one's names.
        JwApiService::setLanguage("E");
        QCOMPARE(JwApiService::cachedCategoryName("VODMovies"), QString());
    }

    void notFoundThenListingFromTheServer() {
        // The fault is set on the path alone, while the counts below name the full target with its
        // query.
        m_server->setStatus("/mediator/v1/categories/E/VideoOnDemand", 404);
        JwApiService::setLanguage("E");
        const QJsonObject r = QCoro::waitFor(JwApiService::fetchCategory("VideoOnDemand"));
        QCOMPARE(r.value("category").toObject().value("key").toString(), QString("VideoOnDemand"));
        // One request for the category and one for the listing: the 404 is not retried, and the
        // listing is asked once.
        QCOMPARE(m_server->requestCount("/mediator/v1/categories/E/VideoOnDemand?detailed=1"), 1);
        QCOMPARE(m_server->requestCount("/mediator/v1/categories/E?detailed=1"), 1);
        // An unknown key: 404, then a listing without it.
        QCOMPARE(QCoro::waitFor(JwApiService::fetchCategory("NoSuchKey")), QJsonObject{});
    }

    void faultsGiveEmptyObjectAndOneLine() {
        JwApiService::setTimeoutMsForTest(300);
        m_server->setMalformed("/mediator/v1/categories/S/Audio");
        // The delay is ten times the 300 ms limit set above, so the limit is reached well before
        // the answer.
        m_server->setDelay("/mediator/v1/categories/S/VideoOnDemand", 3000);
        LogCapture log;
        QCOMPARE(QCoro::waitFor(JwApiService::fetchCategory("Audio")), QJsonObject{});
        QCOMPARE(QCoro::waitFor(JwApiService::fetchCategory("VideoOnDemand")), QJsonObject{});
        // Each failed fetch has to write exactly one line with its own category name, followed by
        // a reason.
        QCOMPARE(log.lines().filter(QRegularExpression("^Error fetching category Audio: .+")).size(), 1);
        QCOMPARE(log.lines().filter(QRegularExpression("^Error fetching category VideoOnDemand: .+")).size(),
                 1);
    }

    void categoryArtworkComesFromTheFirstMediaItem() {
        // Find a subcategory of Audio that holds media, as a category card would show it.
        const QJsonObject audio = QCoro::waitFor(JwApiService::fetchCategory("Audio"));
        QString key;
        QJsonObject firstItem;
        // The subcategories are fetched in order until one has media. Its first item is kept, to
        // work out the expected picture from it below.
        for (const QJsonValue& sub : audio.value("category").toObject().value("subcategories").toArray()) {
            const QString k = sub.toObject().value("key").toString();
            const QJsonObject r = QCoro::waitFor(JwApiService::fetchCategory(k));
            const QJsonArray media = r.value("category").toObject().value("media").toArray();
            if (!media.isEmpty()) {
                key = k;
                firstItem = media.first().toObject();
                break;
            }
        }
        // Stops here if the sample data has no such subcategory, as the lookups below would have
        // no key to ask for.
        QVERIFY(!key.isEmpty());
        // The search above made several requests; clearing the log lets the final count cover the
        // two lookups alone.
        m_server->clearLog();
        JwApiService::resetForTest(); // so the lookups below must ask the server
        // Both lookups start before either is waited on, so the second has to join the first. That
        // gives the single request counted at the end.
        auto a = Artwork::getSubcategoryImage(key);
        auto b = Artwork::getSubcategoryImage(key);
        const QString url = QCoro::waitFor(std::move(a));
        QCOMPARE(QCoro::waitFor(std::move(b)), url);
        // The lookup must agree with the picture rule applied directly to the first media item.
        QCOMPARE(url, Artwork::getImageUrl(firstItem));
        QVERIFY(url.startsWith(m_server->origin()));
        QCOMPARE(m_server->requests().size(), 1);
    }

    // The Video tab's containers hold no media of their own: each card shows its own picture, and
    // no two cards of the tab show the same one.
    void videoTabCardsShowDistinctPictures() {
        JwApiService::setLanguage("E");
        const QJsonArray subs = QCoro::waitFor(JwApiService::fetchCategory("VideoOnDemand"))
                                    .value("category")
                                    .toObject()
                                    .value("subcategories")
                                    .toArray();
        // With no cards the loop would not run and the size comparison after it would hold
        // trivially.
        QVERIFY(subs.size() >= 5);
        QSet<QString> pictures;
        for (const QJsonValue& sub : subs) {
            const QString url =
                QCoro::waitFor(Artwork::getSubcategoryImage(sub.toObject().value("key").toString()));
            // The key is passed as the message, so a failure names the card that fell back to the
            // default.
            QVERIFY2(url != Artwork::defaultArtwork(), qPrintable(sub.toObject().value("key").toString()));
            pictures.insert(url);
        }
        // The set drops repeated addresses, so equal sizes mean that every card had a picture of
        // its own.
        QCOMPARE(pictures.size(), subs.size());
        // A container's picture is its own "wss".
        QCOMPARE(Artwork::cachedSubcategoryImage("VODStudio").value_or(QString()),
                 m_server->origin() + "/img/slate-wss.jpg");
    }

    // The long category arrives in pages and is whole once fetched.
    void longCategoryIsWhole() {
        const QJsonArray media = QCoro::waitFor(JwApiService::fetchCategory("AudioCompleteCollection"))
                                     .value("category")
                                     .toObject()
                                     .value("media")
                                     .toArray();
        // With 50 items to a page, 120 items need pages at offsets 0, 50 and 100, the last one
        // bringing 20. This is where the three requests below come from.
        QCOMPARE(media.size(), 120);
        QCOMPARE(m_server->requestCount("/mediator/v1/categories/S/AudioCompleteCollection?detailed=1"), 3);
        QCOMPARE(m_server->requestCount(
                     "/mediator/v1/categories/S/AudioCompleteCollection?detailed=1&offset=100&limit=50"),
                 1);
    }

    void answersNeverBringTheProgramsOwnMembers() {
        // Every page of a long category, and a plain one: no item keeps a path the server names.
        m_server->setLocalPaths("/mediator/v1/categories/S/*", {"/etc/passwd"}, {"/etc/hosts"});
        for (const char* key : {"AudioCompleteCollection", "StudioTalks", "Audio"}) {
            const QJsonObject answer = QCoro::waitFor(JwApiService::fetchCategory(key));
            const QJsonArray media = answer.value("category").toObject().value("media").toArray();
            QVERIFY2(!media.isEmpty() || QByteArray(key) == "Audio", key);
            const QByteArray text = QJsonDocument(answer).toJson();
            QVERIFY2(!text.contains("localImage") && !text.contains("localSubtitles") &&
                         !text.contains("downloadDate") && !text.contains("/etc/"),
                     key);
            for (const QJsonValue& item : media)
                QVERIFY(item.toObject().contains("files")); // the rest of the item stays
        }
        QCOMPARE(QCoro::waitFor(JwApiService::fetchCategory("AudioCompleteCollection"))
                     .value("category")
                     .toObject()
                     .value("media")
                     .toArray()
                     .size(),
                 120);
        QVERIFY(m_server->requestCount("/mediator/v1/categories/S/AudioCompleteCollection") >= 3);
    }

    void languagesFromTheServer() {
        LogCapture log;
        QCoro::waitFor(AppData::loadLanguagesFromApiAsync());
        const QList<QJsonObject> languages = AppData::allLanguages();
        QVERIFY(languages.size() >= 2);
        QCOMPARE(log.count(QStringLiteral("Cargados %1 idiomas desde la API").arg(languages.size())), 1);
        for (int i = 1; i < languages.size(); ++i)
            QVERIFY(languages[i - 1].value("vernacular").toString().toLower() <=
                    languages[i].value("vernacular").toString().toLower());
        // What the program keeps of a record: the sample server's records carry other spellings.
        QCOMPARE(languages.first().keys(),
                 QStringList({"altSpellings", "code", "isSignLanguage", "locale", "name", "vernacular"}));
        QCOMPARE(AppData::getLanguageName("S"), QString::fromUtf8("español"));
        QCOMPARE(m_server->requests().first().target, QString("/mediator/v1/languages/E/web"));
    }
};

QTEST_GUILESS_MAIN(TestCatalogDevServer)
#include "tst_catalog_devserver.moc"
