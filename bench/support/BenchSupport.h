// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the in-process benchmarks share: waiting on the event loop, pointing the program's services
// at a sample catalogue server, and loading a benchmark window.

#include "devserver/DevServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QUrl>

#include <functional>

namespace bench {

// Runs the event loop until done() or ms have passed; answers done(). The loop sleeps between
// events as the program's own does: a loop that polls would take a whole core from the render
// threads on a two-core machine, and the frames it measures would come late for that alone.
inline bool waitFor(const std::function<bool()>& done, int ms) {
    QElapsedTimer t;
    t.start();
    // Wakes the loop now and then to look at done() (which may turn true on another thread).
    QTimer look;
    look.setInterval(2);
    look.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return done();
}

// Every service origin the program reads goes to server (which is listening).
inline void pointAt(const DevServer& server) {
    const QByteArray origin = server.origin().toUtf8();
    for (const char* name : {"BRELTA_CATALOG_ORIGIN", "BRELTA_ALERTS_ORIGIN", "BRELTA_ARTWORK_ORIGIN"})
        qputenv(name, origin);
    qputenv("BRELTA_PROBE_HOST", "localhost");
}

// Loads the window at url with the program's QML modules; null when it does not load.
inline QQuickWindow* loadWindow(QQmlApplicationEngine& engine, const char* url) {
    engine.addImportPath(QStringLiteral("qrc:/")); // where the program's own modules live
    engine.load(QUrl(QString::fromLatin1(url)));
    return engine.rootObjects().isEmpty() ? nullptr
                                          : qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
}

} // namespace bench
