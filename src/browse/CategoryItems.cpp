// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "browse/CategoryItems.h"

#include "catalog/CatalogJson.h"
#include "offline/OfflineManager.h"
#include "platform/JsonScan.h"

#include <QPointer>
#include <algorithm>

namespace {
// Fills the list with one category's rows, from a decoded answer or straight from stored text. The
// decoded path builds rows out of JSON objects and keeps the category object; the text path only
// records where each item lies in the bytes. A category start of 0 or more marks the text form as
// current, and reading the category back follows that mark. A refresh tries the stored text first
// and waits for the service only when that text is missing or unreadable. The offline manager
// comes from a process-wide source, without which stored copies and refreshes answer false.
CategoryItems::ServiceSource& serviceSource() {
    static CategoryItems::ServiceSource source;
    return source;
}

// Null until a source is set; the test also keeps an empty std::function from being called, which
// would throw.
OfflineManager* offlineManager() {
    return serviceSource() ? serviceSource()() : nullptr;
}
} // namespace

void CategoryItems::setServiceSource(ServiceSource source) {
    serviceSource() = std::move(source);
}

CategoryItems::CategoryItems(QObject* parent) : MediaItemList(parent) {}

// Only the key changes here: the rows and the kept category stay until a later load replaces them.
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

bool CategoryItems::playable() const {
    // The first row speaks for the whole list, so a list that opens with a subcategory is not
    // playable even if media follow; an empty list is not either.
    return !rows().isEmpty() && isPlayable(itemOf(rows().constFirst()));
}

bool CategoryItems::take(const QJsonObject& answer) {
    const QJsonValue categoryValue = answer.value(QLatin1String("category"));
    if (!categoryValue.isObject())
        return false;
    const QJsonObject category = categoryValue.toObject();
    m_category = category;
    // Dropping the text and its offsets makes category() answer from m_category again.
    m_text.clear();
    m_categoryBegin = m_categoryEnd = -1;
    const QJsonValue media = category.value(QLatin1String("media"));
    const QJsonValue subs = category.value(QLatin1String("subcategories"));
    QJsonArray next;
    // An empty media list does not count: media [] with three subcategories shows the three. Two
    // empty lists do replace the rows, with none.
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

bool CategoryItems::showStored() {
    OfflineManager* offline = offlineManager();
    if (!offline || m_key.isEmpty())
        return false;
    const QByteArray text = offline->catalogStore().texts().value(m_key);
    return !text.isEmpty() && takeText(text);
}

// Nothing of the object is touched until the whole text has passed the checks, so a false return
// leaves the shown category as it was.
bool CategoryItems::takeText(const QByteArray& text) {
    using JsonScan::ContainerReader;
    ContainerReader top(text, JsonScan::skipSpace(text, 0));
    qsizetype categoryBegin = -1;
    qsizetype categoryEnd = -1;
    // The scan goes on past the category, so that damaged() is asked about the whole object; if
    // the key comes twice, the last object wins.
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
            // Each row shares the bytes rather than copying them, and keeps them alive after
            // m_text moves on to another answer.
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
        // An empty media list is forgotten here so that the subcategories get their turn, as in
        // take().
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
    if (next)
        replaceRows(std::move(*next), false);
    return true;
}

QJsonObject CategoryItems::category() const {
    if (m_categoryBegin >= 0)
        return JsonScan::decode(m_text, m_categoryBegin, m_categoryEnd).toObject();
    return m_category;
}

bool CategoryItems::showAnswer(const QJsonObject& answer) {
    return take(answer);
}

// The list may be destroyed while the answer is awaited; self turns null then, and is tested
// before take() touches any member.
QCoro::Task<bool> CategoryItems::refreshAsync(int limitMs) {
    QPointer<CategoryItems> self(this);
    OfflineManager* offline = offlineManager();
    if (!offline || m_key.isEmpty())
        co_return false;
    // A stored copy answers at once (and the service is asked again behind it): read from its
    // text, and not at all when it is the text on screen.
    const QByteArray stored = offline->catalogStore().texts().value(m_key);
    if (!stored.isEmpty()) {
        offline->updateCategoryInBackground(m_key);
        if (m_categoryBegin >= 0 && stored == m_text)
            co_return true;
        // A stored text that cannot be read falls through to the wait on the service below.
        if (takeText(stored))
            co_return true;
    }
    const QJsonObject answer = co_await offline->fetchDataUnifiedAsync(m_key, std::max(0, limitMs));
    co_return self && self->take(answer);
}

QCoro::QmlTask CategoryItems::refresh(int limitMs) {
    return refreshAsync(limitMs);
}

QJsonArray CategoryItems::playableItems() const {
    QJsonArray out;
    for (const Row& row : rows()) {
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
// With no offline manager the page still gets a finished task, so its then() runs.
QCoro::Task<> nothingToDo() {
    co_return;
}
} // namespace

QCoro::QmlTask CategoryItems::downloadAll(bool isVideo) {
    OfflineManager* offline = offlineManager();
    if (!offline)
        return nothingToDo();
    return offline->downloadAllAsync(playableItems(), isVideo, m_key, category());
}
