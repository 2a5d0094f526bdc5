// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BandwidthLimiter.h"

#include <cmath>

BandwidthLimiter* BandwidthLimiter::shared() {
    static BandwidthLimiter limiter;
    return &limiter;
}

void BandwidthLimiter::setBytesPerSecond(qint64 bytesPerSecond) {
    const QMutexLocker lock(&m_mutex);
    m_rate = qMax<qint64>(0, bytesPerSecond);
    // A new rate starts from an empty bucket: what the old one held was earned at another pace.
    m_tokens = 0;
    m_clock.start();
    m_lastNs = 0;
}

qint64 BandwidthLimiter::bytesPerSecond() const {
    const QMutexLocker lock(&m_mutex);
    return m_rate;
}

void BandwidthLimiter::refill() {
    if (!m_clock.isValid()) {
        m_clock.start();
        m_lastNs = 0;
    }
    const qint64 now = m_clock.nsecsElapsed();
    m_tokens = qMin(double(capacity()), m_tokens + double(now - m_lastNs) * double(m_rate) / 1e9);
    m_lastNs = now;
}

qint64 BandwidthLimiter::take(qint64 wanted) {
    const QMutexLocker lock(&m_mutex);
    if (m_rate <= 0 || wanted <= 0)
        return qMax<qint64>(0, wanted);
    refill();
    const qint64 n = qMin<qint64>(wanted, qint64(m_tokens));
    m_tokens -= double(n);
    return n;
}

int BandwidthLimiter::msUntilAvailable() const {
    const QMutexLocker lock(&m_mutex);
    if (m_rate <= 0)
        return 0;
    const_cast<BandwidthLimiter*>(this)->refill();
    // Wait for a useful amount (a few kilobytes), not one byte at a time.
    const double want = double(qMin<qint64>(capacity() / 2, 8 * 1024));
    if (m_tokens >= want)
        return 0;
    return qMax(1, int(std::ceil((want - m_tokens) * 1000.0 / double(m_rate))));
}
