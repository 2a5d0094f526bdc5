// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// While one download progresses on a stored 2000-item category page (500 records in the downloads
// index): the worst lateness of a 5 ms GUI timer, and how many tile state reads (each one a tile
// binding evaluated) every progress notification causes. First, the time a frame of that page takes
// while it scrolls under its glass app bar. Runs audio and video pages at two window
// heights, so the second figure shows whether it grows with the number of tiles on screen.
#include "../support/BenchSupport.h"
#include "app/ItemState.h"
#include "app/QmlModules.h"
#include "app/QmlRegistration.h"
#include "app/ServiceRegistry.h"
#include "catalog/CatalogJson.h"
#include "devserver/DevServer.h"
#include "offline/OfflineManager.h"
#include "settings/PreferencesStore.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QJsonArray>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {
// main() takes rows 1000 to 1499 of this page for the index and downloads rows 0 to 5, so the page
// must stay longer than 1000 + kIndexRecords and the two ranges must not meet.
constexpr int kItems = 2000;
constexpr int kIndexRecords = 500;
constexpr qint64 kBytesPerSecond = 24000; // a sample video then takes about four seconds

// Runs the event loop with a 5 ms timer, calls start() after a settling pause, and returns each
// later beat's lateness in ms until done() or the time limit.
std::vector<double> beatLateness(const std::function<void()>& start, const std::function<bool()>& done,
                                 int limitMs) {
    std::vector<double> late;
    bool started = false;
    QEventLoop loop;
    QElapsedTimer since;
    QTimer beat;
    beat.setTimerType(Qt::PreciseTimer);
    beat.setInterval(5);
    // Each sample is the gap since the previous beat minus the 5 ms interval, cut off at 0: a gap
    // of 12 ms gives 7, one of 4.8 ms gives 0. The clock restarts before done() runs, so the cost
    // of done() falls into the next gap.
    QObject::connect(&beat, &QTimer::timeout, &loop, [&] {
        if (started)
            late.push_back(std::max(0.0, since.nsecsElapsed() / 1e6 - 5.0));
        since.restart();
        if (started && done())
            loop.quit();
    });
    // Beats before the flag is set are not recorded. The first recorded one still measures from
    // the beat before start(), so time that start() blocks the thread shows in the results.
    QTimer::singleShot(300, &loop, [&] {
        start();
        started = true;
    });
    // The limit counts from the start of the loop and so includes the 300 ms pause. Reaching it
    // returns the samples so far, just as done() does.
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    since.start();
    beat.start();
    loop.exec();
    return late;
}

// Takes a copy because sorting loses the order of the beats, which the BENCH_TRACE output needs.
// The p99 index is rounded down: 250 samples give 247. An empty list gives 0 for both figures.
QString worstAndP99(std::vector<double> late) {
    std::sort(late.begin(), late.end());
    const double worst = late.empty() ? 0 : late.back();
    const double p99 = late.empty() ? 0 : late[size_t(late.size() * 0.99)];
    return QStringLiteral("worst %1 ms, p99 %2 ms").arg(worst, 0, 'f', 1).arg(p99, 0, 'f', 1);
}

void collect(QQuickItem* root, const std::function<bool(QQuickItem*)>& wanted, QList<QQuickItem*>& out) {
    if (wanted(root))
        out << root;
    for (QQuickItem* child : root->childItems())
        collect(child, wanted, out);
}

// The mean time between frames while the list under the page's glass app bar scrolls by a few
// pixels every frame (so the blur behind the bar is made again each time), over 120 frames.
double scrollingFrameMs(QQuickWindow* window) {
    QList<QQuickItem*> lists;
    collect(
        window->contentItem(), [](QQuickItem* i) { return i->inherits("QQuickListView") && i->isVisible(); },
        lists);
    if (lists.isEmpty())
        return -1;
    QQuickItem* list = lists.constFirst();
    int frames = 0;
    QElapsedTimer clock;
    QEventLoop loop;
    const auto swapped = QObject::connect(
        window, &QQuickWindow::frameSwapped, &loop,
        [&] {
            if (frames == 0)
                clock.start();
            if (++frames > 120) {
                loop.quit();
                return;
            }
            list->setProperty("contentY", 400 + 3 * (frames % 40));
        },
        Qt::QueuedConnection);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    list->setProperty("contentY", 400);
    window->update();
    loop.exec();
    QObject::disconnect(swapped);
    return frames > 1 ? clock.nsecsElapsed() / 1e6 / (frames - 1) : -1;
}

// QML may append a generated suffix to a type's class name, hence the prefix test. An item counts
// as visible only when its ancestors are too; its position is not checked.
int countTiles(QQuickItem* root, const char* type) {
    int n = QByteArray(root->metaObject()->className()).startsWith(type) && root->isVisible();
    for (QQuickItem* child : root->childItems())
        n += countTiles(child, type);
    return n;
}
} // namespace

int main(int argc, char* argv[]) {
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QTextStream out(stdout);

    DevServer server(QStringLiteral(BRELTA_DEVSERVER_DEFAULT_DATA));
    server.setSynthetic(21, 2, kItems);
    server.setThrottle(QStringLiteral("/media/*"), kBytesPerSecond);
    if (!server.listen(0)) {
        out << "The sample server did not start" << Qt::endl;
        return 1;
    }
    bench::pointAt(server);

    ServiceRegistry::instance().setPreferences(PreferencesStore::open());
    registerBreltaTypes();
    OfflineManager* offline = ServiceRegistry::instance().offlineManager();
    offline->initialize();
    bench::waitFor([&] { return offline->initialized(); }, 10000);

    QQmlApplicationEngine engine;
    QQuickWindow* window = bench::loadWindow(engine, "qrc:/bench/tiles.qml");
    if (!window)
        return 1;

    struct Run {
        QString key;
        bool audio;
        const char* tileType;
    };
    const Run kinds[] = {{QStringLiteral("AudioSub01"), true, "AudioListTile"},
                         {QStringLiteral("VideoOnDemandSub01"), false, "VideoListTile"}};
    int next = 0;
    for (const Run& run : kinds) {
        window->setProperty("ready", false);
        QMetaObject::invokeMethod(window, "prepare", Q_ARG(QVariant, run.key));
        if (!bench::waitFor([&] { return window->property("ready").toBool(); }, 60000)) {
            out << "The category " << run.key << " could not be stored" << Qt::endl;
            return 1;
        }
        const QJsonArray media =
            offline->cachedCategory(run.key)
                .value_or(QJsonObject{})[QLatin1String("category")][QLatin1String("media")]
                .toArray();
        // The index holds records of items further down the same page, as after downloading some.
        if (offline->downloadIndex().items().size() < kIndexRecords) {
            for (int i = 0; i < kIndexRecords; ++i) {
                QJsonObject record = media.at(1000 + i).toObject();
                record.insert(QStringLiteral("type"),
                              run.audio ? QStringLiteral("audio") : QStringLiteral("video"));
                offline->downloadIndex().put(MediaItem(record));
            }
        }

        // The glass app bar over the scrolling page: the time a frame takes, the blur behind the
        // bar made again in each (the median of five rounds, so that a busy machine weighs less).
        if (run.audio) {
            window->show();
            window->resize(1200, 800);
            QMetaObject::invokeMethod(window, "openPage", Q_ARG(QVariant, run.key),
                                      Q_ARG(QVariant, run.audio));
            bench::waitFor([] { return false; }, 1500);
            QList<QQuickItem*> blurs;
            collect(
                window->contentItem(),
                [](QQuickItem* i) { return i->objectName() == QLatin1String("glassBlur"); }, blurs);
            scrollingFrameMs(window); // warm-up
            std::vector<double> rounds;
            for (int round = 0; round < 5; ++round)
                rounds.push_back(scrollingFrameMs(window));
            std::sort(rounds.begin(), rounds.end());
            out << "glass app bar over a scrolling 1200x800 page (" << blurs.size()
                << " glass blur): " << QString::number(rounds[rounds.size() / 2], 'f', 2) << " ms a frame"
                << Qt::endl;
            QMetaObject::invokeMethod(window, "closePage");
            bench::waitFor([] { return false; }, 300);
        }

        // The hidden pass draws no frames: what is left is the program's own work per tick.
        for (const auto& [height, shown] :
             {std::pair{800, true}, std::pair{1600, true}, std::pair{1600, false}}) {
            window->show();
            window->resize(1200, height);
            QMetaObject::invokeMethod(window, "openPage", Q_ARG(QVariant, run.key),
                                      Q_ARG(QVariant, run.audio));
            bench::waitFor([] { return false; }, 1500);
            const int tiles = countTiles(window->contentItem(), run.tileType);
            if (!shown)
                window->hide();

            const QJsonObject item = media.at(next++).toObject();
            const QString id = itemId(item);
            int ticks = 0;
            double lastSeen = -1;
            auto tickWatch = QObject::connect(offline, &OfflineManager::changed, offline, [&] {
                const double f = offline->downloadProgress().value(id, 0.0).toDouble();
                if (f > 0 && f != lastSeen)
                    ++ticks;
                lastSeen = f;
            });
            const qint64 readsBefore = ItemState::readCount();

            const std::vector<double> late = beatLateness(
                [&] { offline->downloadMedia(item, !run.audio); },
                [&] {
                    return offline->downloadIndex().contains(id) && !offline->downloadProgress().contains(id);
                },
                60000);
            QObject::disconnect(tickWatch);
            if (qEnvironmentVariableIsSet("BENCH_TRACE")) {
                out << "samples " << late.size() << ":";
                for (size_t i = 0; i < late.size(); ++i)
                    if (late[i] > 10)
                        out << " #" << i << "=" << QString::number(late[i], 'f', 0);
                out << Qt::endl;
            }
            const qint64 reads = ItemState::readCount() - readsBefore;

            out << (run.audio ? "audio" : "video") << " page, " << tiles << " tiles"
                << (shown ? " on screen, " : " in a hidden window, ") << kIndexRecords
                << " records indexed: " << ticks << " progress ticks; tile state reads per tick "
                << QString::number(ticks > 0 ? double(reads) / ticks : 0, 'f', 1) << "; 5 ms timer lateness "
                << worstAndP99(late) << " (goal: worst at most 20); the same page idle: "
                << worstAndP99(beatLateness([] {}, [] { return false; }, 3000)) << Qt::endl;
            QMetaObject::invokeMethod(window, "closePage");
            bench::waitFor([] { return false; }, 300);
        }
    }
    ServiceRegistry::instance().dispose();
    return 0;
}
