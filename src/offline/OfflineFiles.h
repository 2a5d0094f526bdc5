// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <optional>

// File names and texts of the offline store.
namespace OfflineFiles {
inline constexpr auto catalog = "catalog.json";
inline constexpr auto downloadsIndex = "downloaded_items.json";
inline constexpr auto lastUpdate = "last_catalog_update.txt";
inline constexpr auto oldCache = "catalog_cache.json";

// Whether a name taken from the catalogue (an item id, a category key) may become a file name:
// not empty, not "." or "..", no "/" or "\", no control character, at most 200 bytes of UTF-8.
bool isSafeFileName(const QString& name);

// Local time as "YYYY-MM-DDTHH:MM:SS.mmm" (no zone, no line end).
QString formatTimeStamp(const QDateTime& local);
// Lenient ISO 8601 reading; nullopt when the text does not parse.
std::optional<QDateTime> parseTimeStamp(const QString& text);

// The most bytes a media download may bring: the catalogue's "filesize" of the file and a small
// margin (1 % and 64 KiB, for a file the service has since encoded again), or mediaCapWithoutSize
// when the catalogue gives no size.
qint64 mediaByteCap(qint64 filesize);
inline constexpr qint64 mediaCapWithoutSize = 8LL * 1024 * 1024 * 1024;

// Whether path lies inside folder (after resolving links and ".."); false when either is missing.
bool isInside(const QString& path, const QString& folder);

// Whether path is a file the program built and may therefore delete or read back: exactly the path
// built for it (same text once cleaned, so no ".."), in a subfolder that lies inside folder once
// links are resolved, and not one of the store's own files. A link there is the program's to
// remove; what it points at is never touched.
bool isOwnFile(const QString& path, const QString& built, const QString& folder);
} // namespace OfflineFiles
