// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QFuture>
#include <QObject>
#include <QString>
#include <functional>

// Writes one file atomically, one write at a time. Saves asked for while a write is under way are
// coalesced into one later write of the latest state. The state is captured on the calling thread
// (cheap: implicitly shared data) and encoded and written on a worker thread.
class CoalescingFileWriter : public QObject {
    Q_OBJECT
public:
    struct Job {
        QString path;                       // empty with error set when no folder could be found
        std::function<QByteArray()> encode; // runs on a worker thread
        QString error;
    };
    using Snapshot = std::function<Job()>;

    explicit CoalescingFileWriter(Snapshot snapshot, QObject* parent = nullptr);
    // Waits for a write in flight and writes what is still unwritten before going away.
    ~CoalescingFileWriter() override;

    // Asks for a write of the state as it is now; returns at once.
    void request();
    // Asks for a write and waits until a write carrying this state has ended; true when it reached
    // the disk.
    QCoro::Task<bool> save();
    // Waits until everything asked for so far is written (true at once when nothing is pending).
    QCoro::Task<bool> flush();
    // Records a change without starting a write; the next request or writeOutNow carries it.
    void noteChanged() { ++m_requested; }
    // Writes what is still unwritten now, on this thread, after any write in flight. For the end
    // of the program, when no event loop will run the usual write. Does nothing while held.
    bool writeOutNow();

    // While held, requests only accumulate (the file must not be rewritten before it was read).
    void hold();
    void release();
    bool isHeld() const { return m_held; }
    bool isPending() const { return m_done < m_requested; }

    // Called on the GUI thread after a failed write with the reason.
    void setErrorHandler(std::function<void(const QString&)> handler) { m_onError = std::move(handler); }

    qint64 bytesWritten() const { return m_bytesWritten; }
    int writeCount() const { return m_writeCount; }

signals:
    void writeFinished(quint64 generation, bool ok);

private:
    struct Outcome {
        bool ok = false;
        QString error;
        qint64 bytes = 0;
    };
    static Outcome perform(const Job& job);
    QCoro::Task<> run();
    QCoro::Task<bool> waitFor(quint64 generation);

    Snapshot m_snapshot;
    std::function<void(const QString&)> m_onError;
    quint64 m_requested = 0;
    quint64 m_done = 0;
    bool m_lastOk = true;
    bool m_running = false;
    bool m_held = false;
    QFuture<Outcome> m_inFlight;
    qint64 m_bytesWritten = 0;
    int m_writeCount = 0;
};
