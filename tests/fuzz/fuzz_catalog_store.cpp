// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "catalog.json", the stored catalogue: split into its categories without decoding them, each
// decoded when asked for, and written back whole.
#include "FuzzSupport.h"
#include "FuzzTargets.h"

#include "offline/CatalogStore.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace fuzz::catalog_store {
int fuzzOne(const uint8_t* data, size_t size) {
    const QByteArray input = bytes(data, size);
    exploreJson(input);
    const QString folder = emptyScratchFolder();
    writeFile(folder + QStringLiteral("/catalog.json"), input);

    // The splitter's own result, checked against Qt's reader below before the store is.
    const std::optional<QHash<QString, QByteArray>> split = CatalogStore::splitObject(input);
    CatalogStore store([folder] { return folder; });
    const bool used = QCoro::waitFor(store.load());
    FUZZ_CHECK(used == split.has_value());
    const QHash<QString, QByteArray> texts = store.texts();
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        const QJsonValue v = store.value(it.key());
        FUZZ_CHECK(store.entry(it.key()).has_value() == v.isObject());
    }
    // Whatever a full reader takes as an object, the splitting reader takes too, with the same
    // categories and the same values.
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(input, &err);
    if (err.error == QJsonParseError::NoError && doc.isObject()) {
        const QJsonObject whole = doc.object();
        FUZZ_CHECK(split && split->size() == whole.size());
        for (auto it = whole.constBegin(); it != whole.constEnd(); ++it) {
            FUZZ_CHECK(split->contains(it.key()));
            const QByteArray value = '[' + split->value(it.key()) + ']';
            FUZZ_CHECK(QJsonDocument::fromJson(value).array() == QJsonArray{it.value()});
        }
        FUZZ_CHECK(used);
        FUZZ_CHECK(store.size() == whole.size());
        for (auto it = whole.constBegin(); it != whole.constEnd(); ++it)
            FUZZ_CHECK(store.value(it.key()) == it.value());
    }
    if (!used) {
        // Set aside unchanged (unless there was nothing in it), so no later write replaces it.
        const QStringList aside =
            QDir(folder).entryList({QStringLiteral("catalog.json.unreadable-*")}, QDir::Files);
        FUZZ_CHECK(aside.size() == (input.trimmed().isEmpty() ? 0 : 1));
        if (!aside.isEmpty()) {
            QFile kept(folder + u'/' + aside.first());
            FUZZ_CHECK(kept.open(QIODevice::ReadOnly) && kept.readAll() == input);
        }
        return 0;
    }
    // Written back with one more category, every stored one reads back as it was.
    store.store(QStringLiteral("fuzz-added"), QJsonObject{{QStringLiteral("media"), QJsonArray()}});
    FUZZ_CHECK(QCoro::waitFor(store.flush()));
    CatalogStore reloaded([folder] { return folder; });
    FUZZ_CHECK(QCoro::waitFor(reloaded.load()));
    FUZZ_CHECK(reloaded.size() == store.size());
    for (auto it = store.texts().cbegin(); it != store.texts().cend(); ++it)
        FUZZ_CHECK(reloaded.texts().value(it.key()) == it.value());
    runPostedEvents();
    return 0;
}
} // namespace fuzz::catalog_store
