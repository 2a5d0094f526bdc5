// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QQuickWindow>

#include <atomic>
#include <cstdio>

// Writes "first-frame" on stdout once the window's first frame is shown, for the start-up
// benchmark (bench/startup). Written on the render thread right after the swap, so that whatever
// the GUI thread does next does not delay it.
inline void reportFirstFrameOnStdout(QQuickWindow* window) {
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [] {
            static std::atomic_bool reported{false};
            if (reported.exchange(true))
                return;
            std::fputs("first-frame\n", stdout);
            std::fflush(stdout);
        },
        Qt::DirectConnection);
}
