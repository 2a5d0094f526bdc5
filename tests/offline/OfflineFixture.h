// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalog/JwApiService.h"
#include "devserver/DevServer.h"
#include "offline/OfflineLimits.h"
#include "offline/OfflineManager.h"
#include "platform/Clock.h"
#include "settings/PreferencesStore.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

// One sample server for a test program, and per test a fresh media folder (LOCALAPPDATA), a fresh
// preferences file and short time limits.
struct OfflineFixture {
    // Stays null until startServer() and then outlives every reset().
    std::unique_ptr<DevServer> server;
    std::unique_ptr<QTemporaryDir> dir;

    void startServer() {
        server = std::make_unique<DevServer>(QStringLiteral(BRELTA_DEVSERVER_DATA));
        // A failing QVERIFY only leaves this helper, so the variables below would stay unset while
        // the caller goes on.
        QVERIFY(server->listen(0));
        qputenv("BRELTA_CATALOG_ORIGIN", server->origin().toUtf8());
        qputenv("BRELTA_ARTWORK_ORIGIN", server->origin().toUtf8());
        qputenv("BRELTA_PROBE_HOST", "localhost");
    }

    void reset() {
        // Comes first because the media folder and the preferences path are both built from it.
        // Replacing it also deletes the folder of the test before.
        dir = std::make_unique<QTemporaryDir>();
        qputenv("LOCALAPPDATA", (dir->path() + QStringLiteral("/appdata")).toUtf8());
        PreferencesStore::openAt(dir->path() + QStringLiteral("/prefs.json"));
        JwApiService::resetForTest();
        JwApiService::setLanguage(QStringLiteral("E"));
        Clock::resetForTest();
        // The defaults are restored before the short values are set. In the other order they would
        // overwrite them.
        OfflineLimits::resetForTest();
        OfflineLimits& l = OfflineLimits::current();
        l.backgroundNotifyDelayMs = 150;
        l.ageCheckDelayMs = 50;
        l.progressLingerMs = 50;
        l.prefetchDonePauseMs = 50;
        l.silentGapMs = 1;
        l.catalogWriteIdleMs = 30;
        if (server) {
            server->clearFaults();
            server->clearLog();
        }
    }

    QString media() const { return dir->path() + QStringLiteral("/appdata/JWLibrary/Media"); }

    // Gives Undefined for a file that cannot be opened or parsed, which a test can tell from an
    // empty object or array.
    static QJsonValue readJson(const QString& path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return QJsonValue(QJsonValue::Undefined);
        const QJsonDocument d = QJsonDocument::fromJson(f.readAll());
        if (d.isObject())
            return d.object();
        if (d.isArray())
            return d.array();
        return QJsonValue(QJsonValue::Undefined);
    }

    static void writeFile(const QString& path, const QByteArray& bytes) {
        // QFile does not create missing folders, so opening would fail without this.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // A time stamp of now, so that start-up does not begin the silent update.
    void freshStamp() const {
        // Needs reset() first, for the folder and the clock, and must run before initialize() to
        // have an effect on start-up.
        writeFile(media() + QStringLiteral("/last_catalog_update.txt"),
                  Clock::now().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")).toUtf8());
    }

    // Starts the service and waits until both stored files have been read.
    static void initialize(OfflineManager& m) {
        // Returns before the files are read, hence the wait of up to 10 seconds.
        m.initializeAsync();
        QTRY_VERIFY_WITH_TIMEOUT(m.catalogStore().isLoaded() && m.downloadIndex().isLoaded(), 10000);
    }

    int categoryRequests(const QString& key) const {
        // The "E" in the path matches the language set by reset().
        return server->requestCount(QStringLiteral("/mediator/v1/categories/E/") + key);
    }
};
