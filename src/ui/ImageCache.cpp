/*
 * Gives a QML engine network managers that keep what they fetch in a size-limited disk cache.
 * installImageCache() sets the factory on the engine, the engine calls create() when it needs a
 * manager, and that manager's createRequest() decides for each request whether the cache alone
 * answers.
 */
#include "ui/ImageCache.h"

#include <QAbstractNetworkCache>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkRequest>
#include <QQmlEngine>
#include <QStandardPaths>

namespace {
// Answers from the cache whenever it holds the address, whatever its age (artwork addresses name
// one picture for good), so stored artwork shows offline; other addresses go to the network.
class CachedImageAccess : public QNetworkAccessManager {
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& original, QIODevice* data) override {
        QNetworkRequest request(original);
        // AlwaysCache never goes to the network and fails when nothing is stored, so it is set
        // only after the cache has shown an entry for the address. Other operations than GET keep
        // their original attributes.
        if (op == GetOperation && cache() && cache()->metaData(request.url()).isValid())
            request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysCache);
        return QNetworkAccessManager::createRequest(op, request, data);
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
