// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoroTask>
#include <QNetworkRequest>
#include <QString>
#include <functional>

struct FileDownloadResult {
    bool ok = false;       // the whole body is now under the final name
    int status = 0;        // HTTP status, 0 when no answer arrived
    bool timedOut = false; // the time limit ran out
    QString error;         // why it failed (empty when ok, or when only the status was wrong)
    qint64 bytes = 0;      // body bytes received
    bool noSpace = false;  // the disk holding the file is full (or too full for the announced size)
    bool overCap = false;  // the body passed (or announced more than) its cap
};

// Streams the body of a GET into "<name>.part" beside the final name and renames it when the whole
// body has arrived, so memory stays small whatever the size of the file, and a failed, timed-out,
// oversized or dropped transfer never leaves a partial file under the final name nor replaces an
// earlier good one; the part file is removed. The part file is created anew (whatever stood at its
// name is removed first, and a link there is never followed), and the rename replaces a link
// standing at the final name instead of writing through it.
class FileDownload {
public:
    // received and total bytes; total is -1 when the server sent no Content-Length.
    using Progress = std::function<void(qint64 received, qint64 total)>;

    // Only status 200 is written. Missing folders of path are created once the answer is 200.
    // A body longer than maxBytes (announced or as it arrives) fails the download. One download
    // at a time per path: a second one for a path being written fails at once.
    static QCoro::Task<FileDownloadResult> toFile(QNetworkRequest request, QString path, int timeoutMs,
                                                  qint64 maxBytes, Progress progress = {});

    // The name of the file a download of path writes before it is complete.
    static QString partPath(const QString& path) { return path + QStringLiteral(".part"); }

    // The size of each write to the file. The network thread may read two of these ahead, so it
    // keeps receiving while a chunk is written, and memory stays a few megabytes whatever the file.
    static constexpr qint64 bufferSize = 1024 * 1024;
};
