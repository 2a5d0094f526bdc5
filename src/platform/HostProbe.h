// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoroTask>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>

// Name lookup of a host with a time limit: the connectivity probe asks the name service only,
// never a web server.
class HostProbe {
public:
    // The addresses of the host; an empty list when the lookup failed or gave no answer within
    // timeoutMs.
    static QCoro::Task<QList<QHostAddress>> lookup(QString host, int timeoutMs);

    // How many lookups were started in this process (tests check that offline mode never probes).
    static int lookupCount();
};

// Receives the answer of one lookup; lives only while a lookup waits.
class HostLookupWaiter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    QList<QHostAddress> addresses;
    bool finished = false;
signals:
    void done();
};
