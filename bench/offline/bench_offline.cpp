// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the offline store. Each mode prints "name: value" lines.
//   bench_offline prefetch            (BRELTA_CATALOG_ORIGIN names a synthetic sample server)
//   bench_offline load <catalog.json>
//   bench_offline download <url>
#include "../support/Measure.h"
#include "offline/OfflineManager.h"
#include "platform/FileDownload.h"
#include "platform/HttpClient.h"
#include "settings/PreferencesStore.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <limits>
#include <sys/resource.h>

namespace {
// Runs a catalogue fetch, a start-up load or a single file download and prints what it cost. The
// first two drive an OfflineManager on a temporary folder, which LOCALAPPDATA and the preferences
// must name before the manager is constructed; the download uses only the HTTP classes. Goals are
// part of the printed text and are not checked, so the exit code tells only of a failed download
// (1) or wrong arguments (2). print() takes every value as a double, so counts show decimals too.
void print(const char* name, double value, const char* unit) {
    std::printf("%-44s %12.3f %s\n", name, value, unit);
}

using bench::LatenessProbe;
using bench::rssKb;
using bench::statusKb;

int prefetch() {
    QTemporaryDir dir;
    qputenv("LOCALAPPDATA", dir.path().toUtf8());
    PreferencesStore::openAt(dir.path() + QStringLiteral("/prefs.json"));
    OfflineManager m;
    QCoro::waitFor(m.catalogStore().load());
    // Starts after the store has loaded, so it covers only the update and the flush. waitFor()
    // runs an event loop, which lets the probe's timer fire meanwhile.
    LatenessProbe probe;
    QElapsedTimer wall;
    wall.start();
    QCoro::waitFor(m.updateFromNetworkAsync());
    // Pending writes must reach the disk before the size and the write counts are read; the flush
    // counts toward the wall time.
    QCoro::waitFor(m.flushAsync());
    const double seconds = wall.elapsed() / 1000.0;
    const QString path = m.catalogStore().filePath();
    const qint64 size = QFileInfo(path).size();
    print("prefetch wall time", seconds, "s");
    print("prefetch worst 5 ms timer lateness", probe.worst(), "ms (goal <= 50)");
    print("catalog.json final size", size / 1e6, "MB");
    print("catalog.json writes", m.catalogStore().writer().writeCount(), "");
    // 30 MB written for a final 10 MB gives 3, just within the goal; 1 would mean no byte was
    // written twice.
    print("catalog.json bytes written / final size",
          double(m.catalogStore().writer().bytesWritten()) / double(size), "(goal <= 3)");
    print("catalogue entries", m.catalog().size(), "");
    const QString keep = qEnvironmentVariable("BENCH_KEEP_CATALOG");
    if (!keep.isEmpty()) {
        // QFile::copy() does not overwrite, so an older copy has to go first. The original
        // vanishes with the temporary folder.
        QFile::remove(keep);
        QFile::copy(path, keep);
    }
    return 0;
}

int load(const QString& file) {
    QTemporaryDir dir;
    qputenv("LOCALAPPDATA", dir.path().toUtf8());
    PreferencesStore::openAt(dir.path() + QStringLiteral("/prefs.json"))
        ->setValueNow(QStringLiteral("offline_mode"), true);
    const QString media = dir.path() + QStringLiteral("/JWLibrary/Media");
    QDir().mkpath(media);
    QFile::copy(file, media + QStringLiteral("/catalog.json"));

    auto bare = [&] {
        QElapsedTimer t;
        t.start();
        QFile f(media + QStringLiteral("/catalog.json"));
        f.open(QIODevice::ReadOnly);
        const QJsonDocument d = QJsonDocument::fromJson(f.readAll());
        // Stopped before the document is freed, so only reading and parsing count.
        const qint64 ns = t.nsecsElapsed();
        if (!d.isObject())
            std::printf("bare parse failed\n");
        return ns;
    };
    const qint64 bare1 = bare(); // also warms the page cache
    // Measured after a bare parse, so memory that parse left in the process belongs to the
    // baseline.
    const qint64 rssBefore = rssKb();
    OfflineManager m;
    LatenessProbe probe;
    QElapsedTimer t;
    t.start();
    m.initializeAsync();
    while (!m.catalogStore().isLoaded())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const qint64 ours = t.nsecsElapsed();
    const qint64 rssAfter = rssKb();
    const qint64 bare2 = bare();
    // The faster of the two runs is the yardstick: with 100 and 120 ms, a load of 125 ms scores
    // 1.25.
    const double bareNs = double(std::min(bare1, bare2));
    print("start-up load: entries", m.catalog().size(), "");
    print("start-up load: time until catalog holds it", ours / 1e6, "ms");
    print("bare QJsonDocument::fromJson (read + parse)", bareNs / 1e6, "ms");
    print("start-up load / bare parse", double(ours) / bareNs, "(goal <= 1.3)");
    print("start-up load: worst 5 ms timer lateness", probe.worst(), "ms");
    print("RSS after load", rssAfter / 1024.0, "MB");
    print("RSS growth by the load", (rssAfter - rssBefore) / 1024.0, "MB");
    return 0;
}

int download(const QString& url) {
    QTemporaryDir dir;
    const QString out = dir.path() + QStringLiteral("/big.mp4");
    const qint64 base = rssKb();
    // Starting from the baseline and only rising, the peak cannot give a negative growth.
    qint64 peak = base;
    QTimer sampler;
    sampler.setInterval(10);
    // Runs on this thread's event loop, which waitFor() keeps going; a peak between two ticks goes
    // unseen.
    QObject::connect(&sampler, &QTimer::timeout, [&] { peak = std::max(peak, rssKb()); });
    sampler.start();
    const auto cpuSeconds = [] {
        rusage u{};
        getrusage(RUSAGE_SELF, &u); // every thread, the network thread included
        return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
    };
    const double cpuBefore = cpuSeconds();
    QElapsedTimer t;
    t.start();
    const FileDownloadResult r =
        QCoro::waitFor(FileDownload::toFile(HttpClient::request(QUrl(url)), out, 3600 * 1000,
                                            std::numeric_limits<qint64>::max(), [](qint64, qint64) {}));
    const qint64 ns = t.nsecsElapsed();
    const double cpu = cpuSeconds() - cpuBefore;
    peak = std::max(peak, rssKb());
    if (!r.ok) {
        std::printf("download failed: %s\n", qPrintable(r.error));
        return 1;
    }
    print("download size", r.bytes / 1e6, "MB");
    print("download time", ns / 1e9, "s");
    print("download throughput", r.bytes / (ns / 1e9) / 1e6, "MB/s");
    // 3 CPU seconds for 2e9 bytes are 1.5 s per GB.
    print("download CPU per GB", cpu / (r.bytes / 1e9), "s");
    print("download peak RSS growth", (peak - base) / 1024.0, "MB (goal <= 32)");
    return 0;
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString mode = args.value(1);
    if (mode == QLatin1String("prefetch"))
        return prefetch();
    // at(2) needs the argument to be there; a mode without it falls through to the usage text.
    if (mode == QLatin1String("load") && args.size() > 2)
        return load(args.at(2));
    if (mode == QLatin1String("download") && args.size() > 2)
        return download(args.at(2));
    std::fprintf(stderr, "usage: bench_offline prefetch | load FILE | download URL\n");
    return 2;
}
