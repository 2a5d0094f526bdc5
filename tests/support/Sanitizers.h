// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// AddressSanitizer brings an allocator of its own: it keeps freed memory in quarantine and has none
// of glibc's arenas or trimming, so checks of resident memory or of the C library's allocator mean
// nothing in a sanitizer build.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kUnderAddressSanitizer = true;
#else
inline constexpr bool kUnderAddressSanitizer = false;
#endif
