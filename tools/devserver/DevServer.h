#pragma once

#include <QHttpServer>
#include <QObject>
#include <QString>

// The sample catalogue server: serves the catalogue, languages, alerts, media and artwork from a
// data folder over loopback.
class DevServer : public QObject {
    Q_OBJECT
public:
    explicit DevServer(QString dataDir, QObject* parent = nullptr);
    bool listen(quint16 port = 0);
    quint16 port() const { return m_port; }
    Q_INVOKABLE QString origin() const;

private:
    QString m_dataDir;
    QHttpServer m_server;
    quint16 m_port = 0;
};
