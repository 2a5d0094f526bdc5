// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QFile>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>

class BandwidthLimiter;
class QNetworkReply;

// One attempt at one file. The body goes into "<final>.part"; beside it "<final>.part.json" keeps
// the address and the answer's validator (ETag, else Last-Modified), so a later attempt, after a
// drop, a time-out, a pause or a restart, asks only for the rest with Range + If-Range: 206 is
// appended, 200 (the file changed on the server) starts again, 416 checks what is there. Only a
// file of the expected size and MD5 gets the final name. Links at the part, validator or final
// name are never followed.
class ResumableDownload : public QObject {
    Q_OBJECT
public:
    struct Options {
        int stallTimeoutMs = 30000; // no byte for this long ends the attempt
        qint64 maxBytes = 0;        // the most the file may be
        qint64 expectedSize = -1;   // -1 unknown
        QByteArray md5;             // lowercase hex; empty: checked by size only
        BandwidthLimiter* limiter = nullptr;
        std::function<void(qint64 received, qint64 total)> progress; // total -1 when unknown
    };
    enum class Outcome {
        Done,
        Paused,
        Cancelled,
        NetworkError,
        TimedOut,
        HttpError,
        NoSpace,
        OverCap,
        Corrupt
    };
    struct Result {
        Outcome outcome = Outcome::NetworkError;
        int status = 0;       // HTTP status, 0 when no answer arrived
        qint64 wireBytes = 0; // body bytes received in this attempt
        qint64 size = 0;      // bytes now in the part file (or the final file when Done)
        bool resumed = false; // this attempt continued an earlier part
        QString error;        // English, for the log
    };

    ResumableDownload(QNetworkRequest request, QString finalPath, Options options, QObject* parent = nullptr);
    ~ResumableDownload() override;

    QCoro::Task<Result> run();
    // Ends run() with Paused: the part file and its validator stay for the next attempt.
    void pause();
    // Ends run() with Cancelled: the part file and its validator are deleted.
    void cancel();

    static QString partPath(const QString& finalPath) { return finalPath + QStringLiteral(".part"); }
    static QString validatorPath(const QString& finalPath) {
        return finalPath + QStringLiteral(".part.json");
    }

    // The most a validator file may hold; a longer one is not read.
    static constexpr qint64 validatorCap = 4096;
    static constexpr qint64 bufferSize = 1024 * 1024;

signals:
    void transferEnded(); // the network part is over (see m_end)

private:
    enum class End { None, Finished, Paused, Cancelled, Stalled, Failed };
    void onHeaders();
    void takeBody();
    void finishIfDrained();
    void stop(End why, const QString& error = {});
    bool openPart(bool append);
    bool writeValidator(qint64 total);
    void removePart();

    QNetworkRequest m_request;
    QString m_final;
    Options m_opt;
    QPointer<QNetworkReply> m_reply;
    QFile m_part;
    QTimer m_stall;
    QTimer m_paceWait;
    QByteArray m_chunk;
    End m_end = End::None;
    Outcome m_failOutcome = Outcome::NetworkError;
    QString m_error;
    bool m_running = false;
    bool m_headersSeen = false;
    bool m_writing = false; // 200 or 206 accepted, body goes to the part file
    bool m_resumed = false;
    bool m_rangeRefused = false; // 416
    bool m_cancelRequested = false;
    qint64 m_offset = 0;   // bytes of the part file before this attempt
    qint64 m_received = 0; // body bytes written in this attempt
    qint64 m_total = -1;   // the whole file's size, as the answer gives it
    int m_status = 0;
    QByteArray m_etag;
    QByteArray m_lastModified;
};
