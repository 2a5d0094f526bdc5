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
};

// Streams the body of a GET into a temporary file beside the final name and renames it when the
// whole body has arrived, so memory stays small whatever the size of the file, and a failed,
// timed-out or dropped transfer never leaves a partial file under the final name nor replaces an
// earlier good one.
class FileDownload {
public:
    // received and total bytes; total is -1 when the server sent no Content-Length.
    using Progress = std::function<void(qint64 received, qint64 total)>;

    // Only status 200 is written. Missing folders of path are created once the answer is 200.
    static QCoro::Task<FileDownloadResult> toFile(QNetworkRequest request, QString path, int timeoutMs,
                                                  Progress progress = {});

    // The size of each write to the file. The network thread may read two of these ahead, so it
    // keeps receiving while a chunk is written, and memory stays a few megabytes whatever the file.
    static constexpr qint64 bufferSize = 1024 * 1024;
};
