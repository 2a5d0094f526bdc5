#include "devserver/DevServer.h"

#include <QHostAddress>

DevServer::DevServer(QString dataDir, QObject* parent) : QObject(parent), m_dataDir(std::move(dataDir)) {}

bool DevServer::listen(quint16 port) {
    m_port = m_server.listen(QHostAddress::LocalHost, port);
    return m_port != 0;
}

QString DevServer::origin() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }
