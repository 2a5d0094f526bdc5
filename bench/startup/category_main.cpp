// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Time from opening a stored category of 2000 items to the first frame that shows its page.
// Serves a generated catalogue in-process, stores the category through the offline store, then
// opens its page RUNS times and prints each time and the median.
#include "../support/BenchSupport.h"
#include "app/QmlModules.h"
#include "app/QmlRegistration.h"
#include "app/ServiceRegistry.h"
#include "devserver/DevServer.h"
#include "settings/PreferencesStore.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <functional>
#include <utility>
#include <vector>

namespace {
// Sizes the generated catalogue and is printed in each result line, so the two stay in step.
constexpr int kItems = 2000;
} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    // Unset, non-numeric, zero or negative RUNS all fall back to 15.
    const int runs = qEnvironmentVariableIntValue("RUNS") > 0 ? qEnvironmentVariableIntValue("RUNS") : 15;
    QTextStream out(stdout);

    DevServer server(QStringLiteral(BRELTA_DEVSERVER_DEFAULT_DATA));
    server.setSynthetic(21, 2, kItems);
    if (!server.listen(0)) {
        out << "The sample server did not start" << Qt::endl;
        return 1;
    }
    // Comes after listen(), since the origin has to name the port in use, and before the registry
    // is first used, so that services find this server in the environment.
    bench::pointAt(server);

    ServiceRegistry::instance().setPreferences(PreferencesStore::open());
    registerBreltaTypes();
    QQmlApplicationEngine engine;
    QQuickWindow* window = bench::loadWindow(engine, "qrc:/bench/category.qml");
    if (!window)
        return 1;

    // One audio and one video category: their pages build different tiles.
    for (const auto& [key, audio] : {std::pair{QStringLiteral("AudioSub01"), true},
                                     std::pair{QStringLiteral("VideoOnDemandSub01"), false}}) {
        if (!server.categoryKeys().contains(key)) {
            out << "The sample catalogue has no " << key << Qt::endl;
            return 1;
        }
        // Still true from the previous category on the second pass; without the reset the wait
        // below would end at once.
        window->setProperty("ready", false);
        QMetaObject::invokeMethod(window, "prepare", Q_ARG(QVariant, key), Q_ARG(QVariant, audio));
        if (!bench::waitFor([&] { return window->property("ready").toBool(); }, 60000)) {
            out << "The category " << key << " could not be stored" << Qt::endl;
            return 1;
        }
        // A condition that never holds turns waitFor into a pause that keeps handling events, so
        // work left over from storing settles before the timing.
        bench::waitFor([] { return false; }, 500);

        std::vector<double> times;
        for (int i = 0; i < runs; ++i) {
            std::atomic<bool> shown = false;
            QElapsedTimer timer;
            // The direct connection takes the time on the thread that emits the signal, which may
            // be the render thread, rather than after a trip through this thread's event queue.
            // Hence the atomic flag.
            auto c = QObject::connect(
                window, &QQuickWindow::frameSwapped, window,
                [&] {
                    if (!shown)
                        times.push_back(timer.nsecsElapsed() / 1e6);
                    // Set after the push: once the waiting thread sees the flag, the sample is
                    // already in times.
                    shown = true;
                },
                Qt::DirectConnection);
            timer.start();
            QMetaObject::invokeMethod(window, "openPage");
            window->requestUpdate();
            bench::waitFor([&] { return shown.load(); }, 10000);
            // The lambda refers to this round's locals, so the connection has to end with the
            // round.
            QObject::disconnect(c);
            QMetaObject::invokeMethod(window, "closePage");
            bench::waitFor([] { return false; }, 200);
        }
        // A sorted copy, so that the times are still printed in the order they were run.
        std::vector<double> sorted = times;
        std::sort(sorted.begin(), sorted.end());
        out << "category " << key << " (" << kItems << " items, stored, " << (audio ? "audio" : "video")
            << " tiles): open to first frame, ms:";
        for (double t : times)
            out << " " << QString::number(t, 'f', 1);
        out << Qt::endl;
        // A round that hits the 10 s limit may add no sample, so there can be fewer than runs, or
        // none. With 15 samples the median is index 7; an even number gives the upper of the
        // middle two.
        if (!sorted.empty())
            out << "median open-to-first-frame (" << (audio ? "audio" : "video")
                << "): " << QString::number(sorted[sorted.size() / 2], 'f', 1) << " ms (goal at most 100)"
                << Qt::endl;
    }
    // Runs while the application, engine and server still exist; these locals are destroyed only
    // on return.
    ServiceRegistry::instance().dispose();
    return 0;
}
