// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoroQmlTask>
#include <QJSValue>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// What QML needs from the platform layer: outside links, the clipboard and the service origins.
class PlatformBridge : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Platform)
    QML_SINGLETON
    Q_PROPERTY(QString productUrl READ productUrl CONSTANT)
    Q_PROPERTY(QString assistantUrl READ assistantUrl CONSTANT)
    Q_PROPERTY(QString whatsappUrl READ whatsappUrl CONSTANT)
    // The most videos Home lists (the hero's and "Lo nuevo"'s), whatever the service sends.
    Q_PROPERTY(int homeListLimit READ homeListLimit CONSTANT)
    // The Audio and Video tabs' root keys, and the keys each lists when its root has no
    // subcategories (CatalogKeys).
    Q_PROPERTY(QString audioRootKey READ audioRootKey CONSTANT)
    Q_PROPERTY(QStringList audioFallbackKeys READ audioFallbackKeys CONSTANT)
    Q_PROPERTY(QString videoRootKey READ videoRootKey CONSTANT)
    Q_PROPERTY(QStringList videoFallbackKeys READ videoFallbackKeys CONSTANT)
    // The stored "offline_mode" preference, announced when storeBool writes it.
    Q_PROPERTY(bool storedOfflineMode READ storedOfflineMode NOTIFY storedOfflineModeChanged)
    // The terms and conditions on the product's site.
    Q_PROPERTY(QString termsUrl READ termsUrl CONSTANT)
public:
    using QObject::QObject;

    // True when the desktop accepted the address.
    Q_INVOKABLE bool openUrl(const QString& url) const;
    Q_INVOKABLE void copyText(const QString& text) const;
    Q_INVOKABLE bool fileExists(const QString& path) const;
    Q_INVOKABLE QString localFileUrl(const QString& path) const;

    // Calls callback on the GUI thread once item's window has shown its next frame, or after
    // fallbackMs when no frame comes (a hidden tab, a minimised window); at most once.
    Q_INVOKABLE void afterNextFrame(QObject* item, const QJSValue& callback, int fallbackMs = 250) const;

    // The identity of a media item for QML: the catalogue's rule, so there is one copy of it.
    Q_INVOKABLE QString itemId(const QJSValue& item) const;

    // The artwork rule for QML: the picture of an item, a downloaded item or a category.
    Q_INVOKABLE QString imageUrl(const QVariant& object) const;
    // A category card's artwork looked up by key: the finished look-up ("" when none yet),
    // whether one is running, and the look-up itself (shared by concurrent callers).
    Q_INVOKABLE QString cachedCategoryImage(const QString& key) const;
    Q_INVOKABLE bool isCategoryImagePending(const QString& key) const;
    Q_INVOKABLE QCoro::QmlTask categoryImage(const QString& key) const;

    // The settings page and the Home tab read and write "offline_mode" in the preferences store
    // themselves (the offline store follows it only at the next start).
    Q_INVOKABLE bool storedBool(const QString& key) const;
    Q_INVOKABLE QCoro::QmlTask storeBool(const QString& key, bool value);

    QString productUrl() const;
    QString assistantUrl() const;
    QString whatsappUrl() const;
    int homeListLimit() const;
    QString audioRootKey() const;
    QStringList audioFallbackKeys() const;
    QString videoRootKey() const;
    QStringList videoFallbackKeys() const;
    bool storedOfflineMode() const;
    QString termsUrl() const;

signals:
    void storedOfflineModeChanged();
};
