// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cut of a category answer's media list in its text (cutCategoryMedia), as
// JwApiService::decodeCategoryAnswer applies it before decoding: whatever it changes decodes to
// the same answer as cutting after decoding.
#include "FuzzSupport.h"
#include "FuzzTargets.h"

#include "catalog/MediaListCut.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace fuzz::category_cut {
int fuzzOne(const uint8_t* data, size_t size) {
    const QByteArray text = bytes(data, size);
    exploreJson(text);
    for (const qsizetype max : {0, 1, 3}) {
        const QByteArray cut = cutCategoryMedia(text, max);
        if (cut == text)
            continue;
        FUZZ_CHECK(cut.size() < text.size());
        QJsonParseError error{};
        const QJsonDocument whole = QJsonDocument::fromJson(text, &error);
        // A text it changed is one it could follow; the decoder may still refuse it (nesting is
        // counted, not checked), and then refuses the cut one too.
        if (error.error != QJsonParseError::NoError)
            continue;
        const QJsonDocument shorter = QJsonDocument::fromJson(cut, &error);
        FUZZ_CHECK(error.error == QJsonParseError::NoError && shorter.isObject() && whole.isObject());
        QJsonObject expected = whole.object();
        QJsonObject category = expected.value(QStringLiteral("category")).toObject();
        QJsonArray media = category.value(QStringLiteral("media")).toArray();
        FUZZ_CHECK(media.size() > max);
        while (media.size() > max)
            media.removeLast();
        category.insert(QStringLiteral("media"), media);
        expected.insert(QStringLiteral("category"), category);
        FUZZ_CHECK(shorter.object() == expected);
    }
    return 0;
}
} // namespace fuzz::category_cut
