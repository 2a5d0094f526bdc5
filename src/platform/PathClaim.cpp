// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PathClaim.h"

#include <QMutex>
#include <QSet>

namespace {
// Keeps one process-wide set of claimed paths, compared as exact strings under a mutex; a
// PathClaim holds its entry until destroyed.
QMutex g_mutex;
QSet<QString> g_claimed;

bool claim(const QString& path) {
    const QMutexLocker lock(&g_mutex);
    if (g_claimed.contains(path))
        return false;
    g_claimed.insert(path);
    return true;
}
} // namespace

PathClaim::PathClaim(QString p) : path(std::move(p)), held(claim(path)) {}

PathClaim::~PathClaim() {
    // A refused claim must not remove the holder's entry.
    if (!held)
        return;
    const QMutexLocker lock(&g_mutex);
    g_claimed.remove(path);
}
