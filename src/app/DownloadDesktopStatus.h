// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class LauncherEntry;

// What the desktop shows of the download queue: its progress and the jobs left on the dock's
// entry, and one notification when a batch ends ("12 descargas completadas, 1 con error").
class DownloadDesktopStatus : public QObject {
    Q_OBJECT
public:
    using Notify = std::function<void(const QString& title, const QString& body)>;

    // entry may be null (no dock entry); notify defaults to the desktop notifications.
    explicit DownloadDesktopStatus(LauncherEntry* entry, Notify notify = {}, QObject* parent = nullptr);

    // Follows a queue: an object with the properties "progress" (0..1) and "pendingCount" (jobs
    // not done nor failed), each with a change signal, and the signal batchFinished(int done,
    // int failed). False when the object lacks one of them (nothing is followed then).
    bool watch(QObject* queue);

    // The notification's text of a batch.
    static QString summary(int done, int failed);

private slots:
    void refresh();
    void onBatchFinished(int done, int failed);

private:
    LauncherEntry* m_entry;
    Notify m_notify;
    QPointer<QObject> m_queue;
};
