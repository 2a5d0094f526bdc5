// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The offline search over a large stored catalogue. Each mode prints "name: value" lines.
//   bench_search prepare OUT.json [AxBxC]   stores the sample server's synthetic catalogue (a full
//                                          prefetch, as bench/offline does) and keeps its catalog.json
//   bench_search measure CATALOG.json      index build, keystroke searches, GUI timer lateness, memory
#include "../support/BenchSupport.h"
#include "../support/Measure.h"
#include "collection/PlaylistManager.h"
#include "devserver/DevServer.h"
#include "offline/OfflineManager.h"
#include "search/SearchService.h"
#include "settings/PreferencesStore.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {
// Typed one character at a time, as someone looking for something in the synthetic catalogue
// ("Pista <key> <n>", "Generated item <n> of <key> for measuring a large catalogue.").
const QStringList kQueries{QStringLiteral("pista 42"),        QStringLiteral("kingdommelodiessub05 7"),
                           QStringLiteral("categoría vocal"), QStringLiteral("measuring large"),
                           QStringLiteral("dramas 1"),        QStringLiteral("zzz nada")};
constexpr int kKeystrokeMs = 80;

using bench::LatenessProbe;
using bench::median;
using bench::rssKb;

void print(const char* name, double value, const char* unit) {
    std::printf("%-48s %12.3f %s\n", name, value, unit);
}

// Runs the event loop (sleeping between events, so a worker gets the cores) until done() or ms.
bool waitUntil(const std::function<bool()>& done, int ms) {
    QElapsedTimer t;
    t.start();
    QTimer tick;
    tick.start(10);
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return done();
}

QStringList prefixes(const QString& query) {
    QStringList out;
    for (qsizetype n = 1; n <= query.size(); ++n)
        out << query.left(n);
    return out;
}

int prepare(const QString& out, const QString& size) {
    int mains = 0, subs = 0, items = 0;
    if (!DevServer::parseSyntheticSize(size, &mains, &subs, &items)) {
        std::fprintf(stderr, "bad size %s\n", qPrintable(size));
        return 2;
    }
    DevServer server(QStringLiteral(BRELTA_DEVSERVER_DEFAULT_DATA));
    server.setSynthetic(mains, subs, items);
    if (!server.listen(0))
        return 1;
    bench::pointAt(server);
    QTemporaryDir dir;
    qputenv("LOCALAPPDATA", dir.path().toUtf8());
    PreferencesStore::openAt(dir.path() + QStringLiteral("/prefs.json"));
    OfflineManager m;
    QCoro::waitFor(m.catalogStore().load());
    QElapsedTimer wall;
    wall.start();
    QCoro::waitFor(m.updateFromNetworkAsync());
    QCoro::waitFor(m.flushAsync());
    print("prefetch wall time", wall.elapsed() / 1000.0, "s");
    print("catalogue entries stored", double(m.catalog().size()), "");
    QFile::remove(out);
    return QFile::copy(m.catalogStore().filePath(), out) ? 0 : 1;
}

int measure(const QString& file) {
    QTemporaryDir dir;
    qputenv("LOCALAPPDATA", dir.path().toUtf8());
    PreferencesStore::openAt(dir.path() + QStringLiteral("/prefs.json"))
        ->setValueNow(QStringLiteral("offline_mode"), true);
    const QString media = dir.path() + QStringLiteral("/JWLibrary/Media");
    QDir().mkpath(media);
    if (!QFile::copy(file, media + QStringLiteral("/catalog.json"))) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(file));
        return 1;
    }

    OfflineManager offline;
    offline.initializeAsync();
    PlaylistManager playlists(PreferencesStore::open());
    waitUntil([&] { return offline.catalogStore().isLoaded() && playlists.isLoaded(); }, 60000);
    waitUntil([] { return false; }, 300); // settle
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    const qint64 rssBefore = rssKb();

    // ---- the first build, as at start-up
    std::unique_ptr<LatenessProbe> probe = std::make_unique<LatenessProbe>();
    QElapsedTimer wall;
    wall.start();
    SearchService search(&offline, &playlists);
    waitUntil([&] { return search.isReady() && !search.isBuilding(); }, 60000);
    const double buildMs = wall.nsecsElapsed() / 1e6;
    const double buildLateMs = probe->worst();
    const int buildBeats = int(probe->late.size());
    probe.reset();
    const qint64 rssBuilt = rssKb();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    const qint64 rssTrimmed = rssKb();

    print("catalogue entries", double(offline.catalog().size()), "");
    print("items indexed", search.itemCount(), "");
    print("index build, wall (worker thread)", buildMs, "ms (goal <= 1000)");
    std::printf("%-48s %12.3f ms (%d beats)\n", "worst 5 ms timer lateness during the build", buildLateMs,
                buildBeats);

    // A rebuild, as after a catalogue update: the old index answers until the new one replaces it.
    {
        LatenessProbe rebuilding;
        QElapsedTimer again;
        again.start();
        search.rebuildNow();
        waitUntil([&] { return !search.isBuilding(); }, 60000);
        const double ms = again.nsecsElapsed() / 1e6;
        waitUntil([] { return false; }, 50); // the old index is freed meanwhile
        print("rebuild, wall", ms, "ms");
        std::printf("%-48s %12.3f ms (%d beats)\n", "worst 5 ms timer lateness during the rebuild",
                    rebuilding.worst(), int(rebuilding.late.size()));
    }

    // The same work on this thread alone: what one core spends on it.
    {
        SearchService::Sources sources;
        sources.catalog = offline.catalog().texts();
        sources.downloads = offline.downloadedItems();
        sources.playlists = playlists.playlistRecords();
        std::vector<double> runs;
        for (int i = 0; i < 3; ++i) {
            QElapsedTimer t;
            t.start();
            const SearchIndex index = SearchService::buildIndex(sources);
            runs.push_back(t.nsecsElapsed() / 1e6);
        }
        print("index build on one thread, median of 3", median(runs), "ms");
    }

    // ---- each keystroke's search(), called straight, typing each query once
    std::vector<double> all;
    for (const QString& query : kQueries) {
        std::vector<double> times;
        int found = 0;
        for (const QString& typed : prefixes(query)) {
            QElapsedTimer t;
            t.start();
            const QVariantMap results = search.search(typed);
            times.push_back(t.nsecsElapsed() / 1e6);
            found = results.value(QStringLiteral("total")).toInt();
        }
        all.insert(all.end(), times.begin(), times.end());
        const QByteArray name = "keystroke \"" + query.toUtf8() + "\" median / worst";
        std::printf("%-48s %12.3f / %.3f ms (%d found)\n", name.constData(), median(times),
                    *std::max_element(times.begin(), times.end()), found);
    }
    // The index alone, without making the items for QML: what a keystroke costs when results repeat.
    {
        std::vector<double> bare;
        const std::shared_ptr<const SearchIndex> index = search.index();
        for (const QString& query : kQueries)
            for (const QString& typed : prefixes(query)) {
                QElapsedTimer t;
                t.start();
                index->search(typed, 100);
                bare.push_back(t.nsecsElapsed() / 1e6);
            }
        std::printf("%-48s %12.3f / %.3f ms\n", "index lookup alone, median / worst", median(bare),
                    *std::max_element(bare.begin(), bare.end()));
    }
    print("keystroke search(), median of all", median(all), "ms");
    print("keystroke search(), worst of all", *std::max_element(all.begin(), all.end()),
          "ms (goal <= 30; target <= 5)");

    // ---- a 5 ms GUI timer while the same queries are typed, one keystroke every 80 ms; then as
    // long again without searching, for what the machine alone costs the timer
    {
        QStringList keystrokes;
        for (const QString& query : kQueries)
            keystrokes << prefixes(query);
        for (const bool searching : {true, false}) {
            LatenessProbe probe;
            qsizetype next = 0;
            QTimer keys;
            keys.setTimerType(Qt::PreciseTimer);
            keys.setInterval(kKeystrokeMs);
            QObject::connect(&keys, &QTimer::timeout, [&] {
                if (next < keystrokes.size() && searching)
                    search.search(keystrokes.at(next));
                ++next;
            });
            keys.start();
            waitUntil([&] { return next >= keystrokes.size(); }, 120000);
            waitUntil([] { return false; }, 100);
            const char* name = searching ? "5 ms timer lateness while typing, worst / p99"
                                         : "the same without searching, worst / p99";
            std::printf("%-48s %12.3f / %.3f ms%s\n", name, probe.worst(), probe.p99(),
                        searching ? " (goal <= 20)" : "");
        }
    }

    print("index's own memory", search.index()->memoryBytes() / 1048576.0, "MB");
    print("RSS growth by the first build", (rssBuilt - rssBefore) / 1024.0, "MB");
    print("RSS growth kept (after malloc_trim)", (rssTrimmed - rssBefore) / 1024.0, "MB");
    return 0;
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString mode = args.value(1);
    if (mode == QLatin1String("prepare") && args.size() > 2)
        return prepare(args.at(2), args.value(3, QStringLiteral("21x20x100")));
    if (mode == QLatin1String("measure") && args.size() > 2)
        return measure(args.at(2));
    std::fprintf(stderr, "usage: bench_search prepare OUT.json [AxBxC] | measure CATALOG.json\n");
    return 2;
}
