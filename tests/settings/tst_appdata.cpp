// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalog/JwApiService.h"
#include "catalog/LoopbackHttp.h"
#include "settings/AppData.h"
#include "settings/PreferencesStore.h"
#include "support/LogCapture.h"

#include <QCoroTask>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {
// JSON written with single quotes, so that test data reads without escapes.
QByteArray J(const char* singleQuoted) {
    // Every apostrophe becomes a double quote, so {'a':1} turns into {"a":1}. Test text therefore
    // cannot contain an apostrophe of its own.
    return QByteArray(singleQuoted).replace('\'', '"');
}
QString JS(const char* singleQuoted) {
    return QString::fromUtf8(J(singleQuoted));
}
// Responses are registered and requests counted under this path, so both must use the same
// constant.
const QByteArray kLanguagesPath = "/mediator/v1/languages/E/web";

QJsonArray list(std::initializer_list<QJsonValue> values) {
    return QJsonArray(values);
}

QStringList codes(const QList<QJsonObject>& languages) {
    QStringList out;
    for (const auto& l : languages)
        out << l.value("code").toString();
    return out;
}

// The placeholder sits in the Spanish record, the third of four. An empty argument leaves that one
// record without a locale. J() has already run when the argument goes in, so it must arrive with
// double quotes and its own trailing comma.
QByteArray languagesBody(const QString& thirdLocaleMember) {
    return J("{'languages':["
             "{'code':'E','name':'English','vernacular':'English','locale':'en','isSignLanguage':false,'"
             "script':'ROMAN'},"
             "{'code':'ASL','name':'American Sign Language','vernacular':'American Sign "
             "Language','locale':'ase',"
             "'isSignLanguage':true},"
             "{'code':'S','name':'Spanish','vernacular':'español','isSignLanguage':false,%1'altSpellings':['"
             "x']},"
             "{'code':'Z','name':'Zulu','vernacular':'Ɓ last by "
             "code','locale':'zu','isSignLanguage':false}]}")
        .replace("%1", thirdLocaleMember.toUtf8());
}
} // namespace

// Runs AppData against a real preferences file in a temporary folder, and its language list
// against a loopback HTTP server. Most tests seed the file with store(), build an AppData on it
// with loaded(), and compare the getters, the change signals, the captured log and the file
// reopened through a second PreferencesStore. The language list, the system locale override and
// the JwApiService language are static and outlive a test, so init() resets them first. Loading is
// deferred to the event loop, so what a test sees depends on whether it has waited for isLoaded().
class TestAppData : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Owns the store whose raw pointer store() returns. The next call to store() replaces it.
    std::unique_ptr<PreferencesStore> m_prefs;

    // A store holding the given values, as a previous run would have left it.
    PreferencesStore* store(const QJsonObject& values = {}) {
        // Without arguments nothing is written and the file keeps its content, so a second store()
        // call in one test stands for a later start on the same preferences.
        m_prefs = std::make_unique<PreferencesStore>(m_dir->filePath("preferences.json"));
        for (auto it = values.begin(); it != values.end(); ++it)
            m_prefs->setValueNow(it.key(), it.value());
        // Reopened, so the values come from the file.
        m_prefs = std::make_unique<PreferencesStore>(m_dir->filePath("preferences.json"));
        return m_prefs.get();
    }

    // QTRY_VERIFY runs the event loop until the deferred load is done. On failure it executes a
    // bare return, which would not compile in a function returning a pointer, hence the void
    // lambda around it.
    std::unique_ptr<AppData> loaded(PreferencesStore* prefs) {
        auto app = std::make_unique<AppData>(prefs);
        [&] { QTRY_VERIFY(app->isLoaded()); }();
        return app;
    }

private slots:
    // Qt Test calls this before each test function and again for each data row, so rows do not see
    // one another's files or languages.
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        JwApiService::resetForTest();
        AppData::resetLanguagesForTest();
        // A fixed locale keeps results independent of the machine. Tests that need another one
        // override it before building their AppData.
        AppData::setSystemLocaleForTest(QStringLiteral("es_ES"));
    }
    void cleanup() {
        AppData::setSystemLocaleForTest(std::nullopt);
        // The store goes before the folder that holds its file.
        m_prefs.reset();
        m_dir.reset();
    }

    void loadIsDeferredThenNotifiesOnce() {
        PreferencesStore* prefs =
            store({{"app_language", "E"}, {"legal_accept_v1", true}, {"watched", list({"w1"})}});
        AppData app(prefs);
        QSignalSpy spy(&app, &AppData::changed);
        // The event loop has not run since construction, so the stored E, the legal flag and the
        // watched item are not visible yet.
        QCOMPARE(app.languageCode(), QString("S"));
        QVERIFY(!app.legalAccepted());
        QVERIFY(!app.isWatched("w1"));
        QTRY_VERIFY(app.isLoaded());
        QCOMPARE(app.languageCode(), QString("E"));
        QVERIFY(app.legalAccepted());
        QVERIFY(app.isWatched("w1"));
        QCOMPARE(JwApiService::language(), QString("E"));
        QCOMPARE(spy.count(), 1); // no stored favourites: only the final notification
    }

    void firstStartDetectsTheSystemLanguage_data() {
        // The catalogue's own codes, found through the languages list's locales.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("code");
        // Regions make no difference in these rows: zh_TW and zh_CN both end at CHS. S is also the
        // answer when nothing matches, as for sv_SE and xx.
        const QList<QPair<const char*, const char*>> rows{
            {"es_MX", "S"},   {"en_GB", "E"},   {"pt_BR", "T"},  {"fr", "F"},
            {"it_IT", "I"},   {"de_DE", "X"},   {"ko_KR", "KO"}, {"ja_JP", "J"},
            {"zh_TW", "CHS"}, {"zh_CN", "CHS"}, {"sv_SE", "S"}, // not in the list
            {"xx", "S"},                                        // not a language
        };
        for (const auto& [locale, code] : rows)
            QTest::newRow(locale) << QString(locale) << QString(code);
    }
    void firstStartDetectsTheSystemLanguage() {
        QFETCH(QString, locale);
        QFETCH(QString, code);
        AppData::setSystemLocaleForTest(locale);
        // The folder is new and store() writes nothing, so no language is stored and detection has
        // to run.
        auto app = loaded(store());
        QCOMPARE(app->languageCode(), code);
        // Detection also saves its result. It is checked in the open store, in the file read
        // afresh, and in the language JwApiService uses.
        QCOMPARE(m_prefs->getString("app_language"), code);
        QCOMPARE(PreferencesStore(m_prefs->filePath()).getString("app_language"), code);
        QCOMPARE(JwApiService::language(), code);
    }

    // Calls the matching function directly with hand-made lists, so neither a store nor a server
    // is involved. The system argument is a bare language without a region.
    void languageCodeFromTheServicesList_data() {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("code");
        const QString full =
            R"([{"code":"E","locale":"en"},{"code":"TPO","locale":"pt-pt"},{"code":"T","locale":"pt"},
            {"code":"CHC","locale":"cmn-hant"},{"code":"CHS","locale":"cmn-hans"},
            {"code":"ASL","locale":"ase","isSignLanguage":true},{"code":"NL","locale":"nl"}])";
        // TPO comes first in the list, yet T is expected, so list order does not decide between
        // the two.
        QTest::newRow("Brazil's Portuguese over Portugal's") << "pt" << full << "T";
        // Neither Chinese record has a locale beginning with zh, so a plain prefix match would
        // find nothing. CHC also comes before CHS and must not win.
        QTest::newRow("simplified Chinese") << "zh" << full << "CHS";
        QTest::newRow("a language the table does not name") << "nl" << full << "NL";
        // The locale ase matches the ASL record exactly. Only its isSignLanguage flag rules it
        // out, which leaves the fallback S.
        QTest::newRow("sign languages are not spoken ones") << "ase" << full << "S";
        // S is returned although the list has no S record, so the fallback is not looked up there.
        QTest::newRow("missing from the list") << "sv" << full << "S";
        // With no plain pt record, a regional one is still better than the fallback.
        QTest::newRow("only Portugal's") << "pt"
                                         << R"([{"code":"TPO","locale":"pt-pt"}])"
                                         << "TPO";
        QTest::newRow("empty list") << "en"
                                    << "[]"
                                    << "S";
    }
    void languageCodeFromTheServicesList() {
        QFETCH(QString, system);
        QFETCH(QString, list);
        QFETCH(QString, code);
        QList<QJsonObject> languages;
        for (const QJsonValue& v : QJsonDocument::fromJson(list.toUtf8()).array())
            languages << v.toObject();
        QCOMPARE(AppData::languageCodeForLocale(system, languages), code);
    }

    // de_DE would be detected as X, so reading T shows that the stored value won and was not
    // replaced.
    void storedLanguageIsNotDetectedAgain() {
        AppData::setSystemLocaleForTest(QStringLiteral("de_DE"));
        auto app = loaded(store({{"app_language", "T"}}));
        QCOMPARE(app->languageCode(), QString("T"));
        QCOMPARE(m_prefs->getString("app_language"), QString("T"));
    }

    // An entry reads id:position:length, with the length optional. The skipLines column counts log
    // lines, not dropped entries: an entry without a colon is dropped but adds none.
    void progressParsing_data() {
        QTest::addColumn<QJsonArray>("entries");
        QTest::addColumn<QVariantMap>("progress");
        QTest::addColumn<QVariantMap>("durations");
        QTest::addColumn<int>("skipLines");
        QTest::newRow("position and length")
            << list({"v1:125:1800"}) << QVariantMap{{"v1", 125}} << QVariantMap{{"v1", 1800}} << 0;
        QTest::newRow("two parts: position only")
            << list({"v1:125"}) << QVariantMap{{"v1", 125}} << QVariantMap{} << 0;
        QTest::newRow("no colon is skipped silently")
            << list({"v1", "v2:3"}) << QVariantMap{{"v2", 3}} << QVariantMap{} << 0;
        // Splits into v1, 1, 2 and 3. Position is 1, length is 2, and the last part is not used.
        QTest::newRow("further parts ignored")
            << list({"v1:1:2:3"}) << QVariantMap{{"v1", 1}} << QVariantMap{{"v1", 2}} << 0;
        QTest::newRow("later entry wins")
            << list({"v1:1:10", "v1:2:20"}) << QVariantMap{{"v1", 2}} << QVariantMap{{"v1", 20}} << 0;
        // Both abc and 4.5 fail as integers, giving two log lines, while v3 after them still
        // loads.
        QTest::newRow("position not an integer") << list({"v1:abc:10", "v2:4.5", "v3:7:1800"})
                                                 << QVariantMap{{"v3", 7}} << QVariantMap{{"v3", 1800}} << 2;
        // A bad length discards the whole entry, so the valid position 5 is lost with it.
        QTest::newRow("length not an integer")
            << list({"v1:5:x", "v2:6"}) << QVariantMap{{"v2", 6}} << QVariantMap{} << 1;
        QTest::newRow("entry of another kind")
            << list({42, "v2:6"}) << QVariantMap{{"v2", 6}} << QVariantMap{} << 1;
    }
    void progressParsing() {
        QFETCH(QJsonArray, entries);
        QFETCH(QVariantMap, progress);
        QFETCH(QVariantMap, durations);
        QFETCH(int, skipLines);
        // The capture must exist before loading starts, because the skip messages are written
        // during the load.
        LogCapture log;
        auto app =
            loaded(store({{"video_progress", entries}, {"watched", list({"w"})}, {"app_language", "E"}}));
        QCOMPARE(app->videoProgress(), progress);
        QCOMPARE(app->videoDurations(), durations);
        QCOMPARE(log.lines()
                     .filter(QRegularExpression("^Skipping stored video progress that does not decode: "))
                     .size(),
                 skipLines);
        // Later steps still ran.
        QVERIFY(app->isWatched("w"));
        QCOMPARE(app->languageCode(), QString("E"));
    }

    void progressQueries() {
        auto app = loaded(store({{"video_progress", list({"a:30:60", "b:90:60", "c:10:0", "d:15"})}}));
        QCOMPARE(app->getVideoProgress("a"), 30);
        QCOMPARE(app->getVideoProgress("none"), 0);
        // 30 / 60 is 0.5. Using the given 1000 would yield 0.03.
        QCOMPARE(app->getProgressPercentage("a", 1000), 0.5); // stored length wins
        QVERIFY(app->getProgressPercentage("b", 0) > 1.0);    // not clamped
        // A stored 0 does not count as missing. Falling back to the given 100 would yield 10 / 100
        // = 0.1.
        QCOMPARE(app->getProgressPercentage("c", 100), 0.0);  // stored length 0
        QCOMPARE(app->getProgressPercentage("d", 60), 0.25);  // given length
        // No length is known from either source, so the answer is 0 and not a division by zero.
        QCOMPARE(app->getProgressPercentage("d", 0), 0.0);
        QCOMPARE(app->getProgressPercentage("none", 60), 0.0);
    }

    // Each favourite is stored as a string of JSON inside the array. Three of the five entries
    // fail for different reasons: text that is not JSON, JSON that is an array and not an object,
    // and a number where a string belongs.
    void brokenFavouritesAreSkippedOthersLoad() {
        LogCapture log;
        auto app =
            loaded(store({{"favorites_v3",
                           list({JS("{'guid':'a','extra':1}"), "not json", "[1,2]", 5, JS("{'guid':'b'}")})},
                          {"watched", list({"w"})},
                          {"video_progress", list({"v:1"})},
                          {"legal_accept_v1", true},
                          {"app_language", "E"}}));
        QCOMPARE(app->legacyFavorites().size(), 2);
        // The whole object is kept, including members such as extra.
        QCOMPARE(app->legacyFavorites().at(0).toObject(), QJsonObject({{"guid", "a"}, {"extra", 1}}));
        QCOMPARE(app->legacyFavorites().at(1).toObject().value("guid").toString(), QString("b"));
        QCOMPARE(log.lines()
                     .filter(QRegularExpression("^Skipping stored favourite that does not decode: "))
                     .size(),
                 3);
        QVERIFY(app->isWatched("w"));
        QCOMPARE(app->getVideoProgress("v"), 1);
        QVERIFY(app->legalAccepted());
        QCOMPARE(app->languageCode(), QString("E"));
        // Nothing stored was rewritten by loading.
        QCOMPARE(PreferencesStore(m_prefs->filePath()).value("favorites_v3").toArray().size(), 5);
    }

    // A number under the language key counts as no language: it is logged, and detection from
    // fr_FR gives F.
    void languageOfAnotherKindIsDetectedAgain() {
        AppData::setSystemLocaleForTest(QStringLiteral("fr_FR"));
        LogCapture log;
        auto app = loaded(store({{"app_language", 7}}));
        QCOMPARE(app->languageCode(), QString("F"));
        QVERIFY(log.containsPrefix("Skipping stored language that does not decode: "));
    }

    void operationsStoreAndNotify() {
        auto app = loaded(store({{"app_language", "S"}}));
        // Created after loaded() has returned, so the notification from loading is not counted.
        // The two operations below account for the two signals.
        QSignalSpy spy(app.get(), &AppData::changed);
        QCoro::waitFor(app->setLanguageAsync("E"));
        QCOMPARE(app->languageCode(), QString("E"));
        QCOMPARE(JwApiService::language(), QString("E"));
        QCoro::waitFor(app->acceptLegalAsync());
        QVERIFY(app->legalAccepted());
        QCOMPARE(spy.count(), 2);
        // A second store reads the file itself, which shows that both values were on disk once the
        // awaited calls had finished.
        PreferencesStore reread(m_prefs->filePath());
        QCOMPARE(reread.getString("app_language"), QString("E"));
        QCOMPARE(reread.getBool("legal_accept_v1"), true);
    }

    // The volume is stored as text, unlike the two booleans. An unusable value falls back to its
    // own default without touching the others.
    void playbackChoicesReadBack_data() {
        QTest::addColumn<QJsonObject>("stored");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<double>("volume");
        QTest::addColumn<bool>("muted");
        QTest::addColumn<bool>("subtitles");
        QTest::newRow("first start") << QJsonObject{} << "auto" << 1.0 << false << false;
        QTest::newRow("stored") << QJsonObject{{"video_quality", "360p"},
                                               {"player_volume", "0.25"},
                                               {"player_muted", true},
                                               {"subtitles_enabled", true}}
                                << "360p" << 0.25 << true << true;
        QTest::newRow("damaged values") << QJsonObject{{"video_quality", "4k"},
                                                       {"player_volume", "loud"},
                                                       {"player_muted", "yes"},
                                                       {"subtitles_enabled", 3}}
                                        << "auto" << 1.0 << false << false;
        // A stored 7 is replaced by the default 1.0. This differs from setVolume(), which pulls an
        // out-of-range value to the nearest limit, as playbackChoicesAreKept shows with -2.
        QTest::newRow("volume out of range")
            << QJsonObject{{"player_volume", "7"}} << "auto" << 1.0 << false << false;
        QTest::newRow("volume not a number")
            << QJsonObject{{"player_volume", "nan"}} << "auto" << 1.0 << false << false;
    }
    void playbackChoicesReadBack() {
        QFETCH(QJsonObject, stored);
        QFETCH(QString, quality);
        QFETCH(double, volume);
        QFETCH(bool, muted);
        QFETCH(bool, subtitles);
        AppData app(store(stored)); // known before the deferred load
        QCOMPARE(app.videoQuality(), quality);
        QCOMPARE(app.volume(), volume);
        QCOMPARE(app.muted(), muted);
        QCOMPARE(app.subtitlesEnabled(), subtitles);
    }

    void playbackChoicesAreKept() {
        {
            AppData app(store());
            QSignalSpy quality(&app, &AppData::videoQualityChanged);
            app.setVideoQuality("480p");
            app.setVideoQuality("1080i"); // not a choice: refused
            QCOMPARE(app.videoQuality(), QString("480p"));
            // The refused 1080i leaves the value alone and sends no signal.
            QCOMPARE(quality.count(), 1);
            app.setVolume(0.3);
            // -2 becomes 0.0, and as the last value set it is the one the second AppData must
            // read, not 0.3.
            app.setVolume(-2); // clamped
            app.setMuted(true);
            app.setSubtitlesEnabled(true);
            QCOMPARE(app.volume(), 0.0);
        } // the volume's delayed write happens on the way out
        // The first AppData must be gone by now: its delayed volume write needs the store that
        // this call to store() replaces.
        AppData again(store());
        QCOMPARE(again.videoQuality(), QString("480p"));
        QCOMPARE(again.volume(), 0.0);
        QVERIFY(again.muted());
        QVERIFY(again.subtitlesEnabled());
    }

    void downloadChoicesReadBack_data() {
        QTest::addColumn<QJsonObject>("stored");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<bool>("metered");
        QTest::newRow("defaults") << QJsonObject{} << qint64(0) << false;
        QTest::newRow("stored") << QJsonObject{{"download_bandwidth", 2000000}, {"download_on_metered", true}}
                                << qint64(2'000'000) << true;
        // 1234 has the right type but is not one of the offered choices, so it reads as 0.
        QTest::newRow("out of range")
            << QJsonObject{{"download_bandwidth", 1234}, {"download_on_metered", "yes"}} << qint64(0)
            << false;
        // No conversion takes place: the text "500000" is refused although the number is a valid
        // choice, and 1 does not count as true.
        QTest::newRow("wrong types") << QJsonObject{{"download_bandwidth", "500000"},
                                                    {"download_on_metered", 1}}
                                     << qint64(0) << false;
        QTest::newRow("negative") << QJsonObject{{"download_bandwidth", -1}} << qint64(0) << false;
    }
    void downloadChoicesReadBack() {
        QFETCH(QJsonObject, stored);
        QFETCH(qint64, limit);
        QFETCH(bool, metered);
        AppData app(store(stored));
        QCOMPARE(app.downloadBandwidth(), limit);
        QCOMPARE(app.downloadOnMetered(), metered);
    }

    void downloadChoicesAreKept() {
        {
            AppData app(store());
            QSignalSpy limit(&app, &AppData::downloadBandwidthChanged);
            app.setDownloadBandwidth(500'000);
            app.setDownloadBandwidth(123); // not a choice: refused
            app.setDownloadOnMetered(true);
            // Setting 500000 signals once. The refused 123 adds nothing.
            QCOMPARE(limit.count(), 1);
            QCOMPARE(app.downloadBandwidthChoices().size(), 6);
        }
        AppData again(store());
        QCOMPARE(again.downloadBandwidth(), qint64(500'000));
        QVERIFY(again.downloadOnMetered());
        // The store holds a plain number and a boolean.
        QCOMPARE(m_prefs->value("download_bandwidth"), QJsonValue(500000));
        QCOMPARE(m_prefs->value("download_on_metered"), QJsonValue(true));
    }

    // The seed mixes history with favourites and playlists, so that clearing too much would show.
    void clearHistoryEmptiesOnlyHistory() {
        auto app = loaded(store({{"watched", list({"a", "b"})},
                                 {"video_progress", list({"a:10:100", "junk"})},
                                 {"favorites_v3", list({JS("{'guid':'f'}")})},
                                 {"playlists_v2", list({"keep"})}}));
        QVERIFY(app->isWatched("a"));
        QSignalSpy spy(app.get(), &AppData::changed);
        QCoro::waitFor(app->clearHistoryAsync());
        // Clearing both lists sends one notification, not one for each.
        QCOMPARE(spy.count(), 1);
        QVERIFY(!app->isWatched("a"));
        QCOMPARE(app->getVideoProgress("a"), 0);
        // With 0 given as length, only a leftover stored position and length could make this other
        // than 0.
        QCOMPARE(app->getProgressPercentage("a", 0), 0.0);
        PreferencesStore reread(m_prefs->filePath());
        // The keys stay in the file with empty arrays and are not removed. The undecodable junk
        // entry goes too.
        QCOMPARE(reread.value("watched"), QJsonValue(QJsonArray{}));
        QCOMPARE(reread.value("video_progress"), QJsonValue(QJsonArray{}));
        QCOMPARE(reread.value("playlists_v2"), QJsonValue(list({"keep"})));
        QCOMPARE(reread.value("favorites_v3").toArray().size(), 1);
        QCOMPARE(app->legacyFavorites().size(), 1);
    }

    // The old v1 entry is taken out and the new one appended at the end. Entries that cannot be
    // decoded, such as junk, 7 and v3:x:9, stay in the file in their old order.
    void recordingReplacesOnlyThatItemsEntry() {
        auto app = loaded(store({{"video_progress", list({"v1:10:1800", "v2:5", "junk", 7, "v3:x:9"})}}));
        QSignalSpy spy(app.get(), &AppData::changed);
        app->recordVideoProgress("v1", 30, 1800);
        // A length of 0 is left out of the text, so the entry is stored as v4:12 and not v4:12:0.
        app->recordVideoProgress("v4", 12, 0);
        // Written out it would be a:b:1:2, which reads back as item a with b for its position.
        app->recordVideoProgress("a:b", 1, 2); // could not be read back: not recorded
        QCOMPARE(spy.count(), 2);
        QCOMPARE(app->getVideoProgress("v1"), 30);
        QCOMPARE(PreferencesStore(m_prefs->filePath()).value("video_progress").toArray(),
                 list({"v2:5", "junk", 7, "v3:x:9", "v1:30:1800", "v4:12"}));

        app->markWatched("v1");
        app->markWatched("v1");
        app->markWatched("");
        // Three calls add one signal to the earlier two: the repeated v1 and the empty id change
        // nothing and stay silent.
        QCOMPARE(spy.count(), 3);
        QCOMPARE(PreferencesStore(m_prefs->filePath()).value("watched").toArray(), list({"v1"}));

        // A later run reads back what was recorded.
        auto again = loaded(store());
        QCOMPARE(again->getVideoProgress("v1"), 30);
        // The given length is 0, so this ratio can only come from the stored 1800.
        QCOMPARE(again->getProgressPercentage("v1", 0), 30.0 / 1800.0);
        QCOMPARE(again->getVideoProgress("v4"), 12);
        QVERIFY(again->isWatched("v1"));
    }

    void languagesFromTheServiceAreSorted() {
        LoopbackHttp server;
        // Must be set before loading, because the list is fetched from the origin named here.
        qputenv("BRELTA_CATALOG_ORIGIN", server.origin().toUtf8());
        server.setJson(kLanguagesPath, languagesBody(QString::fromUtf8(J("'locale':'es',"))));
        QCOMPARE(AppData::getLanguageName("E"), QString("E")); // before the list is loaded
        LogCapture log;
        QCoro::waitFor(AppData::loadLanguagesFromApiAsync());
        // The response has E before ASL, so ASL in first place shows that the list was sorted.
        QCOMPARE(codes(AppData::allLanguages()), QStringList({"ASL", "E", "S", "Z"}));
        // The comparison covers the whole object, so the script member of the response must have
        // been dropped.
        QCOMPARE(AppData::allLanguages().at(1), QJsonObject({{"code", "E"},
                                                             {"name", "English"},
                                                             {"vernacular", "English"},
                                                             {"locale", "en"},
                                                             {"isSignLanguage", false}}));
        // Other spellings are kept, for the search; at most a few, and only texts.
        QCOMPARE(AppData::allLanguages().at(2).value("altSpellings").toArray(), QJsonArray({"x"}));
        QCOMPARE(log.count("Cargados 4 idiomas desde la API"), 1);
        QCOMPARE(server.requests().first().headerValues("User-Agent").size(), 1);
        // The display name is the vernacular, not the English name Spanish. A code that is not in
        // the list comes back unchanged.
        QCOMPARE(AppData::getLanguageName("S"), QString("español"));
        QCOMPARE(AppData::getLanguageName("QQ"), QString("QQ"));
        // Loaded once per process.
        QCoro::waitFor(AppData::loadLanguagesFromApiAsync());
        // The second call finds the list loaded and sends no request.
        QCOMPARE(server.count(kLanguagesPath), 1);
    }

    void languagesFallBackToTheBuiltInList_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("serverDown");
        // Only the Spanish record lacks a locale, yet the whole response is rejected. The three
        // good records are not kept.
        QTest::newRow("records without locale") << languagesBody(QString()) << false;
        QTest::newRow("not JSON") << QByteArray("<html>") << false;
        QTest::newRow("languages not a list") << J("{'languages':{}}") << false;
        QTest::newRow("sign flag not a bool")
            << QByteArray(J("{'languages':[{'code':'E','name':'E','vernacular':'E','locale':'en','"
                            "isSignLanguage':'no'}]}"))
            << false;
        QTest::newRow("server down") << QByteArray() << true;
    }
    void languagesFallBackToTheBuiltInList() {
        QFETCH(QByteArray, body);
        QFETCH(bool, serverDown);
        // Held by pointer so that the server can be destroyed while the variable still names its
        // origin, which makes the request fail to connect.
        auto server = std::make_unique<LoopbackHttp>();
        qputenv("BRELTA_CATALOG_ORIGIN", server->origin().toUtf8());
        server->setJson(kLanguagesPath, body);
        if (serverDown)
            server.reset();
        LogCapture log;
        QCoro::waitFor(AppData::loadLanguagesFromApiAsync());
        // The built-in list keeps its own order, with S first, and is not sorted like a downloaded
        // one.
        QCOMPARE(codes(AppData::allLanguages()),
                 QStringList({"S", "E", "T", "F", "I", "X", "KO", "J", "CHS"}));
        QCOMPARE(AppData::allLanguages(), AppData::builtInLanguages());
        // The fallback counts as loaded, unlike the 503 case in
        // languagesStatusOtherThan200ChangesNothing.
        QVERIFY(AppData::languagesLoaded());
        QCOMPARE(log.lines().filter(QRegularExpression("^Error cargando idiomas: .+")).size(), 1);
        QCOMPARE(AppData::getLanguageName("CHS"), QString::fromUtf8("中文简体（普通话）"));
    }

    // An error status neither fills in the built-in list nor logs anything.
    void languagesStatusOtherThan200ChangesNothing() {
        LoopbackHttp server;
        qputenv("BRELTA_CATALOG_ORIGIN", server.origin().toUtf8());
        server.setJson(kLanguagesPath, "{}", 503);
        LogCapture log;
        QCoro::waitFor(AppData::loadLanguagesFromApiAsync());
        QVERIFY(AppData::allLanguages().isEmpty());
        QVERIFY(!AppData::languagesLoaded());
        QVERIFY(log.lines().filter(QRegularExpression("idiomas")).isEmpty());
        // As nothing was marked loaded, this call asks the server again, hence two requests.
        QCoro::waitFor(AppData::loadLanguagesFromApiAsync());
        QCOMPARE(server.count(kLanguagesPath), 2);
    }
};

// Provides a QCoreApplication without a GUI, whose event loop the deferred load and the network
// replies need.
QTEST_GUILESS_MAIN(TestAppData)
#include "tst_appdata.moc"
