// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// Time limits and delays of the offline store, in milliseconds. One place to shorten them in tests.
struct OfflineLimits {
    int fetchTimeoutMs = 8000;          // a category asked for by a screen
    int probeTimeoutMs = 3000;          // connectivity probe
    int startProbeTimeoutMs = 5000;     // the probe at start-up
    int ageCheckDelayMs = 3000;         // catalogue age check after start
    int backgroundNotifyDelayMs = 2000; // gathers background refreshes into one notification
    int downloadTimeoutMs = 1200 * 1000;
    int imageTimeoutMs = 30000;
    int progressLingerMs = 500;          // a finished download's 1.0 stays this long
    int progressNotifyGapMs = 100;       // at most about ten progress notifications a second
    int prefetchDonePauseMs = 2000;      // the success text of the full update
    int silentFetchTimeoutMs = 5000;     // each main category of the silent update
    int silentGapMs = 100;               // pause between the silent update's requests
    int catalogWriteIdleMs = 1000;       // "catalog.json" is written once saves pause this long...
    int catalogWriteMaxDelayMs = 30000;  // ...or at the latest this long after the first unsaved change
    int retryFirstPauseMs = 2000;        // a download's network failure is retried after 2, 4, 8 ... s
    int retryMaxPauseMs = 60000;         // ...never waiting longer than this between two tries
    int retryCount = 5;                  // tries after the first before the job fails
    int waitRecheckMs = 5000;            // waiting jobs look again this often (and on every change)
    qint64 diskMarginBytes = 256 * 1024; // left free on the disk besides a job's remaining bytes
    // The stored files read at start; a bigger one is set aside as unreadable. Far above real use:
    // the whole catalogue is some 60 MB, an index of ten thousand downloads a few MB.
    qint64 catalogFileCapBytes = qint64(512) * 1024 * 1024; // "catalog.json"
    qint64 indexFileCapBytes = qint64(128) * 1024 * 1024;   // "downloaded_items.json"

    static OfflineLimits& current();
    static void resetForTest();
};
