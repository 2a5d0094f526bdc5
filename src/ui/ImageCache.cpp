// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ImageCache.h"

#include "platform/HttpClient.h"

#include <QAbstractNetworkCache>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QQmlEngine>
#include <QStandardPaths>

namespace {
// Answers from the cache whenever it holds the address, whatever its age (artwork addresses name
// one picture for good), so stored artwork shows offline; other addresses go to the network. The
// engine reads an image's reply only once it has finished: an answer longer than the artwork cap
// is aborted on the way (an aborted answer is not cached), and the picture fails as any other.
class CachedImageAccess : public QNetworkAccessManager {
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& original, QIODevice* data) override {
        QNetworkRequest request(original);
        if (op == GetOperation && cache() && cache()->metaData(request.url()).isValid())
            request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysCache);
        QNetworkReply* reply = QNetworkAccessManager::createRequest(op, request, data);
        ReplyCap::watch(reply, BodyCap::kArtwork);
        return reply;
    }
};
} // namespace

ImageCacheFactory::ImageCacheFactory(QString directory, qint64 maxBytes)
    : m_directory(std::move(directory)), m_maxBytes(maxBytes) {}

QNetworkAccessManager* ImageCacheFactory::create(QObject* parent) {
    auto* manager = new CachedImageAccess(parent);
    // As a child of the manager, the cache is destroyed along with it.
    auto* cache = new QNetworkDiskCache(manager);
    QDir().mkpath(m_directory);
    cache->setCacheDirectory(m_directory);
    cache->setMaximumCacheSize(m_maxBytes);
    manager->setCache(cache);
    return manager;
}

QString imageCacheDirectory() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/images");
}

void installImageCache(QQmlEngine* engine, const QString& directory) {
    if (!engine)
        return;
    engine->setNetworkAccessManagerFactory(new ImageCacheFactory(directory));
}
