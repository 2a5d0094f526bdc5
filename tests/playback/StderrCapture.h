// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

// Everything written to the process's stderr while alive goes to a file the test can read: the
// media framework's own warnings and criticals bypass Qt's message handler.
class StderrCapture {
public:
    StderrCapture() {
        if (!m_file.open())
            return;
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        if (m_saved >= 0)
            ::dup2(m_file.handle(), STDERR_FILENO);
    }
    ~StderrCapture() { restore(); }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    bool isValid() const { return m_saved >= 0; }

    // What was written so far (up to 1 MiB).
    QByteArray text() {
        std::fflush(stderr);
        QFile reader(m_file.fileName());
        if (!reader.open(QIODevice::ReadOnly))
            return {};
        return reader.read(1 << 20);
    }

    // Puts stderr back and writes what was caught there, so a failing test still shows it.
    void restore() {
        if (m_saved < 0)
            return;
        const QByteArray caught = text();
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        m_saved = -1;
        if (!caught.isEmpty())
            std::fwrite(caught.constData(), 1, size_t(caught.size()), stderr);
    }

private:
    QTemporaryFile m_file;
    int m_saved = -1;
};
