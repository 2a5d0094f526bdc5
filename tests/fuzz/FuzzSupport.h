// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// A broken promise of a reader: reported and aborted, so libFuzzer keeps the input and the
// regression test fails.
#define FUZZ_CHECK(cond)                                                                                     \
    do {                                                                                                     \
        if (!(cond)) {                                                                                       \
            std::fprintf(stderr, "FUZZ_CHECK failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__);              \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (0)

namespace fuzz {
// The input as bytes, without copying.
inline QByteArray bytes(const uint8_t* data, size_t size) {
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
}

// The application object (unless there is one) and quiet console lines, for the fuzz programs.
void setUp();
// Damaged input makes the readers say so on the console on every run; the lines are still built
// (that code runs), only not printed. Returns the handler it replaces.
QtMessageHandler quietMessages();

// An empty folder of this process, the same one on every call (emptied first).
QString emptyScratchFolder();
// Qt is not built for coverage, so libFuzzer cannot tell one JSON text from another by what the
// parser did with it. This walks the parsed value and branches on its shape (kinds, sizes, number
// ranges, depth), so that inputs reaching new shapes are kept and mutated further.
void exploreJson(const QByteArray& text);

// Writes data to path, replacing it; aborts when it cannot.
void writeFile(const QString& path, const QByteArray& data);
// Runs the events posted so far (deferred loads, finished writes).
void runPostedEvents();
} // namespace fuzz
