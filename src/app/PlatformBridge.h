#pragma once

#include <QObject>
#include <QString>

// What QML needs from the platform layer: outside links, the clipboard and the service origins.
class PlatformBridge : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString productUrl READ productUrl CONSTANT)
    Q_PROPERTY(QString siteOrigin READ siteOrigin CONSTANT)
    Q_PROPERTY(QString assistantUrl READ assistantUrl CONSTANT)
    Q_PROPERTY(QString whatsappUrl READ whatsappUrl CONSTANT)
public:
    using QObject::QObject;

    // True when the desktop accepted the address.
    Q_INVOKABLE bool openUrl(const QString& url) const;
    Q_INVOKABLE void copyText(const QString& text) const;
    Q_INVOKABLE bool fileExists(const QString& path) const;
    Q_INVOKABLE QString localFileUrl(const QString& path) const;

    QString productUrl() const;
    QString siteOrigin() const;
    QString assistantUrl() const;
    QString whatsappUrl() const;
};
