// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of a resumable download. Each mode prints "name: value" lines.
//   bench_transfer resume <origin> <bytes>       drops at 25/50/75 % against an undisturbed run
//   bench_transfer limit <origin> <bytes/s> <s>  the shared limit held over that many seconds
//   bench_transfer md5 <file>                    hashing speed, and the interface timer meanwhile
// <origin> is a sample server (brelta-devserver); its "/__control/dropafter" cuts the transfers.
#include "../support/Measure.h"
#include "platform/BandwidthLimiter.h"
#include "platform/FileChecksum.h"
#include "platform/HttpClient.h"
#include "platform/ResumableDownload.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <cmath>
#include <cstdio>

namespace {
// Drives ResumableDownload through attempt() to see what dropped connections cost and how closely
// the bandwidth limit is kept, and separately times FileChecksum. resume() first gets an
// undisturbed time, then for each share arms a drop on the server through control() and repeats
// attempt() on the same target. limit() pauses the transfer after a set time and works out the
// rate from the bytes received. A mode returns 1 when its transfer or hash ends otherwise than
// expected; missing a printed goal does not change the exit code.
void print(const char* name, double value, const char* unit) {
    std::printf("%-44s %12.3f %s\n", name, value, unit);
    // A run can take long, so each figure is shown at once even when stdout is a pipe.
    std::fflush(stdout);
}

bool control(const QString& origin, const QString& what) {
    const HttpResponse r =
        QCoro::waitFor(HttpClient::get(QUrl(origin + QStringLiteral("/__control/") + what), 10000, 4096));
    return r.status == 200;
}

ResumableDownload::Result attempt(const QString& url, const QString& target, qint64 size,
                                  BandwidthLimiter* limiter = nullptr, int pauseAfterMs = 0) {
    ResumableDownload::Options o;
    o.stallTimeoutMs = 30000;
    // One byte above the expected size, so a file of the right length stays below the cap.
    o.maxBytes = size + 1;
    o.expectedSize = size;
    o.limiter = limiter;
    ResumableDownload dl(HttpClient::request(QUrl(url)), target, o);
    // dl is the timer's context, so if the download ends first and dl is destroyed, the pending
    // pause is dropped with it.
    if (pauseAfterMs > 0)
        QTimer::singleShot(pauseAfterMs, &dl, [&dl] { dl.pause(); });
    return QCoro::waitFor(dl.run());
}

int resume(const QString& origin, qint64 size) {
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/brelta-bench-transfer.XXXXXX"));
    const QString url = origin + QStringLiteral("/synthetic/blob/%1.mp4").arg(size);
    QElapsedTimer clock;
    // Undisturbed, twice: the first warms the disk cache and the server.
    double undisturbed = 0;
    for (int i = 0; i < 2; ++i) {
        const QString target = dir.filePath(QStringLiteral("plain%1.mp4").arg(i));
        clock.start();
        const auto r = attempt(url, target, size);
        // Overwritten by each pass, so the second one's time is kept.
        undisturbed = clock.elapsed() / 1000.0;
        if (r.outcome != ResumableDownload::Outcome::Done) {
            std::printf("undisturbed download failed: %s\n", qPrintable(r.error));
            return 1;
        }
        QFile::remove(target);
    }
    print("undisturbed download", undisturbed, "s");
    print("undisturbed throughput", size / undisturbed / 1e6, "MB/s");
    for (const int percent : {25, 50, 75}) {
        const QString target = dir.filePath(QStringLiteral("cut%1.mp4").arg(percent));
        // Armed before the clock starts; for 1,000,000 bytes and 25 % the drop is asked for at
        // 250,000.
        if (!control(origin, QStringLiteral("dropafter?path=/synthetic/blob/*&bytes=%1&times=1")
                                 .arg(size * percent / 100))) {
            std::printf("the server has no dropafter switch\n");
            return 1;
        }
        qint64 wire = 0;
        int attempts = 0;
        clock.start();
        ResumableDownload::Result r;
        // Only a network error is tried again, five attempts at most. The bytes of all attempts
        // add up: 250,000 before the drop and 750,000 after it give a ratio of 1, while starting
        // over would give 1.25 and miss the goal.
        do {
            r = attempt(url, target, size);
            wire += r.wireBytes;
            ++attempts;
        } while (r.outcome == ResumableDownload::Outcome::NetworkError && attempts < 5);
        const double seconds = clock.elapsed() / 1000.0;
        if (r.outcome != ResumableDownload::Outcome::Done) {
            std::printf("dropped at %d %%: ended with %d: %s\n", percent, int(r.outcome),
                        qPrintable(r.error));
            return 1;
        }
        const QByteArray label = QByteArray("dropped at ") + QByteArray::number(percent) + " %: ";
        print((label + "attempts").constData(), attempts, "");
        print((label + "bytes over the wire / size").constData(), double(wire) / double(size),
              "(goal <= 1.02)");
        print((label + "time / undisturbed").constData(), seconds / undisturbed, "(goal <= 1.2)");
        QFile::remove(target);
    }
    return 0;
}

int limit(const QString& origin, qint64 rate, int seconds) {
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/brelta-bench-transfer.XXXXXX"));
    // Far more than the time allows, so the limit, not the file, ends the transfer.
    const qint64 size = rate * seconds * 4;
    const QString url = origin + QStringLiteral("/synthetic/blob/%1.mp4").arg(size);
    BandwidthLimiter::shared()->setBytesPerSecond(rate);
    QElapsedTimer clock;
    clock.start();
    const auto r = attempt(url, dir.filePath(QStringLiteral("limited.mp4")), size, BandwidthLimiter::shared(),
                           seconds * 1000);
    const double elapsed = clock.elapsed() / 1000.0;
    // The pause has to be what ends the run; a finished file or an error gives no rate to compare
    // with the limit.
    if (r.outcome != ResumableDownload::Outcome::Paused) {
        std::printf("limited download ended with %d: %s\n", int(r.outcome), qPrintable(r.error));
        return 1;
    }
    // Divided by the time that really passed, as the pause can take effect a little later than
    // asked.
    const double measured = double(r.wireBytes) / elapsed;
    print("limit", rate / 1e6, "MB/s");
    print("measured rate", measured / 1e6, "MB/s");
    // 1,030,000 bytes/s under a limit of 1,000,000 is an error of 3 %; too slow counts as much as
    // too fast.
    print("error", 100.0 * std::abs(measured - rate) / double(rate), "% (goal <= 5)");
    print("over", elapsed, "s");
    return 0;
}

int md5(const QString& path) {
    const qint64 size = QFileInfo(path).size();
    bench::LatenessProbe probe;
    QElapsedTimer clock;
    clock.start();
    // waitFor() keeps this thread's event loop running, so the probe sees any hold-up the hashing
    // causes here.
    const QByteArray hex = QCoro::waitFor(FileChecksum::md5Hex(path));
    const double seconds = clock.elapsed() / 1000.0;
    // Even an empty file has a 32-digit MD5, so an empty string is taken as failure.
    if (hex.isEmpty()) {
        std::printf("cannot hash %s\n", qPrintable(path));
        return 1;
    }
    std::printf("md5 %s\n", hex.constData());
    print("FileChecksum::md5Hex", size / seconds / 1e6, "MB/s");
    print("interface timer worst lateness meanwhile", probe.worst(), "ms");
    return 0;
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString mode = args.value(1);
    if (mode == QLatin1String("resume") && args.size() > 3)
        return resume(args.at(2), args.at(3).toLongLong());
    // Three operands follow this mode, so with the program and the mode itself the list must hold
    // five entries.
    if (mode == QLatin1String("limit") && args.size() > 4)
        return limit(args.at(2), args.at(3).toLongLong(), args.at(4).toInt());
    if (mode == QLatin1String("md5") && args.size() > 2)
        return md5(args.at(2));
    std::fprintf(
        stderr,
        "usage: bench_transfer resume <origin> <bytes> | limit <origin> <bytes/s> <s> | md5 <file>\n");
    return 2;
}
