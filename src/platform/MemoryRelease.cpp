// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MemoryRelease.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QPointer>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <atomic>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// Caps glibc's allocation arenas and returns freed heap memory to the system in the background.
// releaseSoon starts a single-shot timer on the application's thread; its timeout hands trimNow to
// the global thread pool. g_running is set from that handover until the trim ends, so two trims
// never overlap.
Q_LOGGING_CATEGORY(lcMemory, "brelta.platform.memory")

namespace {
std::atomic<bool> g_running{false};
std::atomic<int> g_trims{0};

bool trimWanted() {
    return qEnvironmentVariable("BRELTA_MALLOC_TRIM") != QLatin1String("0");
}

void trimNow() {
#if defined(__GLIBC__)
    QElapsedTimer elapsed;
    elapsed.start();
    malloc_trim(0);
    qCDebug(lcMemory).noquote() << QStringLiteral("freed memory given back in %1 ms").arg(elapsed.elapsed());
#endif
    ++g_trims;
}

QTimer* pendingTimer() {
    static QPointer<QTimer> timer;
    // The timer belongs to the application object and the QPointer turns null when it is deleted,
    // so a later application object gets a new timer. Without an application the result is null.
    if (!timer && QCoreApplication::instance()) {
        timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        timer->setInterval(MemoryRelease::kDelayMs);
        QObject::connect(timer, &QTimer::timeout, [] {
            bool idle = false;
            // Claimed here rather than in the worker, so waitForIdleForTest also sees a trim that
            // is queued but has not begun.
            if (!g_running.compare_exchange_strong(idle, true))
                return; // one is still at work; it takes this release's memory too
            QThreadPool::globalInstance()->start([] {
                trimNow();
                g_running = false;
            });
        });
    }
    return timer;
}
} // namespace

namespace MemoryRelease {

void limitArenas() {
#if defined(__GLIBC__)
    if (!qEnvironmentVariableIsEmpty("MALLOC_ARENA_MAX"))
        return;
    bool ok = false;
    const int asked = qEnvironmentVariableIntValue("BRELTA_MALLOC_ARENAS", &ok);
    // Unset or not a number gives kArenas; 0 or a negative number parses but skips mallopt.
    const int arenas = ok ? asked : kArenas;
    if (arenas > 0)
        mallopt(M_ARENA_MAX, arenas);
#endif
}

void releaseSoon() {
#if defined(__GLIBC__)
    if (!trimWanted())
        return;
    QCoreApplication* app = QCoreApplication::instance();
    // A QTimer can be started only from its own thread, so a call from another one is queued and
    // runs again there.
    if (app && QThread::currentThread() != app->thread()) {
        QMetaObject::invokeMethod(app, &MemoryRelease::releaseSoon, Qt::QueuedConnection);
        return;
    }
    QTimer* timer = pendingTimer();
    // The first release of a burst sets the moment; later ones are taken by the same trim.
    if (timer && !timer->isActive())
        timer->start();
#endif
}

int trimsDone() {
    return g_trims;
}

void waitForIdleForTest() {
    QTimer* timer = pendingTimer();
    while ((timer && timer->isActive()) || g_running) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThreadPool::globalInstance()->waitForDone(20);
    }
}

} // namespace MemoryRelease
