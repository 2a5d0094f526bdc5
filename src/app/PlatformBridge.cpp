// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PlatformBridge.h"

#include "catalog/Artwork.h"
#include "catalog/CatalogJson.h"
#include "catalog/CatalogKeys.h"
#include "catalog/JwApiService.h"
#include "platform/Origins.h"
#include "platform/UrlOpener.h"
#include "settings/PreferencesStore.h"

#include <QFileInfo>
#include <QJSValue>
#include <QJsonObject>
#include <QJsonValue>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {
// Gives QML one object through which to reach the C++ helpers for links, the clipboard, artwork,
// catalogue keys and stored preferences. Most methods pass the call straight on and keep nothing
// here. Values that come from QML are turned into JSON first, because the identity and artwork
// rules work on JSON. Work that has to wait is handed back as a task, while afterNextFrame reports
// through a callback instead.
const char* const kOfflineModeKey = "offline_mode";
} // namespace

bool PlatformBridge::openUrl(const QString& url) const {
    return UrlOpener::open(QUrl(url));
}
void PlatformBridge::copyText(const QString& text) const {
    UrlOpener::copyToClipboard(text);
}
bool PlatformBridge::fileExists(const QString& path) const {
    // A folder counts as existing too, while a symbolic link whose target is gone does not.
    return !path.isEmpty() && QFileInfo::exists(path);
}
QString PlatformBridge::localFileUrl(const QString& path) const {
    return QUrl::fromLocalFile(path).toString();
}
QString PlatformBridge::productUrl() const {
    return Origins::productUrl();
}
QString PlatformBridge::assistantUrl() const {
    return Origins::assistantUrl();
}
QString PlatformBridge::whatsappUrl() const {
    return Origins::whatsappUrl();
}

void PlatformBridge::afterNextFrame(QObject* item, const QJSValue& callback, int fallbackMs) const {
    if (!callback.isCallable())
        return;
    // One guard for both ways in; it lives on the GUI thread, so the callback always runs there
    // (the swap is announced on the render thread).
    auto* guard = new QObject(item ? item : const_cast<PlatformBridge*>(this));
    // The connection and the timer each hold their own copy of the lambda, so the flag is shared;
    // a plain captured bool would let both copies call back.
    auto fired = std::make_shared<bool>(false);
    auto fire = [guard, callback, fired]() mutable {
        if (*fired)
            return;
        *fired = true;
        // Deleting the guard drops the other way in. That happens later, on the event loop, so the
        // flag covers a second call arriving before then. If the item is destroyed first, the
        // guard goes with it and the callback is not called.
        guard->deleteLater();
        callback.call();
    };
    auto* quickItem = qobject_cast<QQuickItem*>(item);
    if (QQuickWindow* window = quickItem ? quickItem->window() : nullptr) {
        connect(window, &QQuickWindow::frameSwapped, guard, fire, Qt::QueuedConnection);
        // An idle scene draws nothing, so a frame is asked for; otherwise the wait would usually
        // end by the timer.
        window->update();
    }
    QTimer::singleShot(std::max(0, fallbackMs), guard, fire);
}

QString PlatformBridge::itemId(const QJSValue& item) const {
    if (!item.isObject())
        return {};
    // Only the two members the rule reads cross over, not the whole item.
    QJsonObject fields;
    for (const char* name : {"guid", "title"}) {
        const QJSValue value = item.property(QLatin1String(name));
        // An undefined member is left out, so the rule sees a missing key rather than a null
        // value.
        if (!value.isUndefined())
            fields.insert(QLatin1String(name), QJsonValue::fromVariant(value.toVariant()));
    }
    // The leading :: picks the catalogue's function; without it the name would find this method.
    return ::itemId(fields);
}

QString PlatformBridge::imageUrl(const QVariant& object) const {
    if (!object.isValid() || object.isNull())
        return Artwork::getImageUrl(QJsonValue());
    // A JS object may arrive wrapped as a QJSValue.
    if (object.metaType() == QMetaType::fromType<QJSValue>())
        return Artwork::getImageUrl(QJsonValue::fromVariant(object.value<QJSValue>().toVariant()));
    return Artwork::getImageUrl(QJsonValue::fromVariant(object));
}

QString PlatformBridge::cachedCategoryImage(const QString& key) const {
    return Artwork::cachedSubcategoryImage(key).value_or(QString());
}

bool PlatformBridge::isCategoryImagePending(const QString& key) const {
    return Artwork::isSubcategoryImagePending(key);
}

QCoro::QmlTask PlatformBridge::categoryImage(const QString& key) const {
    // The key is a parameter, not a capture: parameters are copied into the coroutine, while the
    // lambda object is gone once this statement ends.
    return [](QString k) -> QCoro::Task<QString> {
        try {
            co_return co_await Artwork::getSubcategoryImage(k);
        } catch (...) {
            co_return QString();
        }
    }(key);
}

bool PlatformBridge::storedBool(const QString& key) const {
    return PreferencesStore::open()->getBool(key, false);
}

QCoro::QmlTask PlatformBridge::storeBool(const QString& key, bool value) {
    // The bridge may be destroyed while the write is awaited, so it is held by a QPointer and
    // tested before the signal.
    return [](QPointer<PlatformBridge> self, QString k, bool v) -> QCoro::Task<bool> {
        // The value is read before and after the write, and only a real change is announced:
        // storing true over true, or a write that leaves the old value, emits nothing.
        const bool before = PreferencesStore::open()->getBool(k, false);
        const bool stored = co_await PreferencesStore::open()->setBool(k, v);
        if (self && k == QLatin1String(kOfflineModeKey) &&
            PreferencesStore::open()->getBool(k, false) != before)
            emit self->storedOfflineModeChanged();
        co_return stored;
    }(this, key, value);
}

bool PlatformBridge::storedOfflineMode() const {
    return storedBool(QLatin1String(kOfflineModeKey));
}

QString PlatformBridge::termsUrl() const {
    return Origins::productUrl() + QStringLiteral("#Transparencia");
}

int PlatformBridge::homeListLimit() const {
    return int(JwApiService::kHomeListLimit);
}

QString PlatformBridge::audioRootKey() const {
    return CatalogKeys::audioRoot();
}

QStringList PlatformBridge::audioFallbackKeys() const {
    return CatalogKeys::audioFallbacks();
}

QString PlatformBridge::videoRootKey() const {
    return CatalogKeys::videoRoot();
}

QStringList PlatformBridge::videoFallbackKeys() const {
    return CatalogKeys::videoFallbacks();
}
