// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The C library's allocation arenas capped at start, and freed memory given back after a player is
// released, on a worker, once for a burst of releases.
#include "platform/MemoryRelease.h"
#include "support/Sanitizers.h"

#include <QCoreApplication>
#include <QtTest>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <latch>
#include <thread>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
#if defined(__GLIBC__)
// The arenas malloc_info lists ("<heap nr=...>").
int arenaCount() {
    char* text = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&text, &size);
    malloc_info(0, out);
    fclose(out);
    const QByteArray info(text, qsizetype(size));
    free(text);
    return int(info.count("<heap nr="));
}
#endif

qint64 residentBytes() {
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * 4096 : -1;
}
} // namespace

class TestMemoryRelease : public QObject {
    Q_OBJECT
private slots:
    void threadsShareFewArenas() {
#if !defined(__GLIBC__)
        QSKIP("the arena cap is glibc's");
#else
        if (kUnderAddressSanitizer)
            QSKIP("the sanitizer's allocator has no arenas");
        // Eight threads allocating at once would each get an arena of their own.
        constexpr int kThreads = 8;
        std::latch allocated(kThreads), done(1);
        std::vector<std::thread> threads;
        for (int i = 0; i < kThreads; ++i)
            threads.emplace_back([&] {
                // Used, so that the compiler keeps the allocation.
                void* volatile p = malloc(64 * 1024);
                memset(p, 1, 64 * 1024);
                allocated.count_down();
                done.wait();
                free(p);
            });
        allocated.wait();
        const int arenas = arenaCount();
        done.count_down();
        for (std::thread& t : threads)
            t.join();
        QVERIFY2(arenas <= MemoryRelease::kArenas, qPrintable(QString::number(arenas)));
#endif
    }

    void freedMemoryIsGivenBackOnceForABurst() {
#if !defined(__GLIBC__)
        QSKIP("malloc_trim is glibc's");
#else
        if (kUnderAddressSanitizer)
            QSKIP("the sanitizer's allocator keeps freed memory in quarantine");
        // A media thread's memory, freed with holes in it, as a closed player leaves it.
        std::vector<void*> kept;
        std::thread([&kept] {
            std::vector<void*> blocks(256 * 1024);
            for (void*& b : blocks) {
                b = malloc(1000);
                memset(b, 1, 1000);
            }
            for (size_t i = 0; i < blocks.size(); ++i)
                (i % 64 == 0 ? kept.push_back(blocks[i]) : free(blocks[i]));
        }).join();
        const qint64 freed = residentBytes();
        const int trims = MemoryRelease::trimsDone();
        for (int i = 0; i < 5; ++i)
            MemoryRelease::releaseSoon();
        MemoryRelease::waitForIdleForTest();
        QCOMPARE(MemoryRelease::trimsDone(), trims + 1);
        const qint64 given = freed - residentBytes();
        QVERIFY2(given > 100 * 1024 * 1024, qPrintable(QString::number(given)));
        for (void* b : kept)
            free(b);
#endif
    }

    void trimCanBeTurnedOff() {
        qputenv("BRELTA_MALLOC_TRIM", "0");
        const int trims = MemoryRelease::trimsDone();
        MemoryRelease::releaseSoon();
        QTest::qWait(MemoryRelease::kDelayMs + 500);
        MemoryRelease::waitForIdleForTest();
        QCOMPARE(MemoryRelease::trimsDone(), trims);
        qunsetenv("BRELTA_MALLOC_TRIM");
    }
};

int main(int argc, char** argv) {
    // As the program's main does, before any thread exists.
    MemoryRelease::limitArenas();
    QCoreApplication app(argc, argv);
    TestMemoryRelease test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_memoryrelease.moc"
