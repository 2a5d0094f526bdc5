// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A small HTTP/1.1 server on 127.0.0.1 for tests that need exact control of each answer: status,
// body, a delay before answering, or a connection dropped without any answer. Every request is
// logged with its path (and query) and its headers as received.

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

// Answers HTTP requests from a table that the test fills, keyed by the exact path and query, and
// gives status 404 with the body {} for a target that has no entry. A test sets its replies,
// points the client at origin(), lets it run and then reads the log. Everything runs through
// signals on the event loop of the thread that made the object, so nothing is locked and no answer
// goes out until that loop turns. A request is logged before its answer is chosen, so dropped and
// unknown ones count too.
class LoopbackHttp : public QObject {
public:
    // Filled by position in tests: {200, body, 200, false} means status 200, sent 200 ms after the
    // request came in.
    struct Reply {
        int status = 200;
        QByteArray body;
        int delayMs = 0;
        bool drop = false; // close the connection without answering
    };
    struct Request {
        QByteArray target; // path and query as sent
        QList<QPair<QByteArray, QByteArray>> headers;
        // Header names match in any letter case, as HTTP requires. Repeated headers give one value
        // each in the order received, and an absent one gives an empty list.
        QList<QByteArray> headerValues(const QByteArray& name) const {
            QList<QByteArray> out;
            for (const auto& h : headers)
                if (h.first.compare(name, Qt::CaseInsensitive) == 0)
                    out << h.second;
            return out;
        }
    };

    LoopbackHttp() {
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = m_server.nextPendingConnection())
                serve(s);
        });
        // Port 0 lets the system pick a free port, so tests running side by side do not collide.
        m_server.listen(QHostAddress::LocalHost, 0);
    }

    QString origin() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    quint16 port() const { return m_server.serverPort(); }

    void set(const QByteArray& target, Reply reply) { m_replies.insert(target, std::move(reply)); }
    void setJson(const QByteArray& target, const QByteArray& body, int status = 200) {
        set(target, Reply{status, body, 0, false});
    }
    void clearReplies() { m_replies.clear(); }

    QList<Request> requests() const { return m_requests; }
    int count(const QByteArray& target) const {
        int n = 0;
        for (const auto& r : m_requests)
            n += r.target == target ? 1 : 0;
        return n;
    }
    void clearLog() { m_requests.clear(); }

private:
    void serve(QTcpSocket* socket) {
        // Shared by the handler's calls for this connection: TCP may deliver the headers in
        // pieces, and nothing is parsed until the blank line has arrived.
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            const int end = int(buffer->indexOf("\r\n\r\n"));
            if (end < 0)
                return;
            Request req;
            const QList<QByteArray> lines = buffer->left(end).split('\n');
            // Drops the headers and whatever followed them, so a request body is not kept.
            buffer->clear();
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            req.target = first.value(1);
            for (int i = 1; i < lines.size(); ++i) {
                const QByteArray line = lines[i].trimmed();
                const int colon = int(line.indexOf(':'));
                if (colon > 0)
                    req.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
            }
            m_requests.append(req);
            // Copied now: a later set() or clearReplies() does not alter an answer that is still
            // waiting out its delay.
            const Reply reply = m_replies.value(req.target, Reply{404, QByteArray("{}"), 0, false});
            QPointer<QTcpSocket> guard(socket);
            auto answer = [guard, reply] {
                if (!guard)
                    return;
                if (reply.drop) {
                    guard->abort();
                    return;
                }
                QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + " X\r\n";
                out += "Content-Type: application/json\r\nConnection: close\r\n";
                out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n\r\n";
                out += reply.body;
                guard->write(out);
                // Closes only after the written bytes have gone out, unlike abort() above, which
                // discards them.
                guard->disconnectFromHost();
            };
            if (reply.delayMs > 0)
                QTimer::singleShot(reply.delayMs, socket, answer);
            else
                answer();
        });
    }

    QTcpServer m_server;
    QHash<QByteArray, Reply> m_replies;
    QList<Request> m_requests;
};
