// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalog/Artwork.h"

#include "catalog/CatalogJson.h"
#include "catalog/JwApiService.h"
#include "platform/Origins.h"

#include "platform/SignalWait.h"
#include <QFileInfo>
#include <QJsonArray>
#include <QLoggingCategory>
#include <QPointer>
#include <memory>

#include "catalog/CatalogLog.h"

namespace {

// One lookup in progress; every waiter holds it until the answer is announced.
class PendingLookup : public QObject {
    Q_OBJECT
public:
    bool done = false;
    QString result;
signals:
    void finished(const QString& url);
};

QHash<QString, QString> g_categoryImageCache;
QHash<QString, std::shared_ptr<PendingLookup>> g_categoryImageFutures;

struct Failure {
    QString reason;
};

// The first of "md", "sm", "lg" in a family object; a family without any of them is a failure.
std::optional<QString> pickSize(const QString& family, const QJsonValue& value, Failure* failure) {
    if (!value.isObject()) {
        failure->reason = QStringLiteral("\"%1\" is not an object").arg(family);
        return std::nullopt;
    }
    const QJsonObject sizes = value.toObject();
    for (const char* size : {"md", "sm", "lg"}) {
        const QJsonValue v = sizes.value(QLatin1String(size));
        if (v.isNull() || v.isUndefined())
            continue;
        if (!v.isString()) {
            failure->reason = QStringLiteral("\"%1\".\"%2\" is not a text").arg(family, QLatin1String(size));
            return std::nullopt;
        }
        // Only a picture on the web: a file:// address or a local path would show a local file.
        if (!isWebAddress(v.toString())) {
            failure->reason =
                QStringLiteral("\"%1\".\"%2\" is not a web address: ").arg(family, QLatin1String(size)) +
                v.toString();
            return std::nullopt;
        }
        return v.toString();
    }
    failure->reason = QStringLiteral("\"%1\" has none of the sizes md, sm, lg").arg(family);
    return std::nullopt;
}

bool present(const QJsonObject& o, const QString& name) {
    const QJsonValue v = o.value(name);
    return !v.isNull() && !v.isUndefined();
}

// nullopt with an empty reason: nothing found; with a reason: a failure to report.
std::optional<QString> fromImages(const QJsonObject& object, Failure* failure) {
    const QJsonValue imagesValue = object.value(QStringLiteral("images"));
    if (imagesValue.isNull() || imagesValue.isUndefined())
        return std::nullopt;
    if (!imagesValue.isObject()) {
        failure->reason = QStringLiteral("\"images\" is not an object");
        return std::nullopt;
    }
    const QJsonObject images = imagesValue.toObject();
    // The first family present decides, even when it holds no usable size.
    for (const char* family : {"lss", "wsr", "sqr", "psr"}) {
        if (present(images, QLatin1String(family)))
            return pickSize(QLatin1String(family), images.value(QLatin1String(family)), failure);
    }
    const QJsonValue lsr = images.value(QStringLiteral("lsr"));
    if (lsr.isString()) {
        const QString path = lsr.toString();
        // Only a path on the artwork host: a text such as "@evil.example/x" or ".evil.example"
        // would otherwise turn the address into one on another host.
        if (!path.startsWith(u'/') || path.startsWith(QStringLiteral("//"))) {
            failure->reason = QStringLiteral("\"lsr\" is not a path on the artwork host: ") + path;
            return std::nullopt;
        }
        return Origins::artwork() + path;
    }
    if (lsr.isObject())
        return pickSize(QStringLiteral("lsr"), lsr, failure);
    // None of the usual families: the real service often sends only these (categories mostly
    // "wss"), in whatever sizes. A family without a usable size (a web address) is passed over here.
    for (const char* family : {"wss", "sqr", "pnr", "sqs", "cvr"}) {
        const QJsonObject sizes = images.value(QLatin1String(family)).toObject();
        for (const char* size : {"md", "sm", "lg", "xl"}) {
            const QJsonValue v = sizes.value(QLatin1String(size));
            if (v.isString() && isWebAddress(v.toString()))
                return v.toString();
        }
    }
    return std::nullopt;
}

} // namespace

QString Artwork::defaultArtwork() {
    return Origins::artwork() + QLatin1String(kDefaultArtworkPath);
}

QString Artwork::getImageUrl(const QJsonValue& value) {
    if (value.isNull() || value.isUndefined())
        return defaultArtwork();
    Failure failure;
    if (!value.isObject()) {
        failure.reason = QStringLiteral("the item is not an object");
    } else {
        const QJsonObject object = value.toObject();
        const QString localImage = safeString(object.value(QStringLiteral("localImage")));
        // Tested at each call: a deleted file falls back to the network artwork.
        if (!localImage.isEmpty() && QFileInfo::exists(localImage))
            return localImage;
        if (const auto url = fromImages(object, &failure))
            return *url;
    }
    if (!failure.reason.isEmpty())
        qCDebug(lcCatalog).noquote() << QStringLiteral("Error obteniendo imagen: ") + failure.reason;
    return defaultArtwork();
}

QCoro::Task<QString> Artwork::fetchSubcategoryImage(QString key) {
    const QJsonObject response = co_await JwApiService::fetchCategory(key);
    const QJsonObject category = response.value(QStringLiteral("category")).toObject();
    const QJsonValue media = category.value(QStringLiteral("media"));
    if (media.isArray() && !media.toArray().isEmpty()) {
        const QString url = getImageUrl(media.toArray().first());
        if (url != defaultArtwork())
            co_return url;
    }
    // A container, an empty category or a first item without usable artwork: the category's
    // own picture, so that sibling cards do not all show the same default one.
    if (category.isEmpty())
        co_return defaultArtwork();
    co_return getImageUrl(category);
}

QCoro::Task<QString> Artwork::getSubcategoryImage(QString key) {
    if (const auto it = g_categoryImageCache.constFind(key); it != g_categoryImageCache.constEnd())
        co_return *it;
    if (std::shared_ptr<PendingLookup> pending = g_categoryImageFutures.value(key)) {
        if (!pending->done)
            co_await signalOrTimeout(pending.get(), &PendingLookup::finished);
        co_return QString(pending->result); // a copy: QCoro moves from an lvalue it is given
    }
    auto pending = std::make_shared<PendingLookup>();
    g_categoryImageFutures.insert(key, pending);
    const QString url = co_await fetchSubcategoryImage(key);
    g_categoryImageCache.insert(key, url);
    g_categoryImageFutures.remove(key);
    pending->result = url;
    pending->done = true;
    emit pending->finished(url);
    co_return url;
}

std::optional<QString> Artwork::cachedSubcategoryImage(const QString& key) {
    const auto it = g_categoryImageCache.constFind(key);
    if (it == g_categoryImageCache.constEnd())
        return std::nullopt;
    return *it;
}

bool Artwork::isSubcategoryImagePending(const QString& key) {
    return g_categoryImageFutures.contains(key);
}

void Artwork::resetForTest() {
    g_categoryImageCache.clear();
    g_categoryImageFutures.clear();
}

#include "Artwork.moc"
