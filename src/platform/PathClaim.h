// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A file name claimed by one download for as long as the object lives: two downloads of one name
// (of either kind) would write the same part file. held is false when another download has it.
class PathClaim {
public:
    explicit PathClaim(QString path);
    ~PathClaim();
    PathClaim(const PathClaim&) = delete;
    PathClaim& operator=(const PathClaim&) = delete;

    const QString path;
    const bool held;
};
