// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/LogCapture.h"

namespace {
QMutex g_mutex;
QStringList g_lines;
QtMessageHandler g_previous = nullptr;
} // namespace

LogCapture::LogCapture() {
    // Held until g_previous is set: a message from another thread that reaches handler() in
    // between waits for the lock, and then finds the handler it has to be passed on to.
    QMutexLocker lock(&g_mutex);
    g_lines.clear();
    m_previous = qInstallMessageHandler(&LogCapture::handler);
    g_previous = m_previous;
}

LogCapture::~LogCapture() {
    qInstallMessageHandler(m_previous);
}

void LogCapture::handler(QtMsgType type, const QMessageLogContext& ctx, const QString& msg) {
    {
        // The lock ends with this block, so the previous handler runs without it and its output
        // does not hold up lines() or clear() in another thread.
        QMutexLocker lock(&g_mutex);
        g_lines << msg;
    }
    if (g_previous)
        g_previous(type, ctx, msg);
}

QStringList LogCapture::lines() const {
    QMutexLocker lock(&g_mutex);
    return g_lines;
}

int LogCapture::count(const QString& exactLine) const {
    return int(lines().count(exactLine));
}

bool LogCapture::containsPrefix(const QString& prefix) const {
    for (const QString& l : lines())
        if (l.startsWith(prefix))
            return true;
    return false;
}

void LogCapture::clear() {
    QMutexLocker lock(&g_mutex);
    g_lines.clear();
}
