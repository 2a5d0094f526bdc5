// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the benchmarks measure with, on QtCore alone: memory from /proc, a median, and how late a
// 5 ms timer on the interface thread fires.

#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace bench {

// A "Vm…:" line of /proc/self/status in kB, or -1.
inline qint64 statusKb(const char* field) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLongLong();
    return -1;
}
inline qint64 rssKb() {
    return statusKb("VmRSS:");
}

inline double median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// How late a 5 ms timer on the interface thread fires: each beat's lateness in ms, from now on.
struct LatenessProbe {
    QTimer timer;
    QElapsedTimer clock;
    qint64 last = 0;
    std::vector<double> late;
    LatenessProbe() {
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            const qint64 now = clock.nsecsElapsed();
            late.push_back(std::max<qint64>(0, now - last - 5'000'000) / 1e6);
            last = now;
        });
        clock.start();
        last = clock.nsecsElapsed();
        timer.start();
    }
    double worst() const { return late.empty() ? 0 : *std::max_element(late.begin(), late.end()); }
    // The lateness 99 beats in 100 stay under: a busy shared machine shows in the worst beat alone.
    double p99() const {
        if (late.empty())
            return 0;
        std::vector<double> v = late;
        std::sort(v.begin(), v.end());
        return v[std::min(v.size() - 1, v.size() * 99 / 100)];
    }
};

} // namespace bench
