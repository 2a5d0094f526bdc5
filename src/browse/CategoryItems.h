// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/MediaItemList.h"

#include <QJsonArray>
#include <QJsonObject>
#include <functional>
#include <qcoro/qcoroqmltask.h>

class OfflineManager;

// The contents of one catalogue category for its page: its media, else its subcategories.
//   CategoryItems { categoryKey: "Audio"; onLoadedChanged: ... }
//   content.showStored()                     // the stored copy, at once; false when none
//   content.refresh(ms).then(function(got) {...})  // the service's copy, or the stored one after ms
class CategoryItems : public MediaItemList {
    Q_OBJECT
    Q_PROPERTY(QString categoryKey READ categoryKey WRITE setCategoryKey NOTIFY categoryKeyChanged FINAL)
    // The first item can be played: the list is media rather than subcategories.
    Q_PROPERTY(bool playable READ playable NOTIFY countChanged FINAL)

public:
    explicit CategoryItems(QObject* parent = nullptr);

    // Where the lists made by the pages find the offline manager (the service registry says).
    using ServiceSource = std::function<OfflineManager*()>;
    static void setServiceSource(ServiceSource source);

    QString categoryKey() const { return m_key; }
    void setCategoryKey(const QString& key);
    bool playable() const;

    // Shows the stored copy of the category; false when there is none.
    Q_INVOKABLE bool showStored();
    QCoro::Task<bool> refreshAsync(int limitMs);
    // Asks for the category (the stored copy answers once limitMs have passed); resolves to
    // whether a category came. A copy with the same items leaves the list as it is.
    Q_INVOKABLE QCoro::QmlTask refresh(int limitMs);
    // Takes a category answer ({"category": {...}}) as if it had come from the service.
    Q_INVOKABLE bool showAnswer(const QJsonObject& answer);

    // The items that can be played, in order.
    QJsonArray playableItems() const;
    Q_INVOKABLE QVariantList playableList() const;
    // Downloads every playable item (as the category's download-all).
    Q_INVOKABLE QCoro::QmlTask downloadAll(bool isVideo);

    // A media item can be played ("type" "media", or "files"); the item as a row holds it.
    static bool isPlayable(const QVariant& item);

signals:
    void categoryKeyChanged();

private:
    bool take(const QJsonObject& answer);
    // Shows a stored answer from its text, splitting its list without decoding the items.
    bool takeText(const QByteArray& text);
    QJsonObject category() const;

    QString m_key;
    QJsonObject m_category; // the category as it came, for download-all
    // Or, when shown from the stored text, where the category lies in it.
    QByteArray m_text;
    qsizetype m_categoryBegin = -1;
    qsizetype m_categoryEnd = -1;
};
