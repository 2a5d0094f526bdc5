// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The exhausting switches of DevServer: answers far larger than the client asked for, or without end.
#include "devserver/DevServer.h"
#include "devserver/HttpWire.h"

#include <QFileInfo>
#include <QPointer>
#include <QTcpSocket>
#include <QUrl>

#include <algorithm>
#include <limits>

namespace {
constexpr qint64 kHighWater = 256 * 1024;

// Keeps a socket's send queue topped up with one repeated piece until the connection closes.
class EndlessWriter : public QObject {
public:
    EndlessWriter(QTcpSocket* socket, QByteArray piece) : QObject(socket), m_socket(socket) {
        while (m_chunk.size() < 64 * 1024)
            m_chunk += piece;
        connect(socket, &QTcpSocket::bytesWritten, this, &EndlessWriter::pump);
        connect(socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    }
    void pump() {
        if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState)
            return;
        while (m_socket->bytesToWrite() < kHighWater)
            m_socket->write(m_chunk);
    }

private:
    QPointer<QTcpSocket> m_socket;
    QByteArray m_chunk;
};

QByteArray lastSegment(const QString& path) {
    const QString decoded = QUrl::fromPercentEncoding(path.toUtf8());
    return decoded.section(QLatin1Char('/'), -1).toUtf8();
}

bool isJsonService(const QString& path) {
    return path.startsWith(QLatin1String("/mediator/")) || path.startsWith(QLatin1String("/apis/"));
}

QByteArray contentTypeOf(const QString& path) {
    if (isJsonService(path))
        return "application/json";
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("vtt"))
        return "text/vtt";
    if (suffix == QLatin1String("mp4"))
        return "video/mp4";
    if (suffix == QLatin1String("mp3"))
        return "audio/mpeg";
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return "image/jpeg";
    if (path.startsWith(QLatin1String("/tokens/")))
        return "text/plain";
    return "application/octet-stream";
}

// The start of an endless body and the piece repeated after it, by the kind of the path.
QPair<QByteArray, QByteArray> endlessShape(const QString& path) {
    if (isJsonService(path))
        return {R"({"category":{"key":"endless","name":"Endless","type":"ondemand","media":[)",
                R"({"guid":"endless","title":"Endless","type":"video"},)"};
    const QByteArray type = contentTypeOf(path);
    if (type == "text/vtt")
        return {"WEBVTT\n\n", "00:00:01.000 --> 00:00:02.000\nEndless subtitle line\n\n"};
    if (type == "text/plain")
        return {"eyJ", "abcdefghijklmnopqrstuvwxyz"};
    return {QByteArray(), BodyWriter::patternChunk(0, 251)};
}

QByteArray oversizeList(const QString& path, int items) {
    const QByteArray key = lastSegment(path);
    QByteArray out;
    out.reserve(qsizetype(items) * 64 + 256);
    out += R"({"category":{"key":")" + key + R"(","type":"ondemand","name":"Oversize","media":[)";
    for (int i = 0; i < items; ++i) {
        if (i)
            out += ',';
        const QByteArray n = QByteArray::number(i);
        out += R"({"guid":"oversize-)" + n + R"(","title":"Oversize )" + n + R"(","type":"video"})";
    }
    out += R"(]},"language":{"symbol":"E"}})";
    return out;
}

QByteArray head(int status, const QByteArray& type, qint64 length) {
    QByteArray h = "HTTP/1.1 " + QByteArray::number(status) + ' ' + httpReason(status) + "\r\n";
    h += "Content-Type: " + type + "\r\n";
    if (length >= 0)
        h += "Content-Length: " + QByteArray::number(length) + "\r\n";
    // Without a length the body ends with the connection.
    h += length >= 0 ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    return h;
}
} // namespace

void DevServer::setOversizeList(const QString& pathPattern, int items) {
    m_exhausting[pathPattern].listItems = items > 0 ? items : -1;
}

void DevServer::setEndlessBody(const QString& pathPattern, bool on) {
    m_exhausting[pathPattern].endless = on ? 1 : -1;
}

void DevServer::setOversizeBody(const QString& pathPattern, qint64 bytes, bool announced) {
    Exhausting& h = m_exhausting[pathPattern];
    h.oversizeBytes = bytes > 0 ? bytes : -1;
    h.oversizeAnnounced = announced;
}

DevServer::Exhausting DevServer::exhaustingFor(const QString& path) const {
    // The rule of the fault switches: exact patterns first, then prefixes from the longest.
    QList<QPair<qsizetype, QString>> matching;
    for (auto it = m_exhausting.cbegin(); it != m_exhausting.cend(); ++it) {
        const QString& p = it.key();
        if (p.endsWith(QLatin1Char('*'))) {
            if (path.startsWith(p.chopped(1)))
                matching.append({p.size() - 1, p});
        } else if (p == path) {
            matching.append({std::numeric_limits<qsizetype>::max(), p});
        }
    }
    std::sort(matching.begin(), matching.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    Exhausting out;
    bool sized = false;
    for (const auto& m : matching) {
        const Exhausting& h = m_exhausting[m.second];
        if (out.listItems < 0)
            out.listItems = h.listItems;
        if (out.endless < 0)
            out.endless = h.endless;
        if (!sized && h.oversizeBytes > 0) {
            out.oversizeBytes = h.oversizeBytes;
            out.oversizeAnnounced = h.oversizeAnnounced;
            sized = true;
        }
    }
    return out;
}

bool DevServer::sendExhausting(QTcpSocket* socket, const DevServerRequest& req) {
    const QString path = QUrl(req.path).path(); // decoded, as the fault switches match it
    const Exhausting h = exhaustingFor(path);
    const bool headOnly = req.method == "HEAD";
    if (h.endless > 0) {
        const auto [start, piece] = endlessShape(path);
        socket->write(head(200, contentTypeOf(path), -1));
        if (headOnly) {
            socket->disconnectFromHost();
            return true;
        }
        socket->write(start);
        auto* writer = new EndlessWriter(socket, piece);
        writer->pump();
        return true;
    }
    if (h.oversizeBytes > 0) {
        const qint64 size = h.oversizeBytes;
        socket->write(head(200, contentTypeOf(path), h.oversizeAnnounced ? size : -1));
        if (headOnly) {
            if (!h.oversizeAnnounced)
                socket->disconnectFromHost();
            return true;
        }
        auto* writer =
            new BodyWriter(socket, BodyWriter::Kind::Pattern, {}, {}, 0, size, !h.oversizeAnnounced, 0);
        writer->start();
        return true;
    }
    if (h.listItems > 0) {
        const QByteArray body = oversizeList(path, h.listItems);
        socket->write(head(200, "application/json", body.size()));
        if (!headOnly)
            (new BodyWriter(socket, BodyWriter::Kind::Bytes, body, {}, 0, body.size(), false, 0))->start();
        return true;
    }
    return false;
}

bool DevServer::exhaustingControl(const QString& action, const QString& pattern,
                                  const std::function<QString(const char*)>& value) {
    if (action == QLatin1String("oversizelist")) {
        const QString items = value("items");
        setOversizeList(pattern, items.isEmpty() ? 100000 : items.toInt());
    } else if (action == QLatin1String("endless")) {
        setEndlessBody(pattern, value("on") != QLatin1String("0"));
    } else if (action == QLatin1String("oversize")) {
        const QString bytes = value("bytes");
        setOversizeBody(pattern, bytes.isEmpty() ? 2LL * 1024 * 1024 * 1024 : bytes.toLongLong(),
                        value("announce") != QLatin1String("0"));
    } else {
        return false;
    }
    return true;
}
