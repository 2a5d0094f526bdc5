// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "downloaded_items.json", loaded by the downloads index and written back by it.
#include "FuzzSupport.h"
#include "FuzzTargets.h"

#include "catalog/CatalogJson.h"
#include "offline/DownloadIndex.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace {
QByteArray readAll(const QString& path) {
    QFile f(path);
    FUZZ_CHECK(f.open(QIODevice::ReadOnly));
    return f.readAll();
}
} // namespace

namespace fuzz::download_index {
int fuzzOne(const uint8_t* data, size_t size) {
    const QByteArray input = bytes(data, size);
    exploreJson(input);
    const QString folder = emptyScratchFolder();
    const QString path = folder + QStringLiteral("/downloaded_items.json");
    writeFile(path, input);

    DownloadIndex index([folder] { return folder; });
    const bool read = QCoro::waitFor(index.load());
    const QJsonDocument doc = QJsonDocument::fromJson(input);
    FUZZ_CHECK(read == doc.isArray());
    FUZZ_CHECK(index.items().size() == index.records().size());
    for (const MediaItem& item : index.items()) {
        const QString id = item.id();
        FUZZ_CHECK(index.contains(id));
        FUZZ_CHECK(index.find(id).id() == id);
    }
    if (!read) {
        // Kept aside unchanged, so a later write cannot replace it.
        const QStringList aside =
            QDir(folder).entryList({QStringLiteral("downloaded_items.json.unreadable-*")}, QDir::Files);
        FUZZ_CHECK(aside.size() == 1);
        FUZZ_CHECK(readAll(folder + u'/' + aside.first()) == input);
        return 0;
    }
    // Written back, every entry is still there, records or not.
    FUZZ_CHECK(QCoro::waitFor(index.save()));
    const QJsonDocument written = QJsonDocument::fromJson(readAll(path));
    FUZZ_CHECK(written.isArray() && written.array().size() == doc.array().size());

    DownloadIndex reloaded([folder] { return folder; });
    FUZZ_CHECK(QCoro::waitFor(reloaded.load()));
    FUZZ_CHECK(reloaded.items().size() == index.items().size());
    // Qt 6.4 reads a raw U+FEFF that opens a key into the key's bytes but drops it when the key
    // becomes a QString (fromUtf8 strips a leading byte order mark), so a file with such a key
    // cannot round-trip: the key is found only after the first write. Not ours to mend.
    if (!input.contains("\xEF\xBB\xBF"))
        FUZZ_CHECK(reloaded.ids() == index.ids());
    runPostedEvents();
    return 0;
}
} // namespace fuzz::download_index
