// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The search page over a large stored catalogue, on a real window: for each keystroke, the time
// from the field's new text to the frame that shows its results, and how late a 5 ms GUI timer
// fires meanwhile. The artwork comes as in the program: over HTTP (the sample server, on the port
// the stored catalogue names) through the program's image cache.
//   bench_search_page CATALOG.json        (a catalog.json kept by "bench_search prepare")
#include "../support/BenchSupport.h"
#include "../support/Measure.h"
#include "app/QmlModules.h"
#include "app/QmlRegistration.h"
#include "app/ServiceRegistry.h"
#include "devserver/DevServer.h"
#include "offline/OfflineManager.h"
#include "search/SearchService.h"
#include "settings/PreferencesStore.h"
#include "ui/ImageCache.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <vector>

namespace {
const QStringList kQueries{QStringLiteral("pista 42"), QStringLiteral("kingdommelodiessub05 7"),
                           QStringLiteral("generated item 9"), QStringLiteral("large catalogue")};
constexpr int kKeystrokeMs = 80;

using bench::median;

// The loopback port the stored catalogue's artwork addresses name (0: none found).
quint16 artworkPort(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    static const QRegularExpression origin(QStringLiteral("http://127\\.0\\.0\\.1:(\\d+)/img/"));
    const QRegularExpressionMatch m = origin.match(QString::fromUtf8(f.read(1 << 16)));
    return m.hasMatch() ? quint16(m.captured(1).toUInt()) : 0;
}

int run(const QString& file) {
    QTemporaryDir dir;
    qputenv("LOCALAPPDATA", dir.path().toUtf8());
    PreferencesStore* prefs = PreferencesStore::openAt(dir.path() + QStringLiteral("/prefs.json"));
    prefs->setValueNow(QStringLiteral("offline_mode"), true);
    const QString media = dir.path() + QStringLiteral("/JWLibrary/Media");
    QDir().mkpath(media);
    if (!QFile::copy(file, media + QStringLiteral("/catalog.json"))) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(file));
        return 1;
    }
    ServiceRegistry& registry = ServiceRegistry::instance();
    registry.setPreferences(prefs);
    registerBreltaTypes();
    OfflineManager* offline = registry.offlineManager();
    offline->initializeAsync();
    bench::waitFor([&] { return offline->catalogStore().isLoaded(); }, 60000);
    SearchService* search = registry.searchService();
    bench::waitFor([&] { return search->isReady() && !search->isBuilding(); }, 60000);

    // Artwork as a user sees it: the first time from the server, then from the disk cache. The
    // server has a thread of its own: in the program the network's work is not the interface's.
    QThread serverThread;
    serverThread.start();
    QObject inServerThread;
    inServerThread.moveToThread(&serverThread);
    DevServer* artwork = nullptr;
    QMetaObject::invokeMethod(
        &inServerThread,
        [&] {
            artwork = new DevServer(QStringLiteral(BRELTA_DEVSERVER_DEFAULT_DATA));
            if (!artwork->listen(artworkPort(file)))
                std::fprintf(stderr, "the artwork server could not start; tiles show no pictures\n");
        },
        Qt::BlockingQueuedConnection);
    const auto stopServer = qScopeGuard([&] {
        QMetaObject::invokeMethod(
            &inServerThread, [&] { delete artwork; }, Qt::BlockingQueuedConnection);
        serverThread.quit();
        serverThread.wait();
    });

    QQmlApplicationEngine engine;
    installImageCache(&engine, dir.path() + QStringLiteral("/images"));
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.loadData(R"(
import QtQuick
import QtQuick.Controls
import Brelta.Browse
ApplicationWindow {
    width: 1200; height: 800; visible: true
    SearchPage { anchors.fill: parent }
})");
    if (engine.rootObjects().isEmpty())
        return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    auto* field = window->findChild<QObject*>(QStringLiteral("searchField"));
    auto* page = window->findChild<QObject*>(QStringLiteral("searchPage"));
    if (!field || !page)
        return 1;
    std::atomic<qint64> swappedAt{0};
    std::atomic<qint64> syncAt{0};
    QElapsedTimer clock;
    clock.start();
    // The first frame synchronised after the keystroke is the one that shows its results (pictures
    // arriving meanwhile also make frames, which do not count).
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [&] {
            if (syncAt.load() != 0 && swappedAt.load() == 0)
                swappedAt = clock.nsecsElapsed();
        },
        Qt::DirectConnection);
    // The scene is handed to the renderer: the interface thread's part of the keystroke is done.
    QObject::connect(
        window, &QQuickWindow::beforeSynchronizing, window,
        [&] {
            if (syncAt.load() == 0)
                syncAt = clock.nsecsElapsed();
        },
        Qt::DirectConnection);
    bench::waitFor([] { return false; }, 1000); // the first frames

    std::vector<double> onScreen;
    std::vector<double> prepared;
    bench::LatenessProbe beat;
    int shown = 0;
    // BENCH_ROUNDS types the queries more than once (for a profiler).
    const int rounds = std::max(1, qEnvironmentVariableIntValue("BENCH_ROUNDS"));
    QStringList typed;
    for (int r = 0; r < rounds; ++r)
        typed += kQueries;
    for (const QString& query : typed) {
        field->setProperty("text", QString());
        bench::waitFor([] { return false; }, 200);
        for (qsizetype n = 1; n <= query.size(); ++n) {
            const size_t beatsBefore = beat.late.size();
            const qint64 typedAt = clock.nsecsElapsed();
            swappedAt = 0;
            syncAt = 0;
            field->setProperty("text", query.left(n));
            bench::waitFor([&] { return swappedAt.load() != 0; }, 2000);
            onScreen.push_back((swappedAt.load() - typedAt) / 1e6);
            prepared.push_back((syncAt.load() - typedAt) / 1e6);
            bench::waitFor([] { return false; }, kKeystrokeMs);
            if (qEnvironmentVariableIsSet("BENCH_VERBOSE")) {
                QObject* shownNow = page->property("results").value<QObject*>();
                // The worst lateness from this keystroke to the next.
                double lateHere = 0;
                for (size_t b = beatsBefore; b < beat.late.size(); ++b)
                    lateHere = std::max(lateHere, beat.late[b]);
                std::printf(
                    "  %-30s %10.3f ms (interface thread %.3f ms; %d audio, %d video; timer late %.1f ms)\n",
                    qPrintable(query.left(n)), onScreen.back(), prepared.back(),
                    shownNow->property("audioCount").toInt(), shownNow->property("videoCount").toInt(),
                    lateHere);
            }
        }
        auto* results = page->property("results").value<QObject*>();
        shown = results ? results->property("count").toInt() : -1;
        std::printf("%-44s %6d rows\n", qPrintable("\"" + query + "\" shows"), shown);
    }
    beat.timer.stop();
    std::printf("%-44s %12.3f / %.3f ms (goal <= 30)\n", "keystroke to frame on screen, median / worst",
                median(onScreen), *std::max_element(onScreen.begin(), onScreen.end()));
    std::printf("%-44s %12.3f / %.3f ms\n", "  of which the interface thread, median / worst",
                median(prepared), *std::max_element(prepared.begin(), prepared.end()));
    std::printf("%-44s %12.3f ms (goal <= 20)\n", "worst 5 ms timer lateness while typing", beat.worst());
    std::printf("%-44s %12.3f ms\n", "p99 of the lateness", beat.p99());
    return 0;
}
} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_search_page CATALOG.json\n");
        return 2;
    }
    const int code = run(QString::fromLocal8Bit(argv[1]));
    ServiceRegistry::instance().dispose();
    return code;
}
