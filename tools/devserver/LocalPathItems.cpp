// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "localpaths" switch: category answers whose media items carry the members the program writes
// into its own download records ("localImage", "localSubtitles", "downloadDate"), naming files
// on the client's computer. A client must never take them from the network.
#include "devserver/DevServer.h"

#include "devserver/HttpWire.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <limits>

namespace {
QJsonArray withPaths(const QJsonArray& media, const QStringList& images, const QStringList& subtitles) {
    QJsonArray out;
    for (qsizetype i = 0; i < media.size(); ++i) {
        QJsonObject item = media.at(i).toObject();
        if (!images.isEmpty())
            item.insert(QStringLiteral("localImage"), images.at(i % images.size()));
        if (!subtitles.isEmpty())
            item.insert(QStringLiteral("localSubtitles"), subtitles.at(i % subtitles.size()));
        item.insert(QStringLiteral("downloadDate"), QStringLiteral("2001-01-01T00:00:00.000"));
        out.append(item);
    }
    return out;
}

// Every "media" list at any depth of the answer.
QJsonObject withPathsDeep(QJsonObject object, const QStringList& images, const QStringList& subtitles) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key() == QLatin1String("media") && it.value().isArray()) {
            it.value() = withPaths(it.value().toArray(), images, subtitles);
        } else if (it.value().isObject()) {
            it.value() = withPathsDeep(it.value().toObject(), images, subtitles);
        } else if (it.value().isArray()) {
            QJsonArray list = it.value().toArray();
            for (qsizetype i = 0; i < list.size(); ++i)
                if (list.at(i).isObject())
                    list.replace(i, withPathsDeep(list.at(i).toObject(), images, subtitles));
            it.value() = list;
        }
    }
    return object;
}
} // namespace

void DevServer::setLocalPaths(const QString& pathPattern, const QStringList& images,
                              const QStringList& subtitles) {
    if (images.isEmpty() && subtitles.isEmpty())
        m_localPaths.remove(pathPattern);
    else
        m_localPaths.insert(pathPattern, {images, subtitles});
}

void DevServer::withLocalPaths(const QString& path, DevAnswer* answer) const {
    // The same pattern rules as the fault switches: exact first, then the longest prefix.
    const LocalPaths* chosen = nullptr;
    qsizetype best = -1;
    for (auto it = m_localPaths.cbegin(); it != m_localPaths.cend(); ++it) {
        const QString& p = it.key();
        qsizetype strength = -1;
        if (p.endsWith(QLatin1Char('*')) && path.startsWith(p.chopped(1)))
            strength = p.size() - 1;
        else if (p == path)
            strength = std::numeric_limits<qsizetype>::max();
        if (strength > best) {
            best = strength;
            chosen = &it.value();
        }
    }
    if (!chosen || answer->status != 200 || !answer->filePath.isEmpty() || answer->blobSize >= 0)
        return;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(answer->body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return;
    answer->body = QJsonDocument(withPathsDeep(doc.object(), chosen->images, chosen->subtitles))
                       .toJson(QJsonDocument::Compact);
}
