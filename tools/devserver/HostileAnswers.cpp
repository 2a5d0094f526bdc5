// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "devserver/HostileAnswers.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QUrl>

#include <algorithm>
#include <climits>
#include <functional>

namespace hostile {
namespace {

using TextRewrite = std::function<QJsonValue(const QString& key, const QString& text)>;

// Every text member of every object, at any depth, through rewrite (which answers the new value).
QJsonValue rewriteTexts(const QJsonValue& value, const QString& key, const TextRewrite& rewrite) {
    if (value.isString())
        return rewrite(key, value.toString());
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue& v : value.toArray())
            out.append(rewriteTexts(v, key, rewrite));
        return out;
    }
    if (value.isObject()) {
        QJsonObject out;
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            out.insert(it.key(), rewriteTexts(it.value(), it.key(), rewrite));
        return out;
    }
    return value;
}

QByteArray rewriteJson(const QByteArray& json, const TextRewrite& rewrite) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return json;
    const QJsonValue root = doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
    const QJsonValue out = rewriteTexts(root, QString(), rewrite);
    return (out.isArray() ? QJsonDocument(out.toArray()) : QJsonDocument(out.toObject()))
        .toJson(QJsonDocument::Compact);
}

} // namespace

QString titlePrefix(const QString& beaconUrl) {
    return QStringLiteral("<img src=\"%1\">").arg(beaconUrl);
}

QString bodyPrefix(const QString& beaconUrl) {
    return titlePrefix(beaconUrl) + QStringLiteral("&lt;a href=\"%1\"&gt;link&lt;/a&gt; ").arg(kLinkedFile);
}

QByteArray withHtmlText(const QByteArray& json, const QString& beaconUrl) {
    const QString title = titlePrefix(beaconUrl);
    const QString body = bodyPrefix(beaconUrl);
    return rewriteJson(json, [&](const QString& key, const QString& text) -> QJsonValue {
        if (key == QLatin1String("title") || key == QLatin1String("name") ||
            key == QLatin1String("vernacular"))
            return title + text;
        if (key == QLatin1String("description") || key == QLatin1String("body"))
            return body + text;
        return text;
    });
}

QByteArray withHtmlCues(const QByteArray& vtt, const QString& beaconUrl) {
    const QByteArray escaped = "&lt;img src=\"" + beaconUrl.toUtf8() + "\"&gt; ";
    QList<QByteArray> lines = vtt.split('\n');
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        // The first line after a timing line is the cue's first line of text.
        if (lines.at(i).contains("-->") && !lines.at(i + 1).trimmed().isEmpty()) {
            QByteArray& text = lines[i + 1];
            const bool cr = text.endsWith('\r');
            if (cr)
                text.chop(1);
            text = escaped + "<b>" + text + "</b>" + (cr ? "\r" : "");
        }
    }
    return lines.join('\n');
}

QByteArray withLocalAddresses(const QByteArray& json, const QString& origin, const QString& filesDir,
                              bool asPaths) {
    const QString prefix = origin + QLatin1Char('/');
    return rewriteJson(json, [&](const QString&, const QString& text) -> QJsonValue {
        if (!text.startsWith(prefix))
            return text;
        const QString path = QUrl(text).path(QUrl::FullyDecoded);
        const QString local = QDir::cleanPath(filesDir + path);
        return asPaths ? local : QUrl::fromLocalFile(local).toString();
    });
}

QStringList matchingPatterns(const QStringList& patterns, const QString& path) {
    QList<QPair<int, QString>> matching;
    for (const QString& p : patterns) {
        if (p.endsWith(QLatin1Char('*'))) {
            if (path.startsWith(p.chopped(1)))
                matching.append({int(p.size()) - 1, p});
        } else if (p == path) {
            matching.append({INT_MAX, p});
        }
    }
    std::stable_sort(matching.begin(), matching.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    QStringList out;
    for (const auto& m : matching)
        out.append(m.second);
    return out;
}

} // namespace hostile
