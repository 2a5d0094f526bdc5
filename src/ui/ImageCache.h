// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QQmlNetworkAccessManagerFactory>
#include <QString>

class QQmlEngine;

// Network images of QML (SmartImage) go through a disk cache under the program's cache folder,
// so artwork seen once shows again after a restart and without a connection.
class ImageCacheFactory : public QQmlNetworkAccessManagerFactory {
public:
    explicit ImageCacheFactory(QString directory, qint64 maxBytes = kDefaultMaxBytes);
    QNetworkAccessManager* create(QObject* parent) override;

    const QString& directory() const { return m_directory; }

    static constexpr qint64 kDefaultMaxBytes = 200LL * 1024 * 1024;

private:
    QString m_directory;
    qint64 m_maxBytes;
};

// The folder of the image cache: <cache location>/images.
QString imageCacheDirectory();

// Installs the cached network access of QML images on engine. Call before loading any QML.
// The engine takes ownership of the factory.
void installImageCache(QQmlEngine* engine, const QString& directory = imageCacheDirectory());
