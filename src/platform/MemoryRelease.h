// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Memory the C library keeps after the program freed it. Each media thread a player starts gets an
// allocation arena of its own, and what a closed player freed stays in those arenas: a long session
// of videos grows by megabytes a video although nothing of them is alive. With another C library
// than glibc both calls do nothing.
namespace MemoryRelease {

// Caps the allocation arenas at kArenas. Called first thing in main, before any thread exists.
// BRELTA_MALLOC_ARENAS=<n> asks for another cap, 0 for the C library's default (for measurements);
// glibc's own MALLOC_ARENA_MAX, when set, is left to decide.
inline constexpr int kArenas = 2;
void limitArenas();

// Gives freed memory back to the system (malloc_trim) a moment later, on a worker thread, so the
// interface thread never waits for it; calls within that moment make one trim. For a released
// player: its threads free their memory as they end, after the call. BRELTA_MALLOC_TRIM=0 turns it
// off (for measurements). Call on the interface thread.
inline constexpr int kDelayMs = 2000;
void releaseSoon();

// How many trims have run (tests and benchmarks).
int trimsDone();
// Waits until no trim is pending or running (tests).
void waitForIdleForTest();

} // namespace MemoryRelease
