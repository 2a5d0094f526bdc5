// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/InterfaceLanguage.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {
// Checks that applying a content language code switches the translated text of the running
// application and of live QML bindings. The table test compares the code lookup with the text
// really shown, and the other tests cover engines, signals and lookups without installing. This
// helper reads one string through the application's installed translators, so it shows what is
// active at that moment. The source text is Spanish, so Spanish also stands for no catalogue being
// installed.
QString settingsText() {
    return QCoreApplication::translate("SettingsScreen", "Configuración");
}
} // namespace

// The interface language follows a content language code: its catalogue is installed and every
// translated binding of the engines it serves changes at once.
class TestInterfaceLanguage : public QObject {
    Q_OBJECT
private slots:
    void catalogueOfEachCode_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("settings");
        // Spanish is the source language, so its catalogue name is empty and apply still has to
        // return true.
        QTest::newRow("Spanish") << "S"
                                 << "" << QStringLiteral("Configuración");
        QTest::newRow("English") << "E"
                                 << "en"
                                 << "Settings";
        QTest::newRow("Portuguese") << "T"
                                    << "pt_BR" << QStringLiteral("Configurações");
        QTest::newRow("French") << "F"
                                << "fr" << QStringLiteral("Paramètres");
        QTest::newRow("Italian") << "I"
                                 << "it"
                                 << "Impostazioni";
        QTest::newRow("German") << "X"
                                << "de"
                                << "Einstellungen";
        QTest::newRow("Korean reads English") << "KO"
                                              << "en"
                                              << "Settings";
        QTest::newRow("no code reads English") << ""
                                               << "en"
                                               << "Settings";
        // Codes are compared with their case: "s" falls back to English like a code without a
        // catalogue.
        QTest::newRow("lower-case s is not Spanish") << "s"
                                                     << "en"
                                                     << "Settings";
    }
    void catalogueOfEachCode() {
        QFETCH(QString, code);
        QFETCH(QString, catalogue);
        QFETCH(QString, settings);
        // The static lookup needs no object and installs nothing, so it is checked apart from what
        // apply does.
        QCOMPARE(InterfaceLanguage::catalogueFor(code), catalogue);
        // A new object for each row: its destruction removes the row's catalogue before the next
        // row starts.
        InterfaceLanguage language;
        QVERIFY(language.apply(code));
        QCOMPARE(language.catalogue(), catalogue);
        QCOMPARE(settingsText(), settings);
    }

    // A QML binding changes on the switch itself, with no reload; the source text comes back with
    // Spanish, and when the language object goes.
    void bindingsChangeAtOnce() {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // The label joins strings of two translation contexts, so one comparison shows that both
        // follow the switch.
        component.setData("import QtQml\nQtObject { property string label: qsTranslate(\"SettingsScreen\", "
                          "\"Configuración\") + \" \" + qsTranslate(\"MainScreen\", \"Inicio\") }",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        // Stops the test with the QML error when creation fails, because the object is
        // dereferenced below.
        QVERIFY2(object, qPrintable(component.errorString()));
        auto language = std::make_unique<InterfaceLanguage>();
        language->addEngine(&engine);
        language->addEngine(&engine); // once is enough
        // Connected after the engines are added, so it counts only what the apply calls emit.
        QSignalSpy changed(language.get(), &InterfaceLanguage::changed);

        QVERIFY(language->apply(QStringLiteral("E")));
        QCOMPARE(object->property("label").toString(), QStringLiteral("Settings Home"));
        QVERIFY(language->apply(QStringLiteral("X")));
        QCOMPARE(object->property("label").toString(), QStringLiteral("Einstellungen Start"));
        QVERIFY(language->apply(QStringLiteral("X")));
        // E and X emitted one signal each; the second X returned true without a third.
        QCOMPARE(changed.count(), 2); // the same language again changes nothing
        QVERIFY(language->apply(QStringLiteral("S")));
        QCOMPARE(object->property("label").toString(), QStringLiteral("Configuración Inicio"));
        QVERIFY(language->apply(QStringLiteral("T")));
        QCOMPARE(object->property("label").toString(), QStringLiteral("Configurações Início"));
        // Portuguese is still active here and the engine still alive, so the Spanish text below
        // can only come from removing the catalogue.
        language.reset();
        QCOMPARE(settingsText(), QStringLiteral("Configuración"));
    }

    // An engine that is gone is skipped.
    void anEngineThatIsGoneIsForgotten() {
        // Declared outside the block so that it outlives the engine it was given.
        InterfaceLanguage language;
        {
            QQmlEngine engine;
            language.addEngine(&engine);
        }
        QVERIFY(language.apply(QStringLiteral("F")));
        QCOMPARE(settingsText(), QStringLiteral("Paramètres"));
    }

    // The catalogues asked for by code are the ones the build embeds, shared and never installed.
    void cataloguesByCodeAreNotInstalled() {
        // Spanish has no catalogue to hand out, so null is the expected answer and not a failure.
        QCOMPARE(InterfaceLanguage::catalogueOf(QStringLiteral("S")), nullptr);
        const QTranslator* italian = InterfaceLanguage::catalogueOf(QStringLiteral("I"));
        QVERIFY(italian);
        // A second request gives the same pointer, not a newly loaded translator.
        QCOMPARE(InterfaceLanguage::catalogueOf(QStringLiteral("I")), italian);
        QCOMPARE(italian->translate("SettingsScreen", "Configuración"), QStringLiteral("Impostazioni"));
        // The Italian translator answers when asked directly, while a lookup through the
        // application still gives the source text.
        QCOMPARE(settingsText(), QStringLiteral("Configuración"));
    }
};

// Runs with a QCoreApplication, which the translation lookups go through, and needs no display.
QTEST_GUILESS_MAIN(TestInterfaceLanguage)
#include "tst_interfacelanguage.moc"
