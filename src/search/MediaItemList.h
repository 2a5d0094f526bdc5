// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalog/ItemRoles.h"
#include "search/ItemSelection.h"

#include <QAbstractListModel>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

// A list of catalogue items for a view. The items stay C++ data: a row becomes a JavaScript
// object only when its delegate reads it, so a list of thousands costs what its visible rows cost.
// Roles (ItemRoles): "item" (the item, for actions; "modelData" is the same), "group" (a label the
// owner gives each row, or ""), and what a tile shows of it: "itemId", "title", "detailText" (the
// length, and the row's caption when it has one), "imageUrl" (the artwork rule) and "isVideo".
// Those are computed from the item when read, so they cost nothing for rows not on screen.
class MediaItemList : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)
    // Goes up whenever the rows change (for bindings that read the list through toArray()).
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged FINAL)
    // The chosen items its rows' "selected" role shows; none by default.
    Q_PROPERTY(ItemSelection* selection READ selection WRITE setSelection NOTIFY selectionChanged FINAL)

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
        SelectedRole = ItemRoles::Selected,
    };

    explicit MediaItemList(QObject* parent = nullptr);

    int count() const { return int(m_items.size()); }
    int revision() const { return m_revision; }
    ItemSelection* selection() const { return m_selection; }
    void setSelection(ItemSelection* selection);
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
    void selectionChanged();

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
    QPointer<ItemSelection> m_selection;
    int m_revision = 0;
};
