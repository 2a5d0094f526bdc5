// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "offline/DownloadQueue.h"

#include "catalog/CatalogJson.h"
#include "offline/OfflineLog.h"

#include <QPointer>
#include <exception>

DownloadQueue::DownloadQueue(Download download, IsDownloaded isDownloaded, QObject* parent)
    : QObject(parent), m_download(std::move(download)), m_isDownloaded(std::move(isDownloaded)) {}

bool DownloadQueue::isCurrent(const QString& groupKey, quint64 run) const {
    const auto it = m_groups.constFind(groupKey);
    return it != m_groups.constEnd() && it->run == run;
}

void DownloadQueue::drop(const QString& groupKey) {
    if (!m_groups.remove(groupKey))
        return;
    m_order.removeAll(groupKey);
    emit groupsChanged();
    emit progressChanged(groupKey);
}

QCoro::Task<bool> DownloadQueue::enqueue(QList<Entry> items, QString groupKey, Ready ready) {
    if (m_groups.contains(groupKey))
        co_return false;
    QPointer<DownloadQueue> self(this);
    const quint64 run = ++m_runs;
    Group group;
    group.run = run;
    group.progress.total = int(items.size());
    group.progress.running = true;
    m_groups.insert(groupKey, group);
    m_order.append(groupKey);
    emit groupsChanged();
    emit progressChanged(groupKey);

    if (ready) {
        const bool go = co_await ready();
        if (!self || !isCurrent(groupKey, run))
            co_return false;
        if (!go) {
            drop(groupKey);
            co_return false;
        }
    }
    for (const Entry& entry : std::as_const(items)) {
        bool stored = true;
        if (!m_isDownloaded(itemId(entry.item))) {
            try {
                stored = co_await m_download(entry.item, entry.isVideo);
            } catch (const std::exception& e) {
                qCDebug(lcOffline).noquote() << QStringLiteral("Error downloading ") + itemId(entry.item) +
                                                    QStringLiteral(": ") + QString::fromUtf8(e.what());
                stored = false;
            }
            // Cancelled (or cancelled and started again) while this item was on its way.
            if (!self || !isCurrent(groupKey, run))
                co_return false;
        }
        Progress& p = m_groups[groupKey].progress;
        ++(stored ? p.done : p.failed);
        emit progressChanged(groupKey);
    }
    drop(groupKey);
    emit finished(groupKey);
    co_return true;
}

void DownloadQueue::cancel(const QString& groupKey) {
    drop(groupKey);
}

void DownloadQueue::cancelAll() {
    const QStringList running = m_order;
    for (const QString& key : running)
        drop(key);
}

DownloadQueue::Progress DownloadQueue::progress(const QString& groupKey) const {
    return m_groups.value(groupKey).progress;
}

QVariantMap DownloadQueue::toMap(const Progress& progress) {
    return QVariantMap{{QStringLiteral("total"), progress.total},
                       {QStringLiteral("done"), progress.done},
                       {QStringLiteral("failed"), progress.failed},
                       {QStringLiteral("running"), progress.running}};
}
