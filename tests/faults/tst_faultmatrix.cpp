// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every fault the sample server can play on every address the program asks for, in one table:
// each gives the neutral result the program promises, loses nothing stored, and the program works
// again once the server answers properly.
#include "FaultRun.h"
#include "offline/OfflineFixture.h"

#include "notifications/NotificationService.h"
#include "settings/AppData.h"
#include "support/LogCapture.h"

namespace {

// One value for each address pattern in patternOf(). The data function pairs all seven with all
// seven faults, which makes 49 rows, so a new value needs a pattern, a case in exercise() and an
// entry in the list of endpoints.
enum class Endpoint { Category, Root, Languages, Alerts, Token, Media, Artwork };
// Delay, Malformed, Truncated and Drop can lead to different results than the two status codes,
// because an HTTP error is an answer while the others are not a usable one. Throttle is the one
// fault after which the ordinary result is expected.
enum class Fault { Status500, Status404, Delay, Malformed, Truncated, Drop, Throttle };

constexpr int kLimitMs = 600;         // every time limit of the run
// Must stay above every limit used here: 600 ms and twice that (1200) are set in init(), and four
// times that (2400) after the server mends.
constexpr int kPastTheLimitMs = 2500; // the delay fault

// The stored catalogue, the Category pattern and the checks after each fault share this key. The
// throttled row also needs the sample server to know it, under a name other than the stored one.
const QString kStoredKey = QStringLiteral("AudioOriginalSongs");
const QString kLastAlert = QStringLiteral("an-alert-shown-before");

// Gives the address as the server setters take it: a path without the origin. The switch has no
// default, so a compiler that checks enum switches can point out a value left out.
QString patternOf(Endpoint e) {
    switch (e) {
    case Endpoint::Category:
        return QStringLiteral("/mediator/v1/categories/E/") + kStoredKey;
    case Endpoint::Root:
        return QStringLiteral("/mediator/v1/categories/E");
    case Endpoint::Languages:
        return QStringLiteral("/mediator/v1/languages/*");
    case Endpoint::Alerts:
        return QStringLiteral("/apis/alerts/list");
    case Endpoint::Token:
        return QStringLiteral("/tokens/jwl-public.jwt");
    case Endpoint::Media:
        return QStringLiteral("/media/tone-a.mp3");
    case Endpoint::Artwork:
        return QStringLiteral("/img/ocean-sqr.jpg");
    }
    return {};
}

} // namespace

// A row runs in a fixed order: init() prepares the limits, storeUserData() writes the earlier
// state, a manager is initialised on it, applyFault() breaks one address, exercise() uses it, and
// verifyNothingStoredLost() reads the disk back. The faults are then cleared and the same manager
// must fetch and download again. The server is shared by all rows, while the manager belongs to
// one row.
class TestFaultMatrix : public QObject {
    Q_OBJECT
    OfflineFixture fx;
    // Filled through the pointer handed to startFaultCase() in init(). The alerts case reads it to
    // tell whether an alert was shown.
    QStringList m_shown;

    QString url(const QString& path) const { return fx.server->origin() + path; }

    // Both links lead to the addresses in patternOf() for Media and Artwork, so a fault set there
    // hits the downloads of this item. With the same guid the same item comes out, which the media
    // case uses to aim at an existing file.
    QJsonObject audioItem(const QString& guid) const {
        return QJsonObject{
            {"guid", guid},
            {"title", "Tone " + guid},
            {"type", "media"},
            {"files", QJsonArray{QJsonObject{{"progressiveDownloadURL", url("/media/tone-a.mp3")},
                                             {"format", "mp3"}}}},
            {"images", QJsonObject{{"sqr", QJsonObject{{"md", url("/img/ocean-sqr.jpg")}}}}}};
    }

    // Used both to write the catalogue and as the expected answer, so the category case compares
    // whole objects. Its name is what tells the stored copy from a refreshed one.
    static QJsonObject storedCategory() {
        return QJsonObject{
            {"category",
             QJsonObject{{"key", kStoredKey}, {"name", "Stored before the fault"}, {"media", QJsonArray{}}}}};
    }

    // What the user had before the fault: a stored category, an earlier download (with artwork), an
    // alert already shown.
    void storeUserData() {
        // The catalogue is an object with one member per category key, so the stored category sits
        // under its own key. It must be on disk before the manager is initialised.
        OfflineFixture::writeFile(fx.media() + "/catalog.json",
                                  QJsonDocument(QJsonObject{{kStoredKey, storedCategory()}}).toJson());
        // insert() replaces the type "media" from audioItem() with "audio" and adds the path of
        // the picture, which turns the server's kind of item into an entry of the downloads index.
        QJsonObject earlier = audioItem("earlier");
        earlier.insert("type", "audio");
        earlier.insert("localImage", fx.media() + "/images/earlier.jpg");
        OfflineFixture::writeFile(fx.media() + "/downloaded_items.json",
                                  QJsonDocument(QJsonArray{earlier}).toJson(QJsonDocument::Compact));
        OfflineFixture::writeFile(fx.media() + "/Audio/earlier.mp3", "earlier audio");
        // This file and artwork.jpg have the names the media and artwork cases download to. They
        // have no entry in the index, so they show whether a failed transfer overwrites a file
        // that was already there.
        OfflineFixture::writeFile(fx.media() + "/Audio/tone.mp3", "the earlier copy");
        OfflineFixture::writeFile(fx.media() + "/images/earlier.jpg", "earlier artwork");
        OfflineFixture::writeFile(fx.media() + "/images/artwork.jpg", "the earlier artwork");
        QVERIFY(
            QCoro::waitFor(PreferencesStore::open()->setString(NotificationService::lastIdKey, kLastAlert)));
        // The language has to be E, because the category addresses in patternOf() contain it.
        QVERIFY(QCoro::waitFor(PreferencesStore::open()->setString(NotificationService::languageKey, "E")));
    }

    // The marker keeps a missing file apart from an empty one and appears in the message when a
    // comparison fails.
    static QByteArray fileBytes(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }

    // Flushing first brings pending catalogue changes to disk, so the checks below read the final
    // state and not one that a later write could still spoil.
    void verifyNothingStoredLost(OfflineManager& m) {
        QVERIFY(QCoro::waitFor(m.flushAsync()));
        const QJsonObject catalog = OfflineFixture::readJson(fx.media() + "/catalog.json").toObject();
        QVERIFY2(catalog.contains(kStoredKey), "the stored category is gone");
        // The first entry alone is compared, since the throttled media row and the artwork rows
        // add downloads of their own to the index.
        const QJsonArray index = OfflineFixture::readJson(fx.media() + "/downloaded_items.json").toArray();
        QVERIFY2(!index.isEmpty() && index.first().toObject().value("guid") == "earlier",
                 "the downloads index lost its entry");
        QCOMPARE(fileBytes(fx.media() + "/Audio/earlier.mp3"), QByteArray("earlier audio"));
        QCOMPARE(fileBytes(fx.media() + "/images/earlier.jpg"), QByteArray("earlier artwork"));
        QCOMPARE(PreferencesStore::open()->getString(NotificationService::languageKey), QStringLiteral("E"));
        // No half-written file (a save file's temporary name) left beside the stored ones.
        for (const auto& [folder, ending] : {std::pair{"/Audio", ".mp3"}, std::pair{"/images", ".jpg"}}) {
            // Hidden files are listed as well, so that a temporary name starting with a dot is
            // found too.
            const QStringList names = QDir(fx.media() + folder).entryList(QDir::Files | QDir::Hidden);
            for (const QString& name : names)
                QVERIFY2(name.endsWith(QLatin1String(ending)), qPrintable("left behind: " + name));
        }
    }

    // Called after the manager is initialised, so the fault meets the work in exercise() and not
    // the start-up.
    void applyFault(Endpoint e, Fault f) {
        const QString p = patternOf(e);
        switch (f) {
        case Fault::Status500:
            fx.server->setStatus(p, 500);
            break;
        case Fault::Status404:
            fx.server->setStatus(p, 404);
            break;
        case Fault::Delay:
            fx.server->setDelay(p, kPastTheLimitMs);
            break;
        case Fault::Malformed:
            fx.server->setMalformed(p);
            break;
        case Fault::Truncated:
            fx.server->setTruncated(p);
            break;
        case Fault::Drop:
            fx.server->setDropConnection(p);
            break;
        case Fault::Throttle:
            // Slow, yet well within the limit: a slow network still works.
            fx.server->setThrottle(p, 256 * 1024);
            break;
        }
        if (e == Endpoint::Root) // the listing is only asked for when the category itself fails
            fx.server->setStatus(patternOf(Endpoint::Category), 404);
    }

    // Runs what the program does with the endpoint and checks the neutral (or, when the server
    // did answer in full, the ordinary) result.
    void exercise(OfflineManager& m, Endpoint e, Fault f) {
        // True for Throttle alone. Malformed is no usable answer for JSON, but the two file cases
        // accept it and therefore test for it separately.
        const bool answered = f == Fault::Throttle;
        switch (e) {
        case Endpoint::Category: {
            // A stored category answers at once and is refreshed behind it.
            QCOMPARE(QCoro::waitFor(m.fetchDataUnifiedAsync(kStoredKey)), storedCategory());
            // The first call returns before the refresh has ended. Without this wait the name
            // could be read too early, and a refresh that wrongly replaced the stored category
            // would go unseen.
            QTRY_VERIFY_WITH_TIMEOUT(m.backgroundUpdates().isEmpty(), 10000);
            const QString name =
                m.cachedCategory(kStoredKey)->value("category").toObject().value("name").toString();
            if (answered)
                QVERIFY(name != "Stored before the fault");
            else
                QCOMPARE(name, QStringLiteral("Stored before the fault"));
            break;
        }
        case Endpoint::Root:
            // The key is not stored, so there is nothing to fall back on: the result is an empty
            // object for all seven faults, the throttled one included. The next check makes sure
            // this empty result was not kept as if it were a category.
            QCOMPARE(QCoro::waitFor(m.fetchDataUnifiedAsync(kStoredKey + "Other")), QJsonObject());
            QVERIFY(!m.cachedCategory(kStoredKey + "Other").has_value());
            break;
        // Three results are possible: 500 and 404 give an empty list that does not count as
        // loaded, a throttled answer gives the server's list, and the other four faults give the
        // built-in list.
        case Endpoint::Languages: {
            QCoro::waitFor(AppData::loadLanguagesFromApiAsync());
            const QList<QJsonObject> languages = AppData::allLanguages();
            if (f == Fault::Status500 || f == Fault::Status404) {
                // Not an answer to keep: the selector shows none and the next opening asks again.
                QVERIFY(languages.isEmpty());
                QVERIFY(!AppData::languagesLoaded());
            } else if (answered) {
                QVERIFY(!languages.isEmpty());
                // A list that is not empty proves little, since the built-in one would pass as
                // well; it has to differ from that one.
                QVERIFY(languages != AppData::builtInLanguages());
            } else {
                QCOMPARE(languages, AppData::builtInLanguages());
            }
            break;
        }
        // Showing an alert takes both the token and the list, so a fault on either has the same
        // effect: nothing is shown and the last id stays as stored. A changed id would make the
        // program take an alert for shown that the user has not seen.
        case Endpoint::Alerts:
        case Endpoint::Token:
            QCoro::waitFor(NotificationService::_checkJWNotifications());
            if (answered) {
                QCOMPARE(m_shown.size(), 1);
                QVERIFY(PreferencesStore::open()->getString(NotificationService::lastIdKey) != kLastAlert);
            } else {
                QCOMPARE(m_shown, QStringList());
                QCOMPARE(PreferencesStore::open()->getString(NotificationService::lastIdKey), kLastAlert);
            }
            break;
        case Endpoint::Media: {
            // The same name as an earlier copy: a failed download must leave that copy alone.
            QJsonObject item = audioItem("tone");
            // Without a picture the item asks for the media address alone, so the result depends
            // on this fault and nothing else.
            item.remove("images");
            const bool ok = QCoro::waitFor(m.downloadMediaAsync(item, false));
            // A malformed body counts as a finished download here, so its content is not compared
            // below. The status codes, the delay, the cut body and the dropped connection must all
            // give false.
            QCOMPARE(ok, answered || f == Fault::Malformed);
            // After a failure this must be false even though tone.mp3 is there from before: a file
            // of that name does not by itself make the item downloaded.
            QCOMPARE(m.isMediaDownloaded("tone"), ok);
            QTRY_VERIFY_WITH_TIMEOUT(m.downloadProgress().isEmpty(), 5000);
            const QByteArray now = fileBytes(fx.media() + "/Audio/tone.mp3");
            if (!ok)
                QCOMPARE(now, QByteArray("the earlier copy"));
            else if (answered)
                QCOMPARE(now.size(),
                         QFileInfo(QString(BRELTA_DEVSERVER_DATA) + "/files/media/tone-a.mp3").size());
            break;
        }
        case Endpoint::Artwork: {
            // The result is the path of the saved picture, and an empty string stands for failure.
            const QString saved = QCoro::waitFor(m.downloadImageAsync(url("/img/ocean-sqr.jpg"), "artwork"));
            const bool ok = answered || f == Fault::Malformed;
            QCOMPARE(saved.isEmpty(), !ok);
            if (!ok)
                QCOMPARE(fileBytes(fx.media() + "/images/artwork.jpg"), QByteArray("the earlier artwork"));
            // A download whose artwork fails still succeeds, without a picture of its own.
            const bool downloaded = QCoro::waitFor(m.downloadMediaAsync(audioItem("pictured"), false));
            // The fault is still on the artwork address while the media address answers, so this
            // must hold in all seven artwork rows.
            QVERIFY(downloaded);
            break;
        }
        }
    }

private slots:
    void initTestCase() { fx.startServer(); }

    void init() { startFaultCase(fx, &m_shown, kLimitMs, kLimitMs * 2); }

    void cleanup() { NotificationService::resetForTest(); }

    void faultGivesTheNeutralResult_data() {
        QTest::addColumn<Endpoint>("endpoint");
        QTest::addColumn<Fault>("fault");
        const QList<QPair<const char*, Endpoint>> endpoints = {
            {"category", Endpoint::Category}, {"root", Endpoint::Root},   {"languages", Endpoint::Languages},
            {"alerts", Endpoint::Alerts},     {"token", Endpoint::Token}, {"media", Endpoint::Media},
            {"artwork", Endpoint::Artwork}};
        const QList<QPair<const char*, Fault>> faults = {
            {"500", Fault::Status500},        {"404", Fault::Status404},
            {"past the limit", Fault::Delay}, {"malformed", Fault::Malformed},
            {"truncated", Fault::Truncated},  {"dropped", Fault::Drop},
            {"throttled", Fault::Throttle}};
        // Row names join both labels, for instance "media truncated", which can be given on the
        // command line to run that one row.
        for (const auto& [en, e] : endpoints)
            for (const auto& [fn, f] : faults)
                QTest::addRow("%s %s", en, fn) << e << f;
    }

    void faultGivesTheNeutralResult() {
        QFETCH(Endpoint, endpoint);
        QFETCH(Fault, fault);
        storeUserData();
        OfflineManager m;
        OfflineFixture::initialize(m);
        applyFault(endpoint, fault);
        exercise(m, endpoint, fault);
        verifyNothingStoredLost(m);

        // The server mends: the same work succeeds in the same run.
        fx.server->clearFaults();
        // The short limit from init() is replaced by 600 * 4 = 2400 ms, so that a slow machine
        // does not fail the part about recovery. The reset comes first, as the language and the
        // limit are set on the fresh state.
        JwApiService::resetForTest();
        JwApiService::setLanguage("E");
        JwApiService::setTimeoutMsForTest(kLimitMs * 4);
        // "Audio" is not in the stored catalogue, so this answer has to come from the server and
        // cannot be the earlier copy.
        const QJsonObject fresh = QCoro::waitFor(m.fetchDataUnifiedAsync("Audio"));
        QCOMPARE(fresh.value("category").toObject().value("key").toString(), QStringLiteral("Audio"));
        // The new guid avoids the files stored earlier, and the item has a picture, so both the
        // media and the artwork address are asked again.
        QVERIFY(QCoro::waitFor(m.downloadMediaAsync(audioItem("after"), false)));
    }
};

QTEST_GUILESS_MAIN(TestFaultMatrix)
#include "tst_faultmatrix.moc"
