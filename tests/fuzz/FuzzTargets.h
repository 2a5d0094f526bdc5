// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>

// One entry per reader of outside bytes: each takes any bytes, runs them through the program's own
// reader as the program does, and checks what the reader promises. The libFuzzer programs
// (fuzz_main.cpp) and the regression test (tst_fuzzregressions.cpp) call the same functions.
namespace fuzz {
namespace category_answer {
int fuzzOne(const uint8_t* data, size_t size);
}
namespace category_cut {
int fuzzOne(const uint8_t* data, size_t size);
}
namespace languages_answer {
int fuzzOne(const uint8_t* data, size_t size);
}
namespace alerts_answer {
int fuzzOne(const uint8_t* data, size_t size);
}
namespace alerts_token {
int fuzzOne(const uint8_t* data, size_t size);
}
namespace alert_html {
int fuzzOne(const uint8_t* data, size_t size);
}
namespace preferences {
int fuzzOne(const uint8_t* data, size_t size);
}
namespace download_index {
int fuzzOne(const uint8_t* data, size_t size);
}
namespace catalog_store {
int fuzzOne(const uint8_t* data, size_t size);
}
namespace playlists {
int fuzzOne(const uint8_t* data, size_t size);
}
namespace webvtt {
int fuzzOne(const uint8_t* data, size_t size);
}

struct Target {
    const char* name; // also the folder of its seeds and regression inputs
    int (*fuzzOne)(const uint8_t*, size_t);
};

inline constexpr Target kTargets[] = {
    {"category_answer", category_answer::fuzzOne},
    {"category_cut", category_cut::fuzzOne},
    {"languages_answer", languages_answer::fuzzOne},
    {"alerts_answer", alerts_answer::fuzzOne},
    {"alerts_token", alerts_token::fuzzOne},
    {"alert_html", alert_html::fuzzOne},
    {"preferences", preferences::fuzzOne},
    {"download_index", download_index::fuzzOne},
    {"catalog_store", catalog_store::fuzzOne},
    {"playlists", playlists::fuzzOne},
    {"webvtt", webvtt::fuzzOne},
};
} // namespace fuzz
