// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/QmlRegistration.h"
#include "app/ServiceRegistry.h"
#include "offline/OfflineManager.h"
#include "playback/MediaPlayerManager.h"
#include "settings/AppData.h"
#include "settings/PreferencesStore.h"
#include "ui/InterfaceLanguage.h"

#include <QCoroTask>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>
#include <memory>

// The services' QML module, as the program loads it.
Q_IMPORT_QML_PLUGIN(BreltaCorePlugin)

class TestServiceRegistry : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<PreferencesStore> m_prefs;

private slots:
    void initTestCase() { m_prefs = std::make_unique<PreferencesStore>(m_dir.filePath("preferences.json")); }
    void cleanupTestCase() { ServiceRegistry::instance().dispose(); }

    void constructsOnFirstRequestOnly() {
        ServiceRegistry registry;
        registry.setPreferences(m_prefs.get());
        QVERIFY(!registry.hasAppData());
        AppData* first = registry.appData();
        QVERIFY(first);
        QVERIFY(registry.hasAppData());
        QCOMPARE(registry.appData(), first);
        QCOMPARE(registry.appData(), first);
        // No one asked for the others: they do not exist.
        QVERIFY(!registry.hasPlaylistManager());
        QVERIFY(!registry.hasOfflineManager());
        QVERIFY(!registry.hasMediaPlayerManager());
        // The service was built with the store the registry was given.
        QTRY_VERIFY(first->isLoaded());
        QVERIFY(m_prefs->contains("app_language"));
    }

    void qmlSingletonIsTheRegistrysObject() {
        ServiceRegistry& shared = ServiceRegistry::instance();
        shared.setPreferences(m_prefs.get());
        registerBreltaTypes();
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData(
            "import QtQml\nimport BreltaCore\nQtObject { property var a: AppData; property var b: AppData }",
            QUrl());
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        QVERIFY(shared.hasAppData());
        QCOMPARE(root->property("a").value<QObject*>(), shared.appData());
        QCOMPARE(root->property("b").value<QObject*>(), shared.appData());
        QVERIFY(!shared.hasPlaylistManager());
        QVERIFY(!shared.hasOfflineManager());
        QVERIFY(!shared.hasMediaPlayerManager());
        // The engine does not own the service: it outlives the engine (a deletion by the engine
        // would leave the registry holding a freed object).
        QPointer<AppData> service = shared.appData();
        QSignalSpy gone(service.data(), &QObject::destroyed);
        root.reset();
        QTest::qWait(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(gone.count(), 0);
        QVERIFY(!service.isNull());
        QCOMPARE(shared.appData(), service.data());
    }

    void playbackChoicesFlowBetweenSettingsAndPlayers() {
        QTemporaryDir dir;
        PreferencesStore prefs(dir.filePath("preferences.json"));
        prefs.setValueNow("video_quality", "360p");
        prefs.setValueNow("player_volume", "0.4");
        ServiceRegistry registry;
        registry.setPreferences(&prefs);
        MediaPlayerManager* player = registry.mediaPlayerManager();
        OfflineManager* offline = registry.offlineManager();
        // Stored choices start the player and the downloads.
        QCOMPARE(player->videoQuality(), QString("360p"));
        QCOMPARE(offline->videoQuality(), QString("360p"));
        QCOMPARE(player->volume(), 0.4);
        // The settings page's choice reaches both; the player page's volume reaches the store.
        registry.appData()->setVideoQuality("240p");
        QCOMPARE(player->videoQuality(), QString("240p"));
        QCOMPARE(offline->videoQuality(), QString("240p"));
        // The speed limit and the metered rule chosen there are the ones the queue runs by.
        registry.appData()->setDownloadBandwidth(2'000'000);
        registry.appData()->setDownloadOnMetered(true);
        QCOMPARE(offline->bandwidthLimit(), qint64(2'000'000));
        QVERIFY(offline->allowMetered());
        registry.appData()->setDownloadBandwidth(0);
        registry.appData()->setDownloadOnMetered(false);
        QCOMPARE(offline->bandwidthLimit(), qint64(0));
        QVERIFY(!offline->allowMetered());
        player->setVolume(0.7);
        player->setMuted(true);
        QCOMPARE(registry.appData()->volume(), 0.7);
        QVERIFY(registry.appData()->muted());
        QCOMPARE(prefs.getBool("player_muted"), true);
        QTRY_COMPARE(prefs.getString("player_volume"), QString("0.7"));
        registry.dispose();
    }

    // The interface texts take AppData's language once it has read the store, follow every change
    // of it, and show in Spanish again once the services are gone.
    void interfaceLanguageFollowsAppData() {
        const auto settings = [] { return QCoreApplication::translate("SettingsScreen", "Configuración"); };
        QTemporaryDir dir;
        PreferencesStore prefs(dir.filePath("preferences.json"));
        prefs.setValueNow("app_language", "F");
        ServiceRegistry registry;
        registry.setPreferences(&prefs);
        InterfaceLanguage* language = registry.interfaceLanguage();
        QCOMPARE(registry.interfaceLanguage(), language);
        QVERIFY(registry.hasAppData());
        QTRY_COMPARE(settings(), QStringLiteral("Paramètres"));
        QCOMPARE(language->catalogue(), QStringLiteral("fr"));
        QCoro::waitFor(registry.appData()->setLanguageAsync("X"));
        QCOMPARE(settings(), QStringLiteral("Einstellungen"));
        QCoro::waitFor(registry.appData()->setLanguageAsync("S"));
        QCOMPARE(settings(), QStringLiteral("Configuración"));
        QCoro::waitFor(registry.appData()->setLanguageAsync("CHS"));
        QCOMPARE(settings(), QStringLiteral("Settings"));
        registry.dispose();
        QCOMPARE(settings(), QStringLiteral("Configuración"));
    }
};

QTEST_MAIN(TestServiceRegistry)
#include "tst_serviceregistry.moc"
