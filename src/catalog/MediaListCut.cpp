// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalog/MediaListCut.h"

#include "platform/JsonScan.h"

using JsonScan::ContainerReader;

namespace {
// Where the part to drop lies: from the comma after the last kept item (from the first item when
// none is kept) up to the list's closing bracket.
struct Drop {
    qsizetype from = -1;
    qsizetype to = -1;
};

// The "media" list at pos: finds what to drop past its first maxItems items; false when the list
// cannot be followed.
bool followMedia(const QByteArray& text, ContainerReader& media, qsizetype maxItems, Drop* drop) {
    qsizetype previousEnd = -1;
    for (qsizetype n = 0; media.next(); ++n) {
        if (n == maxItems)
            drop->from = n == 0 ? media.valueBegin() : JsonScan::skipSpace(text, previousEnd);
        previousEnd = media.valueEnd();
        if (previousEnd < 0)
            return false;
    }
    if (media.damaged())
        return false;
    if (drop->from >= 0)
        drop->to = media.end() - 1;
    return true;
}
} // namespace

QByteArray cutCategoryMedia(const QByteArray& text, qsizetype maxItems) {
    if (maxItems < 0)
        return text;
    // A key written with escapes, or a name given twice, could be the list the decoder keeps, and
    // a "category" or "media" of another kind is not one to cut: such a text is left whole.
    ContainerReader answer(text, JsonScan::documentStart(text));
    if (!answer.isObject())
        return text;
    Drop drop;
    int categories = 0;
    while (answer.next()) {
        if (answer.keyEscaped())
            return text;
        if (answer.key() != "category")
            continue;
        ContainerReader category(text, answer.valueBegin());
        if (++categories > 1 || !category.isObject())
            return text;
        int lists = 0;
        while (category.next()) {
            if (category.keyEscaped())
                return text;
            if (category.key() != "media")
                continue;
            ContainerReader media(text, category.valueBegin());
            if (++lists > 1 || media.damaged() || media.isObject() ||
                !followMedia(text, media, maxItems, &drop))
                return text;
            category.setValueEnd(media.end());
        }
        if (category.damaged())
            return text;
        answer.setValueEnd(category.end());
    }
    // Something after the object, or nothing to drop: not an answer to change.
    if (answer.damaged() || drop.from < 0 || JsonScan::skipSpace(text, answer.end()) != text.size())
        return text;
    QByteArray out;
    out.reserve(text.size() - (drop.to - drop.from));
    out.append(text.constData(), drop.from);
    out.append(text.constData() + drop.to, text.size() - drop.to);
    return out;
}
