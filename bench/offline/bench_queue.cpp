// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the download queue against a sample server (ORIGIN, e.g. http://127.0.0.1:PORT).
// Each mode prints "name: value" lines.
//   bench_queue batch ORIGIN N SIZE   N single downloads of SIZE-byte files through the real queue
//                                     (OfflineManager::queueMediaAsync) at the stored concurrency;
//                                     prints the URLs it fetched to BENCH_URL_LIST for curl
//   bench_queue busy ORIGIN JOBS SECONDS   JOBS throttled downloads running beside a window showing
//                                     the queue's rows; the GUI thread's timer lateness and the
//                                     progress updates a second per job
#include "../support/Measure.h"
#include "offline/DownloadQueue.h"
#include "offline/OfflineManager.h"
#include "settings/PreferencesStore.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <cstdio>

namespace {
void print(const char* name, double value, const char* unit) {
    std::printf("%-52s %12.3f %s\n", name, value, unit);
}

QJsonObject item(const QString& id, const QString& url) {
    return QJsonObject{{QStringLiteral("guid"), id},
                       {QStringLiteral("title"), QStringLiteral("Pista ") + id},
                       {QStringLiteral("files"),
                        QJsonArray{QJsonObject{{QStringLiteral("progressiveDownloadURL"), url},
                                               {QStringLiteral("format"), QStringLiteral("mp3")}}}}};
}

// One download left going; counts itself done.
QCoro::Task<> fetchOne(OfflineManager* m, QJsonObject entry, int* done, int* failed) {
    const bool ok = co_await m->queueMediaAsync(std::move(entry), false);
    ++*(ok ? done : failed);
}

void control(const QString& origin, const QString& what) {
    QNetworkAccessManager nam;
    QNetworkReply* reply = nam.get(QNetworkRequest(QUrl(origin + QStringLiteral("/__control/") + what)));
    while (!reply->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    reply->deleteLater();
}

struct Home {
    QTemporaryDir dir;
    Home() {
        qputenv("LOCALAPPDATA", (dir.path() + QStringLiteral("/appdata")).toUtf8());
        PreferencesStore::openAt(dir.path() + QStringLiteral("/prefs.json"));
    }
};

void initialize(OfflineManager& m) {
    m.initializeAsync();
    while (!m.catalogStore().isLoaded() || !m.downloadIndex().isLoaded())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

int batch(const QString& origin, int n, qint64 size) {
    Home home;
    OfflineManager m;
    initialize(m);
    QList<QJsonObject> entries;
    QFile list(qEnvironmentVariable("BENCH_URL_LIST"));
    const bool listing = !list.fileName().isEmpty() && list.open(QIODevice::WriteOnly);
    for (int i = 0; i < n; ++i) {
        // Sizes differ by a byte, so every file is its own address (and its own validator).
        const QString url = origin + QStringLiteral("/synthetic/blob/%1.mp3").arg(size + i);
        entries.append(item(QStringLiteral("b%1").arg(i, 3, 10, QLatin1Char('0')), url));
        if (listing)
            list.write(url.toUtf8() + '\n');
    }
    if (listing)
        list.close();
    int done = 0, failed = 0;
    QElapsedTimer t;
    t.start();
    for (const QJsonObject& e : entries)
        fetchOne(&m, e, &done, &failed);
    while (done + failed < n)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const double seconds = t.nsecsElapsed() / 1e9;
    qint64 bytes = 0;
    for (int i = 0; i < n; ++i)
        bytes += size + i;
    print("queue batch: items", n, "");
    print("queue batch: failed", failed, "");
    print("queue batch: concurrency", m.queue()->concurrency(), "");
    print("queue batch: wall time", seconds, "s");
    print("queue batch throughput", bytes / seconds / 1e6, "MB/s");
    return failed == 0 ? 0 : 1;
}

int busy(const QString& origin, int jobs, int seconds) {
    Home home;
    // Every job runs at once; each is throttled by the server so that all stay on their way.
    OfflineManager m;
    initialize(m);
    m.queue()->setConcurrency(jobs);
    control(origin, QStringLiteral("throttle?path=/synthetic/blob/*&bps=200000"));
    DownloadQueue* queue = m.queue();

    // A window listing the queue's rows as the downloads page does: one delegate per job reading
    // the roles that change while it runs.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        ListView {
            width: 800; height: 600
            delegate: Item {
                required property string title
                required property string state
                required property double received
                required property double total
                required property double speed
                required property int secondsLeft
                required property double progress
                width: ListView.view.width; height: 64
                Rectangle { width: parent.width * parent.progress; height: 4; color: "steelblue" }
                Text {
                    y: 8
                    text: parent.title + " " + parent.state + " " + Math.round(parent.received / 1024) + " / "
                          + Math.round(parent.total / 1024) + " kB, " + Math.round(parent.speed / 1024)
                          + " kB/s, " + parent.secondsLeft + " s"
                }
            }
        })",
                      QUrl());
    QQuickWindow window;
    window.resize(800, 600);
    QObject* made =
        component.createWithInitialProperties({{QStringLiteral("model"), QVariant::fromValue(queue)}});
    auto* view = qobject_cast<QQuickItem*>(made);
    if (!view) {
        std::printf("the list did not load: %s\n", qPrintable(component.errorString()));
        return 1;
    }
    view->setParentItem(window.contentItem());
    window.show();

    // Files large enough to outlast the measurement at the throttled rate.
    const qint64 size = qint64(200000) * (seconds + 10);
    int done = 0, failed = 0;
    for (int i = 0; i < jobs; ++i)
        fetchOne(&m,
                 item(QStringLiteral("busy%1").arg(i),
                      origin + QStringLiteral("/synthetic/blob/%1.mp3").arg(size + i)),
                 &done, &failed);
    while (queue->activeCount() < jobs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

    QHash<int, int> updates; // per row: changes of its progress or bytes
    QObject::connect(queue, &QAbstractItemModel::dataChanged, queue,
                     [&](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                         if (!roles.isEmpty() && !roles.contains(DownloadQueue::ReceivedRole) &&
                             !roles.contains(DownloadQueue::ProgressRole))
                             return;
                         for (int r = from.row(); r <= to.row(); ++r)
                             ++updates[r];
                     });
    int frames = 0;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&frames] { ++frames; });
    bench::LatenessProbe probe;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < seconds * 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double took = t.elapsed() / 1000.0;
    const int runningAtEnd = queue->activeCount();
    double most = 0, sum = 0;
    for (int r = 0; r < jobs; ++r) {
        const double perSecond = updates.value(r) / took;
        most = std::max(most, perSecond);
        sum += perSecond;
    }
    print("busy queue: jobs running (start / end)", jobs, "");
    print("busy queue: jobs still running at the end", runningAtEnd, "");
    print("busy queue: seconds measured", took, "s");
    print("busy queue: frames drawn", frames, "");
    print("busy queue: worst 5 ms GUI timer lateness", probe.worst(), "ms (goal <= 5)");
    print("busy queue: 99th percentile 5 ms timer lateness", probe.p99(), "ms");
    print("busy queue: progress updates a second per job (mean)", sum / jobs, "");
    print("busy queue: progress updates a second per job (most)", most, "(goal <= 10)");
    queue->pauseAll();
    control(origin, QStringLiteral("clear"));
    delete made;
    return 0;
}
} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString mode = args.value(1);
    if (mode == QLatin1String("batch") && args.size() > 4)
        return batch(args.at(2), args.at(3).toInt(), args.at(4).toLongLong());
    if (mode == QLatin1String("busy") && args.size() > 4)
        return busy(args.at(2), args.at(3).toInt(), args.at(4).toInt());
    std::fprintf(stderr, "usage: bench_queue batch ORIGIN N SIZE | busy ORIGIN JOBS SECONDS\n");
    return 2;
}
