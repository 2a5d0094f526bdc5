// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AppTranslations.h"
#include "ui/InterfaceLanguage.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

// The interface texts are qsTr() texts of the files that show them; textIn() reads one of them in
// the language of a content language code, whatever catalogue is installed.
class TestAppTranslations : public QObject {
    Q_OBJECT
private slots:
    // The labels that follow the user's language, with their Spanish and English texts, in the
    // context of a file that shows them.
    void interfaceTexts_data() {
        // The columns come before the rows, and each row streams its values in this order; a plain
        // literal is stored as a QString too, so it fits. The Spanish column is more than an
        // expected result: it is the source text, and so the key under which the catalogues hold
        // the translation. A text reworded in its file has to be reworded here letter for letter,
        // or the lookup misses.
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("spanish");
        QTest::addColumn<QString>("english");
        QTest::newRow("settings") << "SettingsScreen" << QStringLiteral("Configuración")
                                  << QStringLiteral("Settings");
        QTest::newRow("language") << "SettingsScreen" << QStringLiteral("Idioma / Language")
                                  << QStringLiteral("Language");
        QTest::newRow("content_language") << "SettingsScreen" << QStringLiteral("Idioma de contenido")
                                          << QStringLiteral("Content language");
        QTest::newRow("privacy_data")
            << "SettingsScreen" << QStringLiteral("Privacidad y Datos") << QStringLiteral("Privacy & Data");
        QTest::newRow("clear_history")
            << "SettingsScreen" << QStringLiteral("Borrar historial") << QStringLiteral("Clear history");
        QTest::newRow("clear_history_desc")
            << "SettingsScreen" << QStringLiteral("Elimina todo el historial de reproducción y progreso")
            << QStringLiteral("Delete all playback history and progress");
        QTest::newRow("storage") << "SettingsScreen" << QStringLiteral("Almacenamiento")
                                 << QStringLiteral("Storage");
        QTest::newRow("audio_folder")
            << "SettingsScreen" << QStringLiteral("Carpeta de audios") << QStringLiteral("Audio folder");
        QTest::newRow("video_folder")
            << "SettingsScreen" << QStringLiteral("Carpeta de videos") << QStringLiteral("Video folder");
        QTest::newRow("default_location") << "SettingsScreen" << QStringLiteral("Ubicación predeterminada")
                                          << QStringLiteral("Default location");
        QTest::newRow("usage_mode") << "SettingsScreen" << QStringLiteral("Modo de Uso")
                                    << QStringLiteral("Usage Mode");
        QTest::newRow("offline_mode")
            << "SettingsScreen" << QStringLiteral("Modo Offline") << QStringLiteral("Offline Mode");
        QTest::newRow("offline_mode_desc")
            << "SettingsScreen" << QStringLiteral("Solo muestra contenido descargado")
            << QStringLiteral("Only shows downloaded content");
        QTest::newRow("playback") << "SettingsScreen" << QStringLiteral("Reproducción")
                                  << QStringLiteral("Playback");
        QTest::newRow("video_quality")
            << "SettingsScreen" << QStringLiteral("Calidad de video") << QStringLiteral("Video quality");
        QTest::newRow("quality_auto")
            << "SettingsScreen" << QStringLiteral("Automática") << QStringLiteral("Automatic");
        QTest::newRow("keyboard_shortcuts") << "SettingsScreen" << QStringLiteral("Atajos de teclado")
                                            << QStringLiteral("Keyboard shortcuts");
        QTest::newRow("keyboard_shortcuts_desc")
            << "SettingsScreen" << QStringLiteral("Teclas del reproductor (pulsa ?)")
            << QStringLiteral("Player keys (press ?)");
        QTest::newRow("about") << "SettingsScreen" << QStringLiteral("Acerca de") << QStringLiteral("About");
        QTest::newRow("version") << "SettingsScreen" << QStringLiteral("Versión")
                                 << QStringLiteral("Version");
        QTest::newRow("website") << "SettingsScreen" << QStringLiteral("Sitio Web")
                                 << QStringLiteral("Website");
        QTest::newRow("terms_conditions") << "SettingsScreen" << QStringLiteral("Términos y Condiciones")
                                          << QStringLiteral("Terms & Conditions");
        QTest::newRow("updates_news") << "SettingsScreen" << QStringLiteral("Actualizaciones y Novedades")
                                      << QStringLiteral("Updates & News");
        QTest::newRow("whatsapp_channel")
            << "SettingsScreen" << QStringLiteral("Canal de WhatsApp") << QStringLiteral("WhatsApp Channel");
        QTest::newRow("unofficial_app") << "SettingsScreen" << QStringLiteral("Aplicación No Oficial")
                                        << QStringLiteral("Unofficial App");
        // The adjacent literals are joined before the lookup, so the joined text is what has to
        // match the key. disclaimerTextsAreWhole() breaks the same text at other places and still
        // asks for the same entry; a space lost at a break would make it another key.
        QTest::newRow("unofficial_disclaimer")
            << "SettingsScreen"
            << QStringLiteral("Esta aplicación no está afiliada ni respaldada por Watchtower Bible "
                              "and Tract Society of Pennsylvania. Todo el contenido multimedia "
                              "pertenece a sus respectivos propietarios.")
            << QStringLiteral("This app is not affiliated with or endorsed by Watchtower Bible and Tract "
                              "Society of Pennsylvania. All media content belongs to its respective owners.");
        // The context changes here. It is half of the key, so a text moved to another file needs
        // its row changed even when its words stay the same.
        QTest::newRow("select_language")
            << "SettingsLogic" << QStringLiteral("Seleccionar idioma") << QStringLiteral("Select language");
        QTest::newRow("cancel") << "SettingsScreen" << QStringLiteral("Cancelar") << QStringLiteral("Cancel");
        QTest::newRow("delete") << "SettingsScreen" << QStringLiteral("Borrar") << QStringLiteral("Delete");
        QTest::newRow("confirm_clear_history")
            << "SettingsScreen"
            << QStringLiteral("¿Estás seguro de que quieres borrar todo el historial de reproducción "
                              "y progreso?\n\nNota: Esto no borrará tus playlists creadas.")
            << QStringLiteral("Are you sure you want to clear all playback history and progress?\n\nNote: "
                              "This will not delete your created playlists.");
        QTest::newRow("history_cleared")
            << "SettingsScreen" << QStringLiteral("Historial borrado exitosamente")
            << QStringLiteral("History cleared successfully");
        QTest::newRow("offline_activated") << "SettingsLogic" << QStringLiteral("Modo offline activado")
                                           << QStringLiteral("Offline mode activated");
        QTest::newRow("online_activated") << "SettingsLogic" << QStringLiteral("Modo online activado")
                                          << QStringLiteral("Online mode activated");
        QTest::newRow("folder_updated")
            << "SettingsScreen" << QStringLiteral("Carpeta actualizada") << QStringLiteral("Folder updated");
        QTest::newRow("later") << "SettingsScreen" << QStringLiteral("Más tarde") << QStringLiteral("Later");
        QTest::newRow("restart") << "SettingsScreen" << QStringLiteral("Reiniciar")
                                 << QStringLiteral("Restart");
        QTest::newRow("ai_assistant") << "SettingsScreen" << QStringLiteral("Inteligencia Artificial")
                                      << QStringLiteral("Artificial Intelligence");
        QTest::newRow("home") << "MainScreen" << QStringLiteral("Inicio") << QStringLiteral("Home");
        // Source and translation are the same word in this row and the next, so comparing textIn()
        // with the expected text cannot tell a translated entry from a missing one, for which the
        // source text comes back. The check for an empty result in interfaceTexts() can.
        QTest::newRow("audio") << "MainScreen" << QStringLiteral("Audio") << QStringLiteral("Audio");
        QTest::newRow("video") << "MainScreen" << QStringLiteral("Video") << QStringLiteral("Video");
        QTest::newRow("collection") << "MainScreen" << QStringLiteral("Colección")
                                    << QStringLiteral("Collection");
        QTest::newRow("now_playing") << "MiniPlayerWidget" << QStringLiteral("Reproduciendo ahora")
                                     << QStringLiteral("Now playing");
        QTest::newRow("play") << "HomeHero" << QStringLiteral("Reproducir") << QStringLiteral("Play");
        QTest::newRow("shuffle") << "IconMeaning" << QStringLiteral("Aleatorio") << QStringLiteral("Shuffle");
        QTest::newRow("my_playlists")
            << "HomeTab" << QStringLiteral("Mis Playlists") << QStringLiteral("My Playlists");
        QTest::newRow("favorites") << "CollectionLogic" << QStringLiteral("Favoritos")
                                   << QStringLiteral("Favorites");
        QTest::newRow("downloads") << "HomeTab" << QStringLiteral("Descargas") << QStringLiteral("Downloads");
        QTest::newRow("the_new") << "HomeTab" << QStringLiteral("Lo nuevo") << QStringLiteral("What's New");
    }
    // Runs once for each row of interfaceTexts_data(), which Qt Test finds by this name with
    // "_data" added. A failed check ends the run of its own row; the rows after it still run.
    void interfaceTexts() {
        QFETCH(QString, context);
        QFETCH(QString, spanish);
        QFETCH(QString, english);
        // For S the source text is the right answer, so a missing entry would pass this line too.
        // The E line and the loop below are the checks that need a catalogue entry.
        QCOMPARE(AppTranslations::textIn(context, spanish, QStringLiteral("S")), spanish);
        QCOMPARE(AppTranslations::textIn(context, spanish, QStringLiteral("E")), english);
        // Every catalogue holds it, and holds it once: no second table of the same texts.
        for (const char* code : {"E", "T", "F", "I", "X"}) {
            const QTranslator* catalogue = InterfaceLanguage::catalogueOf(QString::fromLatin1(code));
            QVERIFY(catalogue);
            // QTranslator::translate() gives an empty string for a text it does not hold, where
            // textIn() gives back the source text and would hide the gap. The code is passed as
            // the message, so a failure says which catalogue lacks the text.
            QVERIFY2(
                !catalogue->translate(context.toUtf8().constData(), spanish.toUtf8().constData()).isEmpty(),
                code);
            // Under the context "AppTranslations" the same text has to be absent: an entry there
            // would be a second copy that could drift from the one used by the file.
            QVERIFY2(catalogue->translate("AppTranslations", spanish.toUtf8().constData()).isEmpty(), code);
        }
    }

    // The rows cover two kinds of fallback. A code that textIn() has no language for gets the
    // English text: "Inicio" for KO gives "Home". A text or context that is not in the catalogue
    // gives back the text as it was passed: "no_such_text" for E stays "no_such_text".
    void lookup_data() {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("settings S") << "SettingsScreen" << QStringLiteral("Configuración") << "S"
                                    << QStringLiteral("Configuración");
        QTest::newRow("settings E") << "SettingsScreen" << QStringLiteral("Configuración") << "E"
                                    << "Settings";
        // Portuguese differs from the Spanish source only in the accent, "Início" against
        // "Inicio", so this row fails if the source text comes back untranslated.
        QTest::newRow("home T") << "MainScreen"
                                << "Inicio"
                                << "T" << QStringLiteral("Início");
        QTest::newRow("settings F") << "SettingsScreen" << QStringLiteral("Configuración") << "F"
                                    << QStringLiteral("Paramètres");
        QTest::newRow("collection I") << "MainScreen" << QStringLiteral("Colección") << "I"
                                      << "Raccolta";
        // German and English share this word, so the row does not show which of the two answered
        // for X. installedCatalogueAndTextIn() does: there X has to give "Start", where English
        // has "Home".
        QTest::newRow("downloads X") << "HomeTab"
                                     << "Descargas"
                                     << "X"
                                     << "Downloads";
        QTest::newRow("home KO gets English") << "MainScreen"
                                              << "Inicio"
                                              << "KO"
                                              << "Home";
        QTest::newRow("home empty code") << "MainScreen"
                                         << "Inicio"
                                         << ""
                                         << "Home";
        // Codes are compared with their case: "s" is treated like KO and gets the English "Home",
        // not the "Inicio" that "S" gives.
        QTest::newRow("lower-case s is not Spanish") << "MainScreen"
                                                     << "Inicio"
                                                     << "s"
                                                     << "Home";
        QTest::newRow("home S") << "MainScreen"
                                << "Inicio"
                                << "S"
                                << "Inicio";
        QTest::newRow("play E") << "HomeHero"
                                << "Reproducir"
                                << "E"
                                << "Play";
        QTest::newRow("play I") << "HomeHero"
                                << "Reproducir"
                                << "I"
                                << "Riproduci";
        QTest::newRow("now_playing S") << "MiniPlayerWidget"
                                       << "Reproduciendo ahora"
                                       << "S"
                                       << "Reproduciendo ahora";
        QTest::newRow("video E") << "MainScreen"
                                 << "Video"
                                 << "E"
                                 << "Video";
        QTest::newRow("the_new E") << "HomeTab"
                                   << "Lo nuevo"
                                   << "E"
                                   << "What's New";
        QTest::newRow("privacy_data E") << "SettingsScreen"
                                        << "Privacidad y Datos"
                                        << "E"
                                        << "Privacy & Data";
        QTest::newRow("language S") << "SettingsScreen"
                                    << "Idioma / Language"
                                    << "S"
                                    << "Idioma / Language";
        QTest::newRow("collection S")
            << "MainScreen" << QStringLiteral("Colección") << "S" << QStringLiteral("Colección");
        QTest::newRow("unknown text S") << "SettingsScreen"
                                        << "no_such_text"
                                        << "S"
                                        << "no_such_text";
        QTest::newRow("unknown text E") << "SettingsScreen"
                                        << "no_such_text"
                                        << "E"
                                        << "no_such_text";
        QTest::newRow("empty text") << "SettingsScreen"
                                    << ""
                                    << "S"
                                    << "";
        QTest::newRow("empty text E") << "SettingsScreen"
                                      << ""
                                      << "E"
                                      << "";
        // The key is matched with its case as well: "configuración" is not found, so it comes back
        // in lower case and does not become "Settings".
        QTest::newRow("text with another case")
            << "SettingsScreen" << QStringLiteral("configuración") << "E" << QStringLiteral("configuración");
        // The text exists, but in the context SettingsScreen. Asked for in MainScreen it is not
        // found and comes back in Spanish: the other contexts are not searched.
        QTest::newRow("text of another file")
            << "MainScreen" << QStringLiteral("Configuración") << "E" << QStringLiteral("Configuración");
        QTest::newRow("unknown file") << "NoSuchScreen"
                                      << "Inicio"
                                      << "E"
                                      << "Inicio";
    }
    void lookup() {
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        QCOMPARE(AppTranslations::textIn(context, source, language), expected);
    }

    // A language's name in the interface language, from ICU; a tag that is not one gives "".
    void languageName_data() {
        // The first column is the language to be named, as a tag; the second is the content
        // language code that says in which language to write the name. So "de" with F asks for the
        // French word for German, "Allemand".
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        // The names are expected with a capital first letter, as for an entry in a list, though
        // Spanish, French, Italian and Portuguese write language names in lower case within a
        // sentence: "Alemán" and not "alemán".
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
        // The same fallback as in textIn(): for KO the name is written in English, not in Korean
        // and not in Spanish.
        QTest::newRow("another content language: English") << "de"
                                                           << "KO"
                                                           << "German";
        // A region in the tag is kept and translated along with the language: "BR" becomes
        // "Brasil" for S and "Brazil" for E. Without it, "pt-BR" and "pt-PT" would look alike in a
        // list.
        QTest::newRow("with its region") << "pt-BR"
                                         << "S" << QString::fromUtf8("Portugués (Brasil)");
        // The second part of a tag can also be a script, which has four letters, where a region
        // has two letters or three digits. It is shown in brackets in the same way.
        QTest::newRow("with its script") << "zh-Hans"
                                         << "E"
                                         << "Chinese (Simplified)";
        QTest::newRow("underscore") << "pt_BR"
                                    << "E"
                                    << "Portuguese (Brazil)";
        // Three letters make a well-formed tag, so its form alone does not rule this one out. ICU
        // gives back the code itself for a language it has no name for; languageName() has to give
        // an empty name and not "qqq".
        QTest::newRow("unknown to ICU") << "qqq"
                                        << "S"
                                        << "";
        QTest::newRow("empty") << ""
                               << "S"
                               << "";
        // This row and the next hold characters that no language tag has: dots, slashes and angle
        // brackets. The input must not come back as if it were a name.
        QTest::newRow("a path") << "../../etc"
                                << "S"
                                << "";
        QTest::newRow("markup") << "<b>de</b>"
                                << "S"
                                << "";
        // Letters only, but 200 of them, where one part of a language tag has at most eight.
        QTest::newRow("too long") << QString(200, u'a') << "S"
                                  << "";
        // A space does not separate the parts of a tag as "-" and "_" do: "de DE" gives no name at
        // all, not even the one for the "de" in front of the space.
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

    // qsTr() reads the installed catalogue; textIn() keeps to the language it is given.
    void installedCatalogueAndTextIn() {
        // A lambda and not a stored string: the text is looked up again at each call, so the same
        // call shows the state before the catalogue is installed, while it is installed and after
        // its removal.
        const auto settings = [] { return QCoreApplication::translate("SettingsScreen", "Configuración"); };
        // No translator is installed yet, so translate() gives back the source text. One left
        // behind by another test function would break this line.
        QCOMPARE(settings(), QStringLiteral("Configuración"));
        QTranslator english;
        // cataloguePath() is given the locale name "en", where textIn() takes the content code
        // "E". load() returns false when it cannot read the file, so the test stops here and not
        // at a comparison that says less about the cause.
        QVERIFY(english.load(InterfaceLanguage::cataloguePath(QStringLiteral("en"))));
        // The application keeps a pointer and does not own the translator, which has to outlive
        // the lookups that use it. Its destructor also removes it from the application, so a check
        // that fails further down does not leave it installed.
        QCoreApplication::installTranslator(&english);
        QCOMPARE(settings(), QStringLiteral("Settings"));
        QCOMPARE(QCoreApplication::translate("MiniPlayerWidget", "Reproduciendo ahora"),
                 QStringLiteral("Now playing"));
        QCOMPARE(QCoreApplication::translate("SettingsScreen", "no_such_text"),
                 QStringLiteral("no_such_text"));
        // English is installed at this point, yet S has to give "Inicio" here and X has to give
        // "Start" below. "Home" in either place would mean that textIn() had read the installed
        // catalogue.
        QCOMPARE(AppTranslations::textIn(QStringLiteral("MainScreen"), QStringLiteral("Inicio"),
                                         QStringLiteral("S")),
                 QStringLiteral("Inicio"));
        QCOMPARE(AppTranslations::textIn(QStringLiteral("MainScreen"), QStringLiteral("Inicio"),
                                         QStringLiteral("X")),
                 QStringLiteral("Start"));
        // Removed before the end of the scope, so that the last line can check that the source
        // text is back.
        QCoreApplication::removeTranslator(&english);
        QCOMPARE(settings(), QStringLiteral("Configuración"));
    }

    void clearHistoryConfirmationHasTwoLineBreaks() {
        // The same key as in the row "confirm_clear_history", only split at another place. The
        // line breaks are part of it: with a single "\n" the lookup would miss, and E would get
        // the Spanish text.
        const QString source = QStringLiteral(
            "¿Estás seguro de que quieres borrar todo el historial de reproducción y progreso?\n\n"
            "Nota: Esto no borrará tus playlists creadas.");
        const QString s =
            AppTranslations::textIn(QStringLiteral("SettingsScreen"), source, QStringLiteral("S"));
        QVERIFY(s.startsWith(QStringLiteral("¿Estás seguro")));
        QVERIFY(s.contains(QStringLiteral("progreso?\n\nNota: Esto no borrará tus playlists creadas.")));
        // The check above shows one pair of line breaks in its place between the question and the
        // note; the count shows that there is no further one anywhere else in the text.
        QCOMPARE(s.count(QLatin1Char('\n')), 2);
        const QString e =
            AppTranslations::textIn(QStringLiteral("SettingsScreen"), source, QStringLiteral("E"));
        QVERIFY(
            e.contains(QStringLiteral("progress?\n\nNote: This will not delete your created playlists.")));
    }

    // Compares both texts from the first letter to the last, so a translation that lost its second
    // sentence fails here, which a check of its beginning would let pass.
    void disclaimerTextsAreWhole() {
        const QString source = QStringLiteral(
            "Esta aplicación no está afiliada ni respaldada por Watchtower Bible and Tract Society "
            "of Pennsylvania. Todo el contenido multimedia pertenece a sus respectivos "
            "propietarios.");
        QCOMPARE(AppTranslations::textIn(QStringLiteral("SettingsScreen"), source, QStringLiteral("E")),
                 QStringLiteral(
                     "This app is not affiliated with or endorsed by Watchtower Bible and Tract Society of "
                     "Pennsylvania. All media content belongs to its respective owners."));
        QCOMPARE(AppTranslations::textIn(QStringLiteral("SettingsScreen"), source, QStringLiteral("S")),
                 source);
    }
};

// Runs the tests with a QCoreApplication and no GUI; installTranslator() needs such an application
// object. The .moc file included below holds the meta-object code of the class above, through
// which Qt Test finds the private slots to run.
QTEST_GUILESS_MAIN(TestAppTranslations)
#include "tst_apptranslations.moc"
