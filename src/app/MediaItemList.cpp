/*
 * Keeps lists of media items for views and swaps their contents with as few row changes as it can.
 * A row holds either a ready item or a byte range of a JSON text, which itemOf() decodes when the
 * item is first asked for. CategoryItems fills its rows from a category's answer or stored text,
 * and SearchResults from a query's audio and video hits. Both hand a new list to replaceRows(),
 * which compares it with the rows shown and sends the model's signals. The decoded items are kept
 * in the rows without a lock, so a list belongs to one thread.
 */
#include "app/MediaItemList.h"

#include "app/ServiceRegistry.h"
#include "catalog/CatalogJson.h"
#include "offline/OfflineManager.h"
#include "search/JsonScan.h"
#include "search/SearchService.h"

#include <QPointer>
#include <algorithm>

MediaItemList::MediaItemList(QObject* parent) : QAbstractListModel(parent) {}

// The list is flat, so a valid parent, which is itself a row, has no rows below it.
int MediaItemList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant MediaItemList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_items.size())
        return {};
    const Row& row = m_items.at(index.row());
    switch (role) {
    case ItemRole:
    case ModelDataRole:
        return itemOf(row);
    case GroupRole:
        return row.group;
    default:
        break;
    }
    // The test relies on the roles from ItemIdRole to IsVideoRole being numbered without a gap; a
    // role outside that span gives an empty value.
    if (role < ItemIdRole || role > IsVideoRole)
        return {};
    const QJsonObject item = ItemRoles::objectOf(itemOf(row));
    return ItemRoles::value(role, item, row.group, captionOf(item));
}

QHash<int, QByteArray> MediaItemList::roleNames() const {
    QHash<int, QByteArray> names = ItemRoles::names();
    names.remove(ItemRoles::Current); // a list of items has no current one
    return names;
}

QString MediaItemList::captionOf(const QJsonObject&) const {
    return {};
}

// An index out of range gives an invalid QVariant, so callers need not check the count first.
QVariant MediaItemList::get(int i) const {
    return i >= 0 && i < m_items.size() ? itemOf(m_items.at(i)) : QVariant();
}

QVariantList MediaItemList::toArray() const {
    // Every row read from text is decoded here, so on a long stored category this costs far more
    // than get() on one row.
    QVariantList out;
    out.reserve(m_items.size());
    for (const Row& row : m_items)
        out.append(itemOf(row));
    return out;
}

void MediaItemList::setItems(const QVariantList& items) {
    QList<Row> rows;
    rows.reserve(items.size());
    for (const QVariant& v : items)
        rows.append(makeRow(v.toMap()));
    replaceRows(std::move(rows));
}

namespace {
// The key is "group, id, category name, key": the same item found in another category is another
// row (its caption differs). Item: a QJsonObject or a QVariantMap.
template <typename Item> MediaItemList::Row rowOf(const Item& item, const QString& group) {
    // The line breaks keep neighbouring parts apart. Group "audio", id "7", category "Songs" and
    // key "k1" give four lines, and an item with all parts empty still gives three line breaks, so
    // a key made here is never empty.
    MediaItemList::Row row;
    row.key = group + QLatin1Char('\n') + itemId(item) + QLatin1Char('\n') +
              safeString(item.value(QStringLiteral("categoryName"))) + QLatin1Char('\n') +
              safeString(item.value(QStringLiteral("key")));
    // The item keeps the type it came in, a QJsonObject or a QVariantMap, so code reading row.item
    // has to expect both.
    row.item = QVariant(item);
    row.group = group;
    return row;
}
} // namespace

MediaItemList::Row MediaItemList::makeRow(const QJsonObject& item, const QString& group) {
    return rowOf(item, group);
}

MediaItemList::Row MediaItemList::makeRow(const QVariantMap& item, const QString& group) {
    return rowOf(item, group);
}

// Decodes a text row on first use and keeps the result in the row. Text that cannot be decoded
// becomes an empty map, which is valid, so it is not tried again. The reference points into the
// row and lasts only as long as the row stays in place.
const QVariant& MediaItemList::itemOf(const Row& row) {
    if (!row.item.isValid() && row.begin >= 0) {
        std::optional<QVariantMap> decoded = JsonScan::toVariantMap(row.text, row.begin, row.end);
        row.item = decoded ? QVariant(std::move(*decoded)) : QVariant(QVariantMap());
    }
    return row.item;
}

// Unlike itemOf(), this decodes a text row straight to JSON and keeps nothing, so going through a
// long list does not fill its rows. A row already decoded is converted from its item.
QJsonObject MediaItemList::jsonOf(const Row& row) {
    if (!row.item.isValid() && row.begin >= 0)
        return JsonScan::decode(row.text, row.begin, row.end).toObject();
    if (row.item.metaType() == QMetaType::fromType<QJsonObject>())
        return row.item.toJsonObject();
    return QJsonObject::fromVariantMap(row.item.toMap());
}

// Keeps the rows whose keys match at the start and at the end, and changes only those between. Old
// A B C D and new A X D give head 1, tail 1, removed 2 and inserted 1. In place, X takes over B's
// row and C is removed; otherwise B and C are removed and X is inserted. Without byKey both ends
// stay 0 and all rows count as changed.
void MediaItemList::replaceRows(QList<Row> rows, bool byKey) {
    const qsizetype oldCount = m_items.size();
    const qsizetype newCount = rows.size();
    qsizetype head = 0;
    qsizetype tail = 0;
    if (byKey) {
        while (head < oldCount && head < newCount && m_items.at(head).key == rows.at(head).key)
            ++head;
        // The bounds leave out the rows already matched from the start, so none is counted twice:
        // for old A A and new A, head is 1 and the tail stays 0.
        while (tail < oldCount - head && tail < newCount - head &&
               m_items.at(oldCount - 1 - tail).key == rows.at(newCount - 1 - tail).key)
            ++tail;
    }
    const qsizetype removed = oldCount - head - tail;
    const qsizetype inserted = newCount - head - tail;
    // In place, the rows between take the new items one for one; only the difference in length
    // is removed or inserted.
    const qsizetype replaced = m_replaceInPlace ? std::min(removed, inserted) : 0;
    for (qsizetype i = head; i < head + replaced; ++i)
        m_items[i] = std::move(rows[i]);
    if (replaced > 0)
        emit dataChanged(index(int(head)), index(int(head + replaced - 1)));
    if (removed > replaced) {
        // Qt takes the last row inclusively, hence the -1, and m_items may change only between the
        // begin and end calls.
        beginRemoveRows({}, int(head + replaced), int(head + removed - 1));
        m_items.remove(head + replaced, removed - replaced);
        endRemoveRows();
    }
    if (inserted > replaced) {
        beginInsertRows({}, int(head + replaced), int(head + inserted - 1));
        // Empty rows are put in with one insertion and filled afterwards, so the rows behind them
        // move once and not once per new row.
        m_items.insert(head + replaced, inserted - replaced, Row());
        for (qsizetype i = head + replaced; i < head + inserted; ++i)
            m_items[i] = std::move(rows[i]);
        endInsertRows();
    }
    // Rows kept by key take the new data (the same item may have changed its details).
    bool detailsChanged = false;
    // By now m_items is as long as the new list, so index i means the same row in both. Rows from
    // head to head + inserted are skipped because their new data was moved out of rows above.
    for (qsizetype i = 0; i < newCount; ++i) {
        if ((i >= head && i < head + inserted) || itemOf(m_items.at(i)) == itemOf(rows.at(i)))
            continue;
        m_items[i].item = std::move(rows[i].item);
        const QModelIndex changed = index(int(i));
        emit dataChanged(changed, changed);
        detailsChanged = true;
    }
    // Equal numbers removed and inserted leave the length as it was, so only a real change of
    // count is announced.
    if (removed != inserted)
        emit countChanged();
    if (removed > 0 || inserted > 0 || detailsChanged) {
        // Rises once per call however many rows changed, and not at all when the new list equals
        // the old one.
        ++m_revision;
        emit revisionChanged();
    }
}

// ---- CategoryItems --------------------------------------------------------------------------

CategoryItems::CategoryItems(QObject* parent) : MediaItemList(parent) {}

// Only the key changes here; the rows of the former category stay until showStored(), showAnswer()
// or refresh() brings others.
void CategoryItems::setCategoryKey(const QString& key) {
    if (key == m_key)
        return;
    m_key = key;
    emit categoryKeyChanged();
}

namespace {
// A media item can be played: its "type" is "media" or it has "files". Item: a QJsonObject or a
// QVariantMap.
template <typename Item> bool isPlayableItem(const Item& item) {
    return item.value(QStringLiteral("type")).toString() == QLatin1String("media") ||
           item.contains(QStringLiteral("files"));
}
} // namespace

bool CategoryItems::isPlayable(const QVariant& item) {
    return item.metaType() == QMetaType::fromType<QJsonObject>() ? isPlayableItem(item.toJsonObject())
                                                                 : isPlayableItem(item.toMap());
}

// take() and takeText() show either the media or the subcategories, never a mix, so the first row
// speaks for the rest and only that row is decoded.
bool CategoryItems::playable() const {
    return !rows().isEmpty() && isPlayable(itemOf(rows().constFirst()));
}

// False means that the answer holds no category, such as the {} of a fetch that found nothing; the
// rows and the category shown are then left alone.
bool CategoryItems::take(const QJsonObject& answer) {
    const QJsonValue categoryValue = answer.value(QLatin1String("category"));
    if (!categoryValue.isObject())
        return false;
    const QJsonObject category = categoryValue.toObject();
    m_category = category;
    // The category comes either from m_category or from a range of m_text. Setting the range to -1
    // makes category() use the object.
    m_text.clear();
    m_categoryBegin = m_categoryEnd = -1;
    const QJsonValue media = category.value(QLatin1String("media"));
    const QJsonValue subs = category.value(QLatin1String("subcategories"));
    QJsonArray next;
    // An empty media list gives way to the subcategories. An empty subcategories list does clear
    // the rows, unlike a category that has neither list.
    if (media.isArray() && !media.toArray().isEmpty())
        next = media.toArray();
    else if (subs.isArray())
        next = subs.toArray();
    else
        return true; // a category without lists: what is shown stays
    QList<Row> out;
    out.reserve(next.size());
    for (const QJsonValue& v : std::as_const(next))
        out.append(makeRow(v.toObject()));
    replaceRows(std::move(out));
    return true;
}

// Shows the stored copy without any waiting. False when there is none or it cannot be read, and
// the rows then stay as they are.
bool CategoryItems::showStored() {
    OfflineManager* offline = ServiceRegistry::instance().offlineManager();
    if (!offline || m_key.isEmpty())
        return false;
    const QByteArray text = offline->catalogStore().texts().value(m_key);
    return !text.isEmpty() && takeText(text);
}

// Finds the category, then its lists, then the bounds of each entry, without decoding any item.
// Members are written only after every check has passed, so a damaged text returns false and
// leaves the list as it was.
bool CategoryItems::takeText(const QByteArray& text) {
    using JsonScan::ContainerReader;
    ContainerReader top(text, JsonScan::skipSpace(text, 0));
    qsizetype categoryBegin = -1;
    qsizetype categoryEnd = -1;
    // The loop goes on after the category is found, so that damage behind it is noticed too.
    // Should the key occur twice, the last one holding an object counts.
    while (top.next()) {
        if (top.key() == QByteArrayView("category") && text.at(top.valueBegin()) == '{') {
            categoryBegin = top.valueBegin();
            categoryEnd = top.valueEnd();
        }
    }
    if (!top.isObject() || top.damaged() || categoryBegin < 0 || categoryEnd < 0)
        return false;
    qsizetype mediaAt = -1;
    qsizetype subsAt = -1;
    ContainerReader category(text, categoryBegin);
    while (category.next()) {
        // A value that is not an array is passed over, so "media": null leaves mediaAt at -1 and
        // the subcategories are used.
        if (text.at(category.valueBegin()) != '[')
            continue;
        if (category.key() == QByteArrayView("media"))
            mediaAt = category.valueBegin();
        else if (category.key() == QByteArrayView("subcategories"))
            subsAt = category.valueBegin();
    }
    if (category.damaged())
        return false;
    auto split = [&text](qsizetype at) -> std::optional<QList<Row>> {
        QList<Row> out;
        ContainerReader list(text, at);
        while (list.next()) {
            const qsizetype end = list.valueEnd();
            if (end < 0)
                return std::nullopt;
            Row row;
            // QByteArray shares its data, so the rows do not copy the text, and each keeps it
            // alive even after m_text has moved on to another one.
            row.text = text;
            row.begin = list.valueBegin();
            row.end = end;
            out.append(std::move(row));
        }
        if (list.damaged())
            return std::nullopt;
        return out;
    };
    // The media when there are any, else the subcategories; a damaged list is no stored copy.
    std::optional<QList<Row>> next;
    if (mediaAt >= 0) {
        next = split(mediaAt);
        if (!next)
            return false;
        // Reset so that the subcategories are tried next; if there are none, the rows shown stay.
        if (next->isEmpty())
            next.reset();
    }
    if (!next && subsAt >= 0) {
        next = split(subsAt);
        if (!next)
            return false;
    }
    m_category = QJsonObject();
    m_text = text;
    m_categoryBegin = categoryBegin;
    m_categoryEnd = categoryEnd;
    // These rows are made without keys. Compared by key, empty would match empty and unrelated
    // rows would count as the same, so the whole list is replaced.
    if (next)
        replaceRows(std::move(*next), false);
    return true;
}

// The range decides which source holds the category. From text it is decoded anew at each call, so
// a caller that needs it repeatedly does well to keep the result.
QJsonObject CategoryItems::category() const {
    if (m_categoryBegin >= 0)
        return JsonScan::decode(m_text, m_categoryBegin, m_categoryEnd).toObject();
    return m_category;
}

bool CategoryItems::showAnswer(const QJsonObject& answer) {
    return take(answer);
}

QCoro::Task<bool> CategoryItems::refreshAsync(int limitMs) {
    // The list may be deleted while the fetch runs, so after the wait only this pointer tells
    // whether its members can still be used.
    QPointer<CategoryItems> self(this);
    OfflineManager* offline = ServiceRegistry::instance().offlineManager();
    if (!offline || m_key.isEmpty())
        co_return false;
    // A stored copy answers at once (and the service is asked again behind it): read from its
    // text, and not at all when it is the text on screen.
    const QByteArray stored = offline->catalogStore().texts().value(m_key);
    if (!stored.isEmpty()) {
        offline->updateCategoryInBackground(m_key);
        // The same bytes are already on screen, so the rows and their decoded items are kept.
        // After take() the range is -1 and this test fails, since the rows no longer come from
        // m_text.
        if (m_categoryBegin >= 0 && stored == m_text)
            co_return true;
        if (takeText(stored))
            co_return true;
    }
    // Reached when there is no stored copy or it could not be read. A negative limit is passed on
    // as 0.
    const QJsonObject answer = co_await offline->fetchDataUnifiedAsync(m_key, std::max(0, limitMs));
    co_return self && self->take(answer);
}

QCoro::QmlTask CategoryItems::refresh(int limitMs) {
    return refreshAsync(limitMs);
}

QJsonArray CategoryItems::playableItems() const {
    QJsonArray out;
    for (const Row& row : rows()) {
        // jsonOf() leaves text rows undecoded in the list, whereas playableList() below goes
        // through itemOf() and keeps each item it decodes.
        const QJsonObject item = jsonOf(row);
        if (isPlayableItem(item))
            out.append(item);
    }
    return out;
}

QVariantList CategoryItems::playableList() const {
    QVariantList out;
    for (const Row& row : rows()) {
        const QVariant& item = itemOf(row);
        if (isPlayable(item))
            out.append(item);
    }
    return out;
}

namespace {
// A coroutine that ends at once, so downloadAll() can return a task to QML even when there is no
// offline manager.
QCoro::Task<> nothingToDo() {
    co_return;
}
} // namespace

QCoro::QmlTask CategoryItems::downloadAll(bool isVideo) {
    OfflineManager* offline = ServiceRegistry::instance().offlineManager();
    if (!offline)
        return nothingToDo();
    // Only the playable rows are handed over, so a category that shows subcategories can pass an
    // empty array.
    return offline->downloadAllAsync(playableItems(), isVideo, m_key, category());
}

// ---- SearchResults --------------------------------------------------------------------------

SearchResults::SearchResults(QObject* parent) : MediaItemList(parent) {
    // Each keystroke replaces most rows: the rows on screen take the new results instead of
    // being removed and built anew.
    setReplaceInPlace(true);
    // The service is connected only if it exists when the list is made, while update() asks the
    // registry again each time.
    if (SearchService* search = ServiceRegistry::instance().searchService()) {
        // A newer index may answer differently (the catalogue was updated meanwhile).
        connect(search, &SearchService::indexChanged, this, &SearchResults::update);
        connect(search, &SearchService::readyChanged, this, &SearchResults::update);
    }
}

void SearchResults::setQuery(const QString& query) {
    if (query == m_query)
        return;
    m_query = query;
    emit queryChanged();
    update();
}

void SearchResults::setLimit(int limit) {
    if (limit == m_limit)
        return;
    m_limit = limit;
    emit limitChanged();
    update();
}

// Runs the query anew and replaces all results. A blank query or an index that is not ready leaves
// rows empty, which clears the list.
void SearchResults::update() {
    SearchService* search = ServiceRegistry::instance().searchService();
    QList<Row> rows;
    int audio = 0;
    if (search && search->isReady() && !m_query.trimmed().isEmpty()) {
        const QVariantMap found = search->search(m_query, m_limit);
        const QVariantList audioFound = found.value(QStringLiteral("audio")).toList();
        const QVariantList videoFound = found.value(QStringLiteral("video")).toList();
        rows.reserve(audioFound.size() + videoFound.size());
        // Audio comes first and then video. The group is part of the key, so an item found in both
        // groups makes two separate rows.
        for (const QVariant& v : audioFound)
            rows.append(makeRow(v.toMap(), QStringLiteral("audio")));
        for (const QVariant& v : videoFound)
            rows.append(makeRow(v.toMap(), QStringLiteral("video")));
        audio = int(audioFound.size());
    }
    const bool groupsMoved = audio != m_audioCount;
    // Set before replaceRows(), whose countChanged may make a handler read the groups' counts.
    m_audioCount = audio;
    const int before = count();
    // Going from 3 audio and 2 video to 2 audio and 3 video leaves the count at 5, so
    // replaceRows() does not announce it and the lines below do. When the count differs it has
    // already been announced, and the test keeps it from going out twice.
    replaceRows(std::move(rows));
    // The groups' counts are part of the count's signal: announce them when only they moved.
    if (groupsMoved && count() == before)
        emit countChanged();
}

// Reads row.item directly, which holds because update() makes its rows with makeRow() and the item
// is set from the start. Rows read from text would need itemOf().
QVariantList SearchResults::itemsOf(const QString& group) const {
    QVariantList out;
    for (const Row& row : rows()) {
        if (row.group == group)
            out.append(row.item);
    }
    return out;
}

QString SearchResults::captionOf(const QJsonObject& item) const {
    return safeString(item.value(QLatin1String("categoryName")));
}

QVariantList SearchResults::audioItems() const {
    return itemsOf(QStringLiteral("audio"));
}

QVariantList SearchResults::videoItems() const {
    return itemsOf(QStringLiteral("video"));
}
