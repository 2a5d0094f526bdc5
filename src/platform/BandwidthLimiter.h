// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QMutex>
#include <QtGlobal>

// A token bucket shared by every transfer that should together stay under one rate: each takes
// the bytes it may read now, and waits when it gets none. Safe from any thread.
class BandwidthLimiter {
public:
    BandwidthLimiter() = default;
    BandwidthLimiter(const BandwidthLimiter&) = delete;
    BandwidthLimiter& operator=(const BandwidthLimiter&) = delete;

    // The one the downloads share (the "download_bandwidth" setting).
    static BandwidthLimiter* shared();

    // 0: no limit.
    void setBytesPerSecond(qint64 bytesPerSecond);
    qint64 bytesPerSecond() const;

    // How many of wanted bytes may be read now (all of them without a limit), taken from the bucket.
    qint64 take(qint64 wanted);
    // Milliseconds until take() gives something again (0 when it would now).
    int msUntilAvailable() const;

    // The most a bucket holds: a tenth of a second's worth, so an idle moment does not buy a burst
    // that would show as a spike in the rate, but at least one network read.
    static constexpr qint64 minBurst = 16 * 1024;

private:
    void refill(); // with the mutex held
    qint64 capacity() const { return qMax(minBurst, m_rate / 10); }

    mutable QMutex m_mutex;
    qint64 m_rate = 0;
    double m_tokens = 0;
    QElapsedTimer m_clock;
    qint64 m_lastNs = 0;
};
