// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DownloadDesktopStatus.h"

#include "notifications/NotificationService.h"
#include "platform/LauncherEntry.h"

#include <QMetaMethod>
#include <QMetaProperty>

namespace {

// Returns an invalid property both when the name is missing and when it has no change signal, so
// watch() needs only isValid() to refuse either case.
QMetaProperty notifyingProperty(const QMetaObject* meta, const char* name) {
    const int index = meta->indexOfProperty(name);
    if (index < 0)
        return {};
    QMetaProperty property = meta->property(index);
    return property.hasNotifySignal() ? property : QMetaProperty();
}

} // namespace

DownloadDesktopStatus::DownloadDesktopStatus(LauncherEntry* entry, Notify notify, QObject* parent)
    : QObject(parent), m_entry(entry), m_notify(std::move(notify)) {
    // An empty function would throw when called, so m_notify is filled here and onBatchFinished()
    // can call it unchecked.
    if (!m_notify) {
        m_notify = [](const QString& title, const QString& body) {
            NotificationService::showMessage(title, body); // not waited for; a failure is logged there
        };
    }
}

// All three parts are looked up before anything is disconnected, so a refused object leaves an
// earlier queue followed as before.
bool DownloadDesktopStatus::watch(QObject* queue) {
    if (!queue)
        return false;
    const QMetaObject* meta = queue->metaObject();
    const QMetaProperty progress = notifyingProperty(meta, "progress");
    const QMetaProperty pending = notifyingProperty(meta, "pendingCount");
    const int finished = meta->indexOfSignal("batchFinished(int,int)");
    if (!progress.isValid() || !pending.isValid() || finished < 0)
        return false;
    // The queue's class is known only at run time, so signals and slots are joined as QMetaMethod.
    // The slots are found by their signature text: renaming one or changing its parameters means
    // changing the string too.
    const QMetaMethod refreshSlot = metaObject()->method(metaObject()->indexOfSlot("refresh()"));
    const QMetaMethod finishedSlot =
        metaObject()->method(metaObject()->indexOfSlot("onBatchFinished(int,int)"));
    // Dropping the old connections first also keeps a second watch() of the same queue from
    // doubling each call.
    if (m_queue)
        disconnect(m_queue, nullptr, this, nullptr);
    m_queue = queue;
    connect(queue, progress.notifySignal(), this, refreshSlot);
    // Two properties may share one change signal; connecting it twice would run refresh() twice
    // per change.
    if (pending.notifySignalIndex() != progress.notifySignalIndex())
        connect(queue, pending.notifySignal(), this, refreshSlot);
    connect(queue, meta->method(finished), this, finishedSlot);
    // Shows the queue's present state without waiting for its next change.
    refresh();
    return true;
}

void DownloadDesktopStatus::refresh() {
    if (!m_entry || !m_queue)
        return;
    const double progress = m_queue->property("progress").toDouble();
    const qint64 pending = m_queue->property("pendingCount").toLongLong();
    m_entry->setState(progress, pending);
}

// The dock entry is cleared for an empty batch too, but a batch of 0 done and 0 failed sends no
// notification.
void DownloadDesktopStatus::onBatchFinished(int done, int failed) {
    if (m_entry)
        m_entry->clear();
    if (done <= 0 && failed <= 0)
        return;
    m_notify(summary(done, failed), QString());
}

// The failed part is added only above zero: (1, 0) gives "1 descarga completada" and (0, 2) gives
// "0 descargas completadas, 2 con error".
QString DownloadDesktopStatus::summary(int done, int failed) {
    // Spanish is the source language: its singular is a text of its own.
    QString text = done == 1 ? tr("%n descarga completada", nullptr, done)
                             : tr("%n descargas completadas", nullptr, done);
    if (failed > 0)
        text += tr(", %n con error", nullptr, failed);
    return text;
}
