// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "offline/CoalescingFileWriter.h"

#include "platform/AtomicFile.h"
#include "platform/SignalWait.h"

#include <QCoroFuture>
#include <QPointer>
#include <QtConcurrent>
#include <algorithm>

CoalescingFileWriter::CoalescingFileWriter(Snapshot snapshot, QObject* parent)
    : QObject(parent), m_snapshot(std::move(snapshot)) {}

CoalescingFileWriter::~CoalescingFileWriter() {
    // A normal exit keeps the last state: the program saves nothing else at the end.
    writeOutNow();
}

bool CoalescingFileWriter::writeOutNow() {
    if (m_inFlight.isValid())
        m_inFlight.waitForFinished();
    // A write that failed (a full disk, say) is tried once more: the state is still only in memory.
    if ((!isPending() && m_lastOk) || m_held)
        return m_lastOk;
    const Outcome o = perform(m_snapshot());
    m_done = m_requested;
    m_lastOk = o.ok;
    if (o.ok) {
        m_bytesWritten += o.bytes;
        ++m_writeCount;
    } else if (m_onError) {
        m_onError(o.error);
    }
    return o.ok;
}

CoalescingFileWriter::Outcome CoalescingFileWriter::perform(const Job& job) {
    Outcome o;
    if (job.path.isEmpty()) {
        o.error = job.error.isEmpty() ? QStringLiteral("no folder") : job.error;
        return o;
    }
    const QByteArray bytes = job.encode ? job.encode() : QByteArray();
    o.ok = AtomicFile::write(job.path, bytes, &o.error);
    o.bytes = o.ok ? bytes.size() : 0;
    return o;
}

void CoalescingFileWriter::request() {
    ++m_requested;
    if (!m_running && !m_held)
        run();
}

QCoro::Task<bool> CoalescingFileWriter::save() {
    request();
    return waitFor(m_requested);
}

QCoro::Task<bool> CoalescingFileWriter::flush() {
    if (!m_lastOk && !isPending())
        ++m_requested; // the last write failed: what it carried is still only in memory
    if (!isPending())
        co_return m_lastOk;
    if (!m_running && !m_held)
        run();
    co_return co_await waitFor(m_requested);
}

QCoro::Task<bool> CoalescingFileWriter::waitFor(quint64 generation) {
    QPointer<CoalescingFileWriter> self(this);
    // Writes can end several times in a row; each wait is a one-shot awaiter of our own. The last
    // write carried the latest state, ours included, so its outcome is ours.
    while (self && m_done < generation)
        co_await signalOrTimeout(this, &CoalescingFileWriter::writeFinished);
    co_return self ? m_lastOk : false;
}

void CoalescingFileWriter::hold() {
    m_held = true;
}

void CoalescingFileWriter::release() {
    m_held = false;
    if (isPending() && !m_running)
        run();
}

QCoro::Task<> CoalescingFileWriter::run() {
    QPointer<CoalescingFileWriter> self(this);
    m_running = true;
    while (!m_held && m_done < m_requested) {
        const quint64 generation = m_requested;
        const Job job = m_snapshot();
        m_inFlight = QtConcurrent::run(&CoalescingFileWriter::perform, job);
        const Outcome o = co_await m_inFlight;
        if (!self)
            co_return;
        m_inFlight = {};
        m_done = std::max(m_done, generation); // writeOutNow may have gone further meanwhile
        m_lastOk = o.ok;
        if (o.ok) {
            m_bytesWritten += o.bytes;
            ++m_writeCount;
        } else if (m_onError) {
            m_onError(o.error);
        }
        emit writeFinished(generation, o.ok);
    }
    m_running = false;
}
