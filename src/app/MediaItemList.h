#pragma once

#include "catalog/ItemRoles.h"

#include <QAbstractListModel>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcoroqmltask.h>

// A list of catalogue items for a view. The items stay C++ data: a row becomes a JavaScript
// object only when its delegate reads it, so a list of thousands costs what its visible rows cost.
// Roles (ItemRoles): "item" (the item, for actions; "modelData" is the same), "group" (a label the
// owner gives each row, or ""), and what a tile shows of it: "itemId", "title", "detailText" (the
// length, and the row's caption when it has one), "imageUrl" (the artwork rule) and "isVideo".
// Those are computed from the item when read, so they cost nothing for rows not on screen.
class MediaItemList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the lists are made by the pages' own types")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // Goes up whenever the rows change (for bindings that read the list through toArray()).
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)

public:
    enum Role {
        ItemRole = ItemRoles::Item,
        GroupRole = ItemRoles::Group,
        ModelDataRole = ItemRoles::ModelData,
        ItemIdRole = ItemRoles::ItemId,
        TitleRole = ItemRoles::Title,
        DetailTextRole = ItemRoles::DetailText,
        ImageUrlRole = ItemRoles::ImageUrl,
        IsVideoRole = ItemRoles::IsVideo,
    };

    explicit MediaItemList(QObject* parent = nullptr);

    int count() const { return int(m_items.size()); }
    int revision() const { return m_revision; }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The item at row i, or undefined.
    Q_INVOKABLE QVariant get(int i) const;
    // Every item, in order (for a queue: made when it is asked for, not kept).
    Q_INVOKABLE QVariantList toArray() const;
    // Replaces the items (a test's or a page's own list).
    Q_INVOKABLE void setItems(const QVariantList& items);

    // A row: the item (a QJsonObject or a QVariantMap) and its group. A row may instead hold
    // where its item lies in a JSON text, decoded the first time it is read.
    struct Row {
        mutable QVariant item;
        QString group;
        QString key; // tells rows apart when the list is replaced
        QByteArray text;
        qsizetype begin = -1;
        qsizetype end = -1;
    };
    static Row makeRow(const QJsonObject& item, const QString& group = {});
    static Row makeRow(const QVariantMap& item, const QString& group = {});
    // The row's item, decoded now if it was not yet (an empty map when its text is no object).
    static const QVariant& itemOf(const Row& row);
    static QJsonObject jsonOf(const Row& row);

signals:
    void countChanged();
    void revisionChanged();

protected:
    // A line shown after the length ("" for none); search results name their category.
    virtual QString captionOf(const QJsonObject& item) const;
    // Replaces the rows. Rows at the start and at the end that are the same as before stay (with
    // their delegates); only the part between is removed and inserted (or replaced in place).
    // Without keys (rows read from a text and not decoded yet) everything is replaced.
    void replaceRows(QList<Row> rows, bool byKey = true);
    const QList<Row>& rows() const { return m_items; }
    // The rows between the kept ones take the new items where they are (their delegates then show
    // other items), rather than being removed for new rows.
    void setReplaceInPlace(bool inPlace) { m_replaceInPlace = inPlace; }

private:
    QList<Row> m_items;
    bool m_replaceInPlace = false;
    int m_revision = 0;
};

// The contents of one catalogue category for its page: its media, else its subcategories.
//   CategoryItems { categoryKey: "Audio"; onLoadedChanged: ... }
//   content.showStored()                     // the stored copy, at once; false when none
//   content.refresh(ms).then(function(got) {...})  // the service's copy, or the stored one after ms
class CategoryItems : public MediaItemList {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString categoryKey READ categoryKey WRITE setCategoryKey NOTIFY categoryKeyChanged)
    // The first item can be played: the list is media rather than subcategories.
    Q_PROPERTY(bool playable READ playable NOTIFY countChanged)

public:
    explicit CategoryItems(QObject* parent = nullptr);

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

// The search page's results for a query: audio rows, then video rows (group "audio" or "video").
// A new query or a rebuilt index replaces only the rows that differ.
//   SearchResults { query: field.text; limit: 50 }
class SearchResults : public MediaItemList {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    // Results shown per kind.
    Q_PROPERTY(int limit READ limit WRITE setLimit NOTIFY limitChanged)
    Q_PROPERTY(int audioCount READ audioCount NOTIFY countChanged)
    Q_PROPERTY(int videoCount READ videoCount NOTIFY countChanged)

public:
    explicit SearchResults(QObject* parent = nullptr);

    QString query() const { return m_query; }
    void setQuery(const QString& query);
    int limit() const { return m_limit; }
    void setLimit(int limit);
    int audioCount() const { return m_audioCount; }
    int videoCount() const { return count() - m_audioCount; }

    // The items of one group, in order (the queue a result plays in).
    Q_INVOKABLE QVariantList audioItems() const;
    Q_INVOKABLE QVariantList videoItems() const;

signals:
    void queryChanged();
    void limitChanged();

private:
    void update();
    QVariantList itemsOf(const QString& group) const;
    QString captionOf(const QJsonObject& item) const override;

    QString m_query;
    int m_limit = 50;
    int m_audioCount = 0;
};
