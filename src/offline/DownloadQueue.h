// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "offline/CoalescingFileWriter.h"

#include <QAbstractListModel>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

#include <functional>
#include <memory>

// The one download queue of the program: one row per job (an item to store), each in a state
// (queued, downloading, paused, waiting, verifying, done, failed). A few jobs run at a time
// (concurrency). A download-all of a category or playlist is a group of jobs; a group runs its
// items one after another, so cancelling it leaves only the file on its way to finish, while other
// groups and single downloads run beside it. The jobs are kept in "download_queue.json" (written
// atomically), so after a restart the queue goes on where it was: jobs that were downloading come
// back queued.
//
// The fetch step (download, verify, record) is given by the owner, so the scheduling can be tested
// with any fetch; the queue retries network failures with growing pauses and fetches a damaged
// file once more before the job fails.
class DownloadQueue : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countersChanged FINAL)
    Q_PROPERTY(int activeCount READ activeCount NOTIFY countersChanged FINAL)
    Q_PROPERTY(int pendingCount READ pendingCount NOTIFY countersChanged FINAL)
    // Jobs whose file is stored. The downloads page lists those among the stored downloads, not in
    // the queue; clearFinished() takes them (and the failed ones) out of the model.
    Q_PROPERTY(int doneCount READ doneCount NOTIFY countersChanged FINAL)
    Q_PROPERTY(double progress READ progress NOTIFY countersChanged FINAL)
    Q_PROPERTY(int concurrency READ concurrency WRITE setConcurrency NOTIFY concurrencyChanged FINAL)

public:
    enum class State { Queued, Downloading, Paused, Waiting, Verifying, Done, Failed };
    Q_ENUM(State)
    enum Role {
        ItemIdRole = Qt::UserRole + 1,
        TitleRole,
        ImageUrlRole,
        IsVideoRole,
        GroupRole,
        StateRole,
        WaitReasonRole,
        ReceivedRole,
        TotalRole,
        SpeedRole,
        SecondsLeftRole,
        ReasonRole,
        ProgressRole,
    };

    struct Entry {
        QJsonObject item;
        bool isVideo = false;
    };

    // How one fetch ended.
    // Offline: no connection at all before anything was fetched; the job waits for the network
    // and whoever asked for it hears "not now" (false) at once. NetworkError: the transfer broke.
    enum class Outcome { Stored, NetworkError, Offline, Corrupt, NoSpace, Failed, Stopped };
    struct FetchResult {
        Outcome outcome = Outcome::Failed;
        QString reason; // shown to the user (interface language) when the job fails
    };
    // What a fetch gets: the job's item, a progress report, and hooks the fetch may fill so that
    // pausing or cancelling the job stops the transfer (a fetch that cannot stop leaves them empty).
    struct Control {
        std::function<void()> pause;
        std::function<void()> cancel;
    };
    struct FetchContext {
        QString id;
        QJsonObject item;
        bool isVideo = false;
        std::function<void(qint64 received, qint64 total)> progress;
        std::function<void()> verifying; // the file is all there and being checked
        std::shared_ptr<Control> control;
    };
    using Fetch = std::function<QCoro::Task<FetchResult>(FetchContext)>;
    using IsDownloaded = std::function<bool(const QString& id)>;
    // Why a job may not start now: "network", "disk", "metered" or "" (it may).
    using WaitCheck = std::function<QString(const QString& id, const QJsonObject& item, bool isVideo,
                                            qint64 remainingBytes)>;
    // The folder of "download_queue.json" (empty when none can be found).
    using Folder = std::function<QString()>;

    struct Progress {
        int total = 0;
        int done = 0;   // stored, now or before the run
        int failed = 0; // tried, and not stored
        bool running = false;
    };

    static constexpr auto fileName = "download_queue.json";
    static constexpr qint64 maxFileBytes = 16 * 1024 * 1024;
    static constexpr int maxConcurrency = 6;
    static constexpr int defaultConcurrency = 2;

    DownloadQueue(Fetch fetch, IsDownloaded isDownloaded, Folder folder = {}, QObject* parent = nullptr);
    ~DownloadQueue() override;

    void setWaitCheck(WaitCheck check) { m_waitCheck = std::move(check); }

    // Reads "download_queue.json" (once the folder is known) and starts what it holds. A file that
    // is too big or does not parse is set aside and the queue starts empty.
    void load();
    bool isLoaded() const { return m_loaded; }
    // Waits until what is in memory is on disk.
    QCoro::Task<bool> flush() { return m_writer.flush(); }
    CoalescingFileWriter& writer() { return m_writer; }

    // Waited for by a run before its first item (the group already counts as running): false ends it.
    using Ready = std::function<QCoro::Task<bool>()>;

    // Runs a download-all for groupKey; true once it has been through all its items, false when
    // it was cancelled or not ready. A group already running adds nothing: the call is false at
    // once and the running one goes on.
    QCoro::Task<bool> enqueue(QList<Entry> items, QString groupKey, Ready ready = {});
    // One item on its own; true once stored, false once it failed or has to wait for the network
    // (it then stays queued and starts when the connection is back). An item already in the queue
    // is not added twice: the call waits for that job.
    QCoro::Task<bool> enqueueOne(QJsonObject item, bool isVideo);
    // Stops a group's run: its jobs that have not started go, the one on its way finishes.
    void cancelGroup(const QString& groupKey);
    void cancelAll();

    bool isRunning(const QString& groupKey) const { return m_groups.contains(groupKey); }
    // The running groups, in the order they started.
    QStringList groups() const { return m_order; }
    // Of a running group; all zero and not running for any other.
    Progress progress(const QString& groupKey) const;
    static QVariantMap toMap(const Progress& progress);

    // ---- The model
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_jobs.size()); }
    int activeCount() const;
    int pendingCount() const;
    int doneCount() const;
    double progress() const;
    int concurrency() const { return m_concurrency; }
    // Stored in the preference "download_concurrency"; 1 .. maxConcurrency.
    void setConcurrency(int value);

    static QString stateName(State state);
    // The row of the job of id, or -1.
    int rowOf(const QString& id) const;
    State stateOf(const QString& id) const;

    Q_INVOKABLE void pause(const QString& id);
    Q_INVOKABLE void resume(const QString& id);
    // Removes the job (a transfer that cannot stop still finishes and is stored).
    Q_INVOKABLE void cancel(const QString& id);
    Q_INVOKABLE void retry(const QString& id);
    Q_INVOKABLE void pauseAll();
    Q_INVOKABLE void resumeAll();
    Q_INVOKABLE void clearFinished();
    // Looks again at waiting jobs (the connection came back, space was freed, ...).
    Q_INVOKABLE void recheck();

signals:
    void groupsChanged();
    void progressChanged(const QString& groupKey);
    // A run that went through all its items (a cancelled one ends without this).
    void finished(const QString& groupKey);
    void countersChanged();
    void concurrencyChanged();
    void jobStateChanged(const QString& id);
    // The queue ran empty after work: how many jobs were stored and how many failed since then.
    void batchFinished(int done, int failed);
    // Internal: a group's run or a job ended (run or job number, and whether it completed).
    void groupEnded(quint64 run, bool completed);
    void jobEnded(quint64 job, bool stored);

private:
    struct Job {
        quint64 key = 0;
        QString id;
        QJsonObject item;
        bool isVideo = false;
        QString group;
        State state = State::Queued;
        QString waitReason;
        qint64 received = 0;
        qint64 total = 0;
        double speed = 0;
        int secondsLeft = -1;
        QString reason;
        int networkFailures = 0;
        int corruptFetches = 0;
        bool running = false; // a fetch is under way (also while paused or cancelled meanwhile)
        bool cancelled = false;
        QElapsedTimer speedClock;
        QElapsedTimer notifyClock; // the last progress change told to the views
        qint64 speedBytes = 0;
        std::shared_ptr<Control> control;
    };
    struct Group {
        quint64 run = 0;
        int total = 0;
        int skipped = 0; // stored before the run
    };

    Job* find(const QString& id);
    const Job* find(const QString& id) const;
    Job* findKey(quint64 key);
    int rowOfKey(quint64 key) const;
    void changed(quint64 key, bool persist = true);
    void setState(Job& job, State state, const QString& waitReason = {}, const QString& reason = {});
    Job& add(QJsonObject item, bool isVideo, const QString& group);
    void removeRow(int row);
    void schedule();
    void pump();
    QCoro::Task<> runJob(quint64 key);
    void finishJob(quint64 key, bool stored);
    void checkGroup(const QString& groupKey);
    void dropGroup(const QString& groupKey, bool completed, bool announce = true);
    void releaseHeldRun(quint64 jobKey);
    void countersMaybeChanged();
    bool isPending(const Job& job) const;
    QByteArray encode() const;
    bool decode(const QByteArray& bytes);

    Fetch m_fetch;
    IsDownloaded m_isDownloaded;
    Folder m_folder;
    WaitCheck m_waitCheck;
    QList<Job> m_jobs;
    QHash<QString, Group> m_groups;
    // A cancelled run ends for its caller once the file it had on its way is finished: job key ->
    // run.
    QHash<quint64, quint64> m_heldRuns;
    QStringList m_order;
    quint64 m_runs = 0;
    quint64 m_keys = 0;
    int m_concurrency = defaultConcurrency;
    bool m_loaded = false;
    bool m_pumpQueued = false;
    int m_batchDone = 0;
    int m_batchFailed = 0;
    QTimer m_recheckTimer;
    CoalescingFileWriter m_writer;
};
