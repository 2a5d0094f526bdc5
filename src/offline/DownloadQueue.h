// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoroTask>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

// Download-all runs, one per group (a category's key, a playlist's): a run downloads its items one
// after another and skips those already downloaded. Cancelling a group stops its run only: the
// file on its way is finished, no other item of the group starts, and every other download (a
// tile's, another group's) goes on with its progress as it was.
class DownloadQueue : public QObject {
    Q_OBJECT
public:
    struct Entry {
        QJsonObject item;
        bool isVideo = false;
    };
    // Downloads one item; true when it is stored.
    using Download = std::function<QCoro::Task<bool>(QJsonObject item, bool isVideo)>;
    using IsDownloaded = std::function<bool(const QString& id)>;

    struct Progress {
        int total = 0;
        int done = 0;   // stored, now or before the run
        int failed = 0; // tried, and not stored
        bool running = false;
    };

    DownloadQueue(Download download, IsDownloaded isDownloaded, QObject* parent = nullptr);

    // Waited for by a run before its first item (the group already counts as running): false ends it.
    using Ready = std::function<QCoro::Task<bool>()>;

    // Runs a download-all for groupKey; true once it has been through all its items, false when
    // it was cancelled or not ready. A group already running adds nothing: the call is false at
    // once and the running one goes on.
    QCoro::Task<bool> enqueue(QList<Entry> items, QString groupKey, Ready ready = {});
    void cancel(const QString& groupKey);
    void cancelAll();

    bool isRunning(const QString& groupKey) const { return m_groups.contains(groupKey); }
    // The running groups, in the order they started.
    QStringList groups() const { return m_order; }
    // Of a running group; all zero and not running for any other.
    Progress progress(const QString& groupKey) const;
    static QVariantMap toMap(const Progress& progress);

signals:
    void groupsChanged();
    void progressChanged(const QString& groupKey);
    // A run that went through all its items (a cancelled one ends without this).
    void finished(const QString& groupKey);

private:
    struct Group {
        quint64 run = 0;
        Progress progress;
    };
    bool isCurrent(const QString& groupKey, quint64 run) const;
    void drop(const QString& groupKey);

    Download m_download;
    IsDownloaded m_isDownloaded;
    QHash<QString, Group> m_groups;
    QStringList m_order;
    quint64 m_runs = 0;
};
