#include "ui/AppTranslations.h"
#include "ui/InterfaceLanguage.h"

#include <QSet>
#include <QTest>
#include <QTranslator>

// The table holds the Spanish texts; the catalogues of i18n/ hold their translations.
class TestAppTranslations : public QObject {
    Q_OBJECT
private slots:
    void tableHoldsEveryKeyOnceInOrder() {
        const auto& entries = AppTranslations::entries();
        QCOMPARE(entries.size(), 50);
        QCOMPARE(QString::fromUtf8(entries.first().key), QStringLiteral("settings"));
        QCOMPARE(QString::fromUtf8(entries.last().key), QStringLiteral("the_new"));
        QSet<QString> keys;
        for (const auto& e : entries) {
            keys.insert(QString::fromUtf8(e.key));
            QVERIFY(QByteArray(e.spanish).size() > 0);
        }
        QCOMPARE(keys.size(), 50);
    }

    // Every entry has its translation in every catalogue.
    void everyEntryIsTranslated_data() {
        QTest::addColumn<QString>("language");
        for (const char* code : {"E", "T", "F", "I", "X"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }
    void everyEntryIsTranslated() {
        QFETCH(QString, language);
        const QTranslator* catalogue = InterfaceLanguage::catalogueOf(language);
        QVERIFY(catalogue);
        for (const auto& e : AppTranslations::entries())
            QVERIFY2(!catalogue->translate("AppTranslations", e.spanish).isEmpty(), e.key);
    }

    void lookup_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("settings S") << "settings"
                                    << "S" << QStringLiteral("Configuración");
        QTest::newRow("settings E") << "settings"
                                    << "E"
                                    << "Settings";
        QTest::newRow("home T") << "home"
                                << "T" << QStringLiteral("Início");
        QTest::newRow("settings F") << "settings"
                                    << "F" << QStringLiteral("Paramètres");
        QTest::newRow("collection I") << "collection"
                                      << "I"
                                      << "Raccolta";
        QTest::newRow("downloads X") << "downloads"
                                     << "X"
                                     << "Downloads";
        QTest::newRow("home KO gets English") << "home"
                                              << "KO"
                                              << "Home";
        QTest::newRow("home empty code") << "home"
                                         << ""
                                         << "Home";
        QTest::newRow("lower-case s is not Spanish") << "home"
                                                     << "s"
                                                     << "Home";
        QTest::newRow("home S") << "home"
                                << "S"
                                << "Inicio";
        QTest::newRow("now_playing S") << "now_playing"
                                       << "S"
                                       << "Reproduciendo ahora";
        QTest::newRow("video E") << "video"
                                 << "E"
                                 << "Video";
        QTest::newRow("the_new E") << "the_new"
                                   << "E"
                                   << "What's New";
        QTest::newRow("privacy_data E") << "privacy_data"
                                        << "E"
                                        << "Privacy & Data";
        QTest::newRow("language S") << "language"
                                    << "S"
                                    << "Idioma / Language";
        QTest::newRow("collection S") << "collection"
                                      << "S" << QStringLiteral("Colección");
        QTest::newRow("unknown key S") << "no_such_key"
                                       << "S"
                                       << "no_such_key";
        QTest::newRow("unknown key E") << "no_such_key"
                                       << "E"
                                       << "no_such_key";
        QTest::newRow("empty key") << ""
                                   << "S"
                                   << "";
        QTest::newRow("key with another case") << "Settings"
                                               << "S"
                                               << "Settings";
    }
    void lookup() {
        QFETCH(QString, key);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        QCOMPARE(AppTranslations::get(key, language), expected);
        AppTranslations instance;
        QCOMPARE(instance.tr(key, language), expected);
    }

    // Without a language the installed catalogue decides: none gives the Spanish texts.
    // A language's name in the interface language, from ICU; a tag that is not one gives "".
    void languageName_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("German in Spanish") << "de"
                                           << "S" << QString::fromUtf8("Alemán");
        QTest::newRow("German in French") << "de"
                                          << "F"
                                          << "Allemand";
        QTest::newRow("German in Italian") << "de"
                                           << "I"
                                           << "Tedesco";
        QTest::newRow("French in German") << "fr"
                                          << "X" << QString::fromUtf8("Französisch");
        QTest::newRow("Spanish in Portuguese") << "es"
                                               << "T"
                                               << "Espanhol";
        QTest::newRow("Korean in English") << "ko"
                                           << "E"
                                           << "Korean";
        QTest::newRow("another content language: English") << "de"
                                                           << "KO"
                                                           << "German";
        QTest::newRow("with its region") << "pt-BR"
                                         << "S" << QString::fromUtf8("Portugués (Brasil)");
        QTest::newRow("with its script") << "zh-Hans"
                                         << "E"
                                         << "Chinese (Simplified)";
        QTest::newRow("underscore") << "pt_BR"
                                    << "E"
                                    << "Portuguese (Brazil)";
        QTest::newRow("unknown to ICU") << "qqq"
                                        << "S"
                                        << "";
        QTest::newRow("empty") << ""
                               << "S"
                               << "";
        QTest::newRow("a path") << "../../etc"
                                << "S"
                                << "";
        QTest::newRow("markup") << "<b>de</b>"
                                << "S"
                                << "";
        QTest::newRow("too long") << QString(200, u'a') << "S"
                                  << "";
        QTest::newRow("spaces") << "de DE"
                                << "S"
                                << "";
    }
    void languageName() {
        QFETCH(QString, locale);
        QFETCH(QString, code);
        QFETCH(QString, name);
        QCOMPARE(AppTranslations::languageName(locale, code), name);
    }

    void textFollowsTheInstalledCatalogue() {
        QCOMPARE(AppTranslations::text(QStringLiteral("settings")), QStringLiteral("Configuración"));
        QTranslator english;
        QVERIFY(english.load(InterfaceLanguage::cataloguePath(QStringLiteral("en"))));
        QCoreApplication::installTranslator(&english);
        QCOMPARE(AppTranslations::text(QStringLiteral("settings")), QStringLiteral("Settings"));
        QCOMPARE(AppTranslations().tr(QStringLiteral("now_playing")), QStringLiteral("Now playing"));
        QCOMPARE(AppTranslations::text(QStringLiteral("no_such_key")), QStringLiteral("no_such_key"));
        QCoreApplication::removeTranslator(&english);
        QCOMPARE(AppTranslations::text(QStringLiteral("settings")), QStringLiteral("Configuración"));
    }

    void clearHistoryConfirmationHasTwoLineBreaks() {
        const QString s = AppTranslations::get(QStringLiteral("confirm_clear_history"), QStringLiteral("S"));
        QVERIFY(s.startsWith(QStringLiteral("¿Estás seguro")));
        QVERIFY(s.contains(QStringLiteral("progreso?\n\nNota: Esto no borrará tus playlists creadas.")));
        QCOMPARE(s.count(QLatin1Char('\n')), 2);
        const QString e = AppTranslations::get(QStringLiteral("confirm_clear_history"), QStringLiteral("E"));
        QVERIFY(
            e.contains(QStringLiteral("progress?\n\nNote: This will not delete your created playlists.")));
    }

    void disclaimerTextsAreWhole() {
        QCOMPARE(AppTranslations::get(QStringLiteral("unofficial_disclaimer"), QStringLiteral("E")),
                 QStringLiteral(
                     "This app is not affiliated with or endorsed by Watchtower Bible and Tract Society of "
                     "Pennsylvania. All media content belongs to its respective owners."));
        QCOMPARE(AppTranslations::get(QStringLiteral("unofficial_disclaimer"), QStringLiteral("S")),
                 QStringLiteral(
                     "Esta aplicación no está afiliada ni respaldada por Watchtower Bible and Tract Society "
                     "of Pennsylvania. Todo el contenido multimedia pertenece a sus respectivos "
                     "propietarios."));
    }
};

QTEST_GUILESS_MAIN(TestAppTranslations)
#include "tst_apptranslations.moc"
