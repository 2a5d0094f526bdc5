// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where HttpClient's redirects may lead: by default wherever Qt follows; with SameOrigin, never to
// another host (the sample server redirects to itself on 127.0.0.2, still loopback).
#include "devserver/DevServer.h"
#include "platform/HttpClient.h"

#include <QCoroTask>
#include <QtTest>

class TestHttpRedirects : public QObject {
    Q_OBJECT
    std::unique_ptr<DevServer> m_server;

private slots:
    void initTestCase() {
        m_server = std::make_unique<DevServer>(QStringLiteral(BRELTA_DEVSERVER_DATA));
        QVERIFY(m_server->listen(0));
        m_server->setOtherHostRedirect("/tokens/*");
        QVERIFY(!m_server->otherHostOrigin().isEmpty());
    }

    void otherHost_data() {
        QTest::addColumn<bool>("sameOrigin");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("arrivedThere");
        QTest::newRow("followed by default") << false << 200 << 1;
        QTest::newRow("refused for the same origin") << true << 0 << 0;
    }
    void otherHost() {
        QFETCH(bool, sameOrigin);
        QFETCH(int, status);
        QFETCH(int, arrivedThere);
        m_server->clearLog();
        const HttpResponse answer = QCoro::waitFor(
            HttpClient::get(QUrl(m_server->origin() + "/tokens/jwl-public.jwt"), 10000, BodyCap::kToken,
                            {{QByteArrayLiteral("Authorization"), QByteArrayLiteral("Bearer secret")}},
                            sameOrigin ? HttpClient::Redirects::SameOrigin : HttpClient::Redirects::Follow));
        QCOMPARE(answer.status, status);
        QCOMPARE(answer.transportOk(), !sameOrigin);
        if (sameOrigin) {
            QVERIFY2(answer.error.startsWith("redirect not followed: "), qPrintable(answer.error));
            QVERIFY(answer.body.isEmpty());
        } else {
            QCOMPARE(QString::fromLatin1(answer.body), m_server->token());
        }
        QCOMPARE(m_server->otherHostRequestCount(), arrivedThere);
        // The first host saw the request; Qt sends a GET once more by itself when the kept-alive
        // connection it reused turns out closed, so it may have seen it twice.
        const int firstHost = m_server->requestCount("/tokens/") - arrivedThere;
        QVERIFY2(firstHost == 1 || firstHost == 2, qPrintable(QString::number(firstHost)));
    }
};

QTEST_GUILESS_MAIN(TestHttpRedirects)
#include "tst_httpredirects.moc"
