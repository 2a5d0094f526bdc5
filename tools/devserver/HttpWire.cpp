// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "devserver/HttpWire.h"

#include <QHash>

namespace {
constexpr qint64 kChunk = 64 * 1024;
// pump() queues more only below this mark, so with one further chunk the socket's backlog stays
// under 320 KiB however large the body is.
constexpr qint64 kHighWater = 256 * 1024;
constexpr int kPatternPeriod = 251;
} // namespace

DevAnswer DevAnswer::json(QByteArray body, int status) {
    DevAnswer a;
    a.status = status;
    a.contentType = "application/json";
    a.body = std::move(body);
    return a;
}

DevAnswer DevAnswer::notFound() {
    return json(R"({"status":404,"message":"Not Found"})", 404);
}

QByteArray httpReason(int status) {
    static const QHash<int, QByteArray> reasons{{200, "OK"},
                                                {206, "Partial Content"},
                                                {301, "Moved Permanently"},
                                                {302, "Found"},
                                                {304, "Not Modified"},
                                                {400, "Bad Request"},
                                                {401, "Unauthorized"},
                                                {403, "Forbidden"},
                                                {404, "Not Found"},
                                                {405, "Method Not Allowed"},
                                                {408, "Request Timeout"},
                                                {416, "Range Not Satisfiable"},
                                                {429, "Too Many Requests"},
                                                {500, "Internal Server Error"},
                                                {502, "Bad Gateway"},
                                                {503, "Service Unavailable"},
                                                {504, "Gateway Timeout"}};
    return reasons.value(status, "Status");
}

BodyWriter::BodyWriter(QTcpSocket* socket, Kind kind, QByteArray bytes, QString filePath, qint64 begin,
                       qint64 end, bool closeAfter, qint64 bytesPerSecond, bool corrupt)
    : QObject(socket), m_socket(socket), m_kind(kind), m_bytes(std::move(bytes)), m_pos(begin), m_end(end),
      m_closeAfter(closeAfter), m_rate(bytesPerSecond), m_corrupt(corrupt) {
    if (m_kind == Kind::File) {
        m_file = std::make_unique<QFile>(filePath);
        if (!m_file->open(QIODevice::ReadOnly) || !m_file->seek(begin)) {
            // The announced length can no longer be met: close once the headers are out.
            m_end = m_pos;
            m_closeAfter = true;
        }
    }
    m_wait.setSingleShot(true);
    connect(&m_wait, &QTimer::timeout, this, &BodyWriter::pump);
}

void BodyWriter::start() {
    m_clock.start();
    connect(m_socket, &QTcpSocket::bytesWritten, this, &BodyWriter::pump);
    pump();
}

// Byte k of the pattern is k % 251, so a range can be made without the bytes before it: offset
// 65536 starts with the value 25. The table is one period longer than a chunk, so a start of up to
// 250 plus 65536 bytes stays inside it.
QByteArray BodyWriter::patternChunk(qint64 offset, qint64 length) {
    static const QByteArray period = [] {
        QByteArray p(kChunk + kPatternPeriod, Qt::Uninitialized);
        for (int i = 0; i < p.size(); ++i)
            p[i] = char(i % kPatternPeriod);
        return p;
    }();
    QByteArray out;
    out.reserve(length);
    while (length > 0) {
        const qint64 start = offset % kPatternPeriod;
        const qint64 n = qMin(length, kChunk);
        out.append(period.constData() + start, n);
        offset += n;
        length -= n;
    }
    return out;
}

void BodyWriter::pump() {
    if (m_done || !m_socket)
        return;
    while (m_pos < m_end && m_socket->bytesToWrite() < kHighWater) {
        qint64 n = qMin(kChunk, m_end - m_pos);
        if (m_rate > 0) {
            const qint64 allowed = m_rate * qMax<qint64>(1, m_clock.elapsed()) / 1000 - m_sent;
            if (allowed <= 0) {
                m_wait.start(20);
                return;
            }
            n = qMin(n, allowed);
        }
        QByteArray chunk;
        switch (m_kind) {
        case Kind::Bytes:
            chunk = m_bytes.mid(m_pos, n);
            break;
        case Kind::File:
            chunk = m_file->read(n);
            break;
        case Kind::Pattern:
            chunk = patternChunk(m_pos, n);
            break;
        }
        if (chunk.isEmpty()) { // the file shrank under us: the announced length can no longer be met
            m_end = m_pos;
            m_closeAfter = true;
            break;
        }
        if (m_corrupt) {
            for (qsizetype i = 0; i < chunk.size(); ++i)
                if ((m_first && i == 0) || flipsAt(m_pos + i))
                    chunk[i] = char(~chunk[i]);
            m_first = false;
        }
        m_socket->write(chunk);
        m_pos += chunk.size();
        m_sent += chunk.size();
        emit sent(chunk.size());
    }
    if (m_pos >= m_end)
        finish();
}

void BodyWriter::finish() {
    if (m_done)
        return;
    // deleteLater() takes effect only back in the event loop, so a late bytesWritten can still
    // reach pump(); this flag makes it return at once.
    m_done = true;
    if (m_closeAfter && m_socket)
        m_socket->disconnectFromHost(); // sends what is queued first
    deleteLater();
}
