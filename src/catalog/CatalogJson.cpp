// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalog/CatalogJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QList>
#include <QLocale>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

namespace {
// Doubles are exact integers only up to 2^53; past that QString::number would print an exponent.
constexpr double kExactIntLimit = 9007199254740992.0;

// Turns loosely typed catalogue JSON into the plain values the program works with: texts,
// integers, item ids, file indexes and web addresses. Input that does not fit gives a neutral
// result such as the fallback, 0, -1 or an empty text instead of an error. The QVariant and map
// forms lead back to the JSON rules, except that safeInt reads common integer types directly.
// Addresses go through one http(s) check, and the deep removal of the program's own fields walks
// objects and arrays by mutual recursion.
QString numberText(double d) {
    // Whole values are printed as integers, so 42.0 gives "42" while 0.5 keeps its fraction; the
    // range test also keeps the cast within qint64.
    if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) <= kExactIntLimit)
        return QString::number(static_cast<qint64>(d));
    return QString::number(d, 'g', QLocale::FloatingPointShortest);
}

// Cuts towards zero (-2.9 gives -2) and clamps what does not fit. The upper literal rounds to 2^63
// as a double, the first value too large, hence the >=.
qint64 truncateToInt(double d) {
    if (std::isnan(d))
        return 0;
    const double t = std::trunc(d);
    // Compare in double before converting: converting an out-of-range double is undefined.
    if (t >= 9223372036854775807.0)
        return std::numeric_limits<qint64>::max();
    if (t <= -9223372036854775808.0)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(t);
}
} // namespace

QString safeString(const QJsonValue& value, const QString& fallback) {
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return fallback;
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        return numberText(value.toDouble());
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    }
    return fallback;
}

QString safeString(const QVariant& value, const QString& fallback) {
    if (!value.isValid() || value.isNull())
        return fallback;
    return safeString(QJsonValue::fromVariant(value), fallback);
}

qint64 safeInt(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::Double:
        return truncateToInt(value.toDouble());
    // The whole trimmed text must be a decimal integer: " 42 " gives 42, while "42.5" and "12px"
    // give 0. A text beyond 64 bits gives 0 too, where a number would be clamped.
    case QJsonValue::String: {
        bool ok = false;
        const qint64 n = value.toString().trimmed().toLongLong(&ok, 10);
        return ok ? n : 0;
    }
    default:
        return 0;
    }
}

qint64 safeInt(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return 0;
    // Integers straight from QVariant keep their full 64-bit value.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Long:
        return value.toLongLong();
    default:
        return safeInt(QJsonValue::fromVariant(value));
    }
}

QString itemId(const QJsonObject& item) {
    const QJsonValue guid = item.value(QStringLiteral("guid"));
    // A guid that is present decides even when it is an empty text; the title stands in only when
    // guid is null or absent.
    if (!guid.isNull() && !guid.isUndefined())
        return safeString(guid);
    return safeString(item.value(QStringLiteral("title")));
}

QString itemId(const QVariantMap& item) {
    return itemId(QJsonObject::fromVariantMap(item));
}

namespace {
int firstIndexWhere(const QJsonArray& files, const std::function<bool(const QJsonObject&)>& test) {
    for (qsizetype i = 0; i < files.size(); ++i)
        if (test(files.at(i).toObject()))
            return int(i);
    return -1;
}
// The file whose label is the preferred one, else the one of the nearest lower height, else the
// nearest higher; the first file when no label has a height.
int chooseLabelled(const QJsonArray& files, const QString& preferredLabel) {
    const auto labelOf = [](const QJsonValue& f) {
        return f.toObject().value(QLatin1String("label")).toString();
    };
    const int exact = firstIndexWhere(files, [&](const QJsonObject& f) {
        return f.value(QLatin1String("label")).toString() == preferredLabel;
    });
    if (exact >= 0)
        return exact;
    // With 480p wanted among 240p, 360p and 720p, lower moves from 0 to 1 and higher becomes 2, so
    // 360p is chosen. A preferred label without a height makes wanted 0, and then the smallest
    // height wins.
    const int wanted = videoLabelHeight(preferredLabel);
    int lower = -1, higher = -1;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const int h = videoLabelHeight(labelOf(files.at(i)));
        if (h <= 0)
            continue;
        if (h <= wanted && (lower < 0 || h > videoLabelHeight(labelOf(files.at(lower)))))
            lower = int(i);
        if (h > wanted && (higher < 0 || h < videoLabelHeight(labelOf(files.at(higher)))))
            higher = int(i);
    }
    if (lower >= 0)
        return lower;
    // Index 0 is valid only because chooseFileIndex turns an empty list away first.
    return higher >= 0 ? higher : 0;
}
} // namespace

int chooseFileIndex(const QJsonArray& files, bool isVideo, const QString& preferredLabel) {
    if (files.isEmpty())
        return -1;
    const auto text = [](const QJsonObject& f, const char* name) {
        return f.value(QLatin1String(name)).toString();
    };
    if (!isVideo) {
        // A pair, not a structured binding: clang before 16 cannot capture bindings in a lambda.
        for (const auto& wanted : {std::pair{"format", "mp3"}, std::pair{"mimetype", "audio/mpeg"}}) {
            // The whole list is searched for the format before any mimetype is looked at, so an
            // mp3 format at index 3 beats audio/mpeg at index 0.
            const int i = firstIndexWhere(files, [&](const QJsonObject& f) {
                return text(f, wanted.first) == QLatin1String(wanted.second);
            });
            if (i >= 0)
                return i;
        }
        return 0;
    }
    const int labelled = chooseLabelled(files, preferredLabel);
    const QJsonValue label = files.at(labelled).toObject().value(QLatin1String("label"));
    // With a subtitled 720p at 0 and a plain 720p at 1, labelled is 0 and clean is 1, which wins.
    // Only the boolean true counts as subtitled, so a file without that member passes.
    const int clean = firstIndexWhere(files, [&](const QJsonObject& f) {
        return f.value(QLatin1String("label")) == label &&
               f.value(QLatin1String("subtitled")) != QJsonValue(true);
    });
    return clean >= 0 ? clean : labelled;
}

int videoLabelHeight(const QString& label) {
    // "720p", "360p"...: the lines of the picture; anything else has no height.
    if (!label.endsWith(QLatin1Char('p')))
        return 0;
    bool ok = false;
    // A lone "p" leaves nothing to convert and gives 0, as does "-720p"; "1080P" already failed
    // the case-sensitive test above.
    const int height = QStringView(label).chopped(1).toInt(&ok);
    return ok && height > 0 ? height : 0;
}

QString preferredVideoLabel(const QString& qualitySetting) {
    return videoLabelHeight(qualitySetting) > 0 ? qualitySetting : kDefaultVideoLabel;
}

bool isWebAddress(const QUrl& url) {
    const QString scheme = url.scheme();
    return url.isValid() &&
           (scheme.compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ||
            scheme.compare(QLatin1String("http"), Qt::CaseInsensitive) == 0) &&
           !url.host().isEmpty();
}

bool isWebAddress(const QString& address) {
    return !address.isEmpty() && isWebAddress(QUrl(address));
}

namespace {
// The address is handed back as written, not as QUrl would spell it.
QString webAddressOrEmpty(const QString& address) {
    return isWebAddress(address) ? address : QString();
}
} // namespace

QString mediaFileAddress(const QJsonObject& file) {
    return webAddressOrEmpty(safeString(file.value(QLatin1String("progressiveDownloadURL"))));
}

QString mediaFileAddress(const QVariantMap& file) {
    return webAddressOrEmpty(safeString(file.value(QStringLiteral("progressiveDownloadURL"))));
}

QString subtitlesAddress(const QJsonObject& file) {
    // The service sends {"url": ...}; a plain address is taken too.
    const QJsonValue subtitles = file.value(QLatin1String("subtitles"));
    if (subtitles.isObject())
        return webAddressOrEmpty(safeString(subtitles.toObject().value(QLatin1String("url"))));
    return subtitles.isString() ? webAddressOrEmpty(subtitles.toString()) : QString();
}

// Both removal functions below read this one list, so a name added here is removed by both.
const QStringList& ownItemFields() {
    static const QStringList fields{QStringLiteral("localImage"), QStringLiteral("localSubtitles"),
                                    QStringLiteral("downloadDate")};
    return fields;
}

// Only the top level is cleared and item itself stays untouched; stripOwnFields changes its
// argument at every depth.
QJsonObject withoutOwnFields(const QJsonObject& item) {
    QJsonObject out = item;
    for (const QString& field : ownItemFields())
        out.remove(field);
    return out;
}

namespace {
// A copy of the child is stripped and written back only when something under it changed, so an
// answer without any of the members is never copied.
bool stripChild(const QJsonValue& child, QJsonValue* stripped);

bool stripArray(QJsonArray& array) {
    bool changed = false;
    for (qsizetype i = 0; i < array.size(); ++i) {
        QJsonValue stripped;
        if (stripChild(array.at(i), &stripped)) {
            array.replace(i, stripped);
            changed = true;
        }
    }
    return changed;
}

// *stripped is written only when the result is true, so callers must ignore it otherwise.
bool stripChild(const QJsonValue& child, QJsonValue* stripped) {
    if (child.isObject()) {
        QJsonObject o = child.toObject();
        if (!stripOwnFields(o))
            return false;
        *stripped = o;
        return true;
    }
    if (child.isArray()) {
        QJsonArray a = child.toArray();
        if (!stripArray(a))
            return false;
        *stripped = a;
        return true;
    }
    return false;
}
} // namespace

// For {"media": [{"localImage": "/x"}]} the call goes through stripChild and stripArray back to
// this function, which empties the inner object; each level then reports true and writes its copy
// back.
bool stripOwnFields(QJsonObject& value) {
    bool changed = false;
    for (const QString& field : ownItemFields()) {
        if (value.contains(field)) {
            value.remove(field);
            changed = true;
        }
    }
    // The changes are collected first, because inserting into the object while iterating over it
    // could invalidate the iterators.
    QList<std::pair<QString, QJsonValue>> replaced;
    for (auto it = value.constBegin(); it != value.constEnd(); ++it) {
        QJsonValue stripped;
        if (stripChild(it.value(), &stripped))
            replaced.append({it.key(), stripped});
    }
    for (const auto& [key, stripped] : std::as_const(replaced))
        value.insert(key, stripped);
    return changed || !replaced.isEmpty();
}
