// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HostProbe.h"

#include "platform/SignalWait.h"
#include <QHostInfo>
#include <QPointer>
#include <atomic>
#include <chrono>

namespace {
// Resolves a host name without blocking, turning the lookup's callback into a signal that a
// coroutine awaits under a time limit. A waiter object carries the addresses from the callback to
// the coroutine, which copies them or, on a timeout, cancels the lookup, and then schedules the
// waiter's deletion.
std::atomic<int> g_lookups{0};
}

int HostProbe::lookupCount() {
    return g_lookups.load();
}

QCoro::Task<QList<QHostAddress>> HostProbe::lookup(QString host, int timeoutMs) {
    // Counted before the check for a blank name, so blank hosts raise the count too.
    ++g_lookups;
    if (host.trimmed().isEmpty())
        co_return QList<QHostAddress>{};
    auto* waiter = new HostLookupWaiter();
    QPointer<HostLookupWaiter> guard(waiter);
    const int id = QHostInfo::lookupHost(host, waiter, [waiter](const QHostInfo& info) {
        if (info.error() == QHostInfo::NoError)
            waiter->addresses = info.addresses();
        waiter->finished = true;
        emit waiter->done();
    });
    // A done() emitted before the wait begins would be missed, so the flag is checked first.
    if (!waiter->finished)
        co_await signalOrTimeout(waiter, &HostLookupWaiter::done, std::max(0, timeoutMs));
    QList<QHostAddress> out;
    if (guard) {
        if (waiter->finished)
            out = waiter->addresses;
        else
            QHostInfo::abortHostLookup(id);
        waiter->deleteLater();
    }
    co_return out;
}
