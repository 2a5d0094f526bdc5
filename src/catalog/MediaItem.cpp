// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalog/MediaItem.h"

#include "catalog/Artwork.h"
#include "catalog/CatalogJson.h"

#include <cmath>

namespace {
// Reads catalogue JSON into typed values, on demand: a MediaItem holds just its JSON object, and
// its getters look members up again at each call, so a change through setField() shows in the next
// read. Text, integers and addresses pass through shared helpers, while durations and file lists
// are worked out here. Lists of files are built as MediaFile values, which then feed the QML maps
// and the subtitle list. The conversions at the end carry whole lists of items between JSON,
// QVariant and MediaItem.
QString text(const QJsonObject& o, QLatin1String name) {
    return safeString(o.value(name));
}

// A number, or a text that spells one; nullopt for anything else.
std::optional<double> numberOf(const QJsonValue& v) {
    if (v.isDouble())
        return v.toDouble();
    if (v.isString()) {
        bool ok = false;
        const double d = v.toString().trimmed().toDouble(&ok);
        if (ok)
            return d;
    }
    return std::nullopt;
}

// The way the collection tells music from video when an item does not say: an MP3 file.
bool hasAudioFile(const QJsonArray& files) {
    for (const QJsonValue& f : files) {
        const QJsonObject file = f.toObject();
        // The comparison is exact in type and case: "MP3" does not match.
        if (file.value(QLatin1String("format")) == QJsonValue(QStringLiteral("mp3")) ||
            file.value(QLatin1String("mimetype")) == QJsonValue(QStringLiteral("audio/mpeg")))
            return true;
    }
    return false;
}
} // namespace

MediaFile MediaFile::fromJson(const QJsonObject& file) {
    MediaFile f;
    f.label = text(file, QLatin1String("label"));
    f.url = mediaFileAddress(file);
    f.size = std::max<qint64>(0, safeInt(file.value(QLatin1String("filesize"))));
    f.mimetype = text(file, QLatin1String("mimetype"));
    // Clamped while still 64 bits wide, so the narrowing to int cannot overflow; a negative height
    // becomes 0.
    f.frameHeight = int(std::clamp<qint64>(safeInt(file.value(QLatin1String("frameHeight"))), 0, 1 << 20));
    // Only a JSON true counts; the text "true" or the number 1 reads as false.
    f.subtitled = file.value(QLatin1String("subtitled")).toBool();
    f.subtitles = subtitlesAddress(file);
    return f;
}

// The keys match the gadget's property names, not the catalogue's: "filesize" comes out as "size".
QVariantMap MediaFile::toVariantMap() const {
    return {{QStringLiteral("label"), label},
            {QStringLiteral("url"), url},
            {QStringLiteral("size"), size},
            {QStringLiteral("mimetype"), mimetype},
            {QStringLiteral("frameHeight"), frameHeight},
            {QStringLiteral("subtitled"), subtitled},
            {QStringLiteral("subtitles"), subtitles}};
}

MediaItem MediaItem::fromVariant(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QJsonObject:
        return MediaItem(value.toJsonObject());
    case QMetaType::QJsonValue:
        // A JSON value that holds no object gives an empty object here, hence the empty item.
        return MediaItem(value.toJsonValue().toObject());
    case QMetaType::QVariantMap:
        return MediaItem(QJsonObject::fromVariantMap(value.toMap()));
    default:
        break;
    }
    // The type id of MediaItem is assigned at run time, so it cannot be a case label above.
    if (value.metaType() == QMetaType::fromType<MediaItem>())
        return value.value<MediaItem>();
    // A JavaScript object (a QJSValue) or a hash converts to a map; a list or a scalar does not.
    if (value.typeId() != QMetaType::QVariantList && value.typeId() != QMetaType::QStringList &&
        value.canConvert<QVariantMap>())
        return MediaItem(QJsonObject::fromVariantMap(value.toMap()));
    return {};
}

QString MediaItem::id() const {
    return itemId(m_json);
}

QString MediaItem::title() const {
    return text(m_json, QLatin1String("title"));
}

QString MediaItem::description() const {
    return text(m_json, QLatin1String("description"));
}

double MediaItem::duration() const {
    const std::optional<double> d = numberOf(m_json.value(QLatin1String("duration")));
    return d && std::isfinite(*d) && *d > 0 ? *d : 0.0;
}

QString MediaItem::durationText() const {
    const QJsonValue formatted = m_json.value(QLatin1String("durationFormatted"));
    // A value that is present and not null wins, whatever text it yields; "duration" is then not
    // consulted.
    if (!formatted.isNull() && !formatted.isUndefined())
        return safeString(formatted);
    const std::optional<double> d = numberOf(m_json.value(QLatin1String("duration")));
    // Zero passes here, unlike in duration(), where it also means unknown: an item with duration 0
    // shows "0:00".
    if (!d || !std::isfinite(*d) || *d < 0)
        return {};
    // Past a day of hours the text only grows; clamp before converting, as a double beyond the
    // integer range would not convert.
    const auto total = qint64(std::min(std::floor(*d), 9.0e15));
    // 3725.9 is floored to 3725, giving h = 1, m = 2, s = 5 and the text "1:02:05"; 65 gives
    // "1:05", with the minutes unpadded.
    const qint64 h = total / 3600, m = (total % 3600) / 60, s = total % 60;
    const QString ss = QStringLiteral("%1").arg(s, 2, 10, QLatin1Char('0'));
    if (h > 0)
        return QStringLiteral("%1:%2:%3").arg(h).arg(m, 2, 10, QLatin1Char('0')).arg(ss);
    return QStringLiteral("%1:%2").arg(m).arg(ss);
}

QString MediaItem::artwork() const {
    return Artwork::getImageUrl(m_json);
}

QString MediaItem::kind() const {
    const QString type = text(m_json, QLatin1String("type"));
    if (type == QLatin1String("audio") || type == QLatin1String("video"))
        return type;
    // An item with no files, or none that is MP3, counts as video.
    return hasAudioFile(fileArray()) ? QStringLiteral("audio") : QStringLiteral("video");
}

QString MediaItem::category() const {
    return text(m_json, QLatin1String("primaryCategory"));
}

QList<MediaFile> MediaItem::files() const {
    QList<MediaFile> out;
    const QJsonArray array = fileArray();
    out.reserve(array.size());
    // Skipping entries shifts positions: in [object, 5, object] the second object is at 1 here but
    // at 2 in fileArray(), so an index into one list must not be used on the other.
    for (const QJsonValue& f : array)
        if (f.isObject())
            out.append(MediaFile::fromJson(f.toObject()));
    return out;
}

QVariantList MediaItem::filesList() const {
    QVariantList out;
    for (const MediaFile& f : files())
        out.append(f.toVariantMap());
    return out;
}

QStringList MediaItem::subtitles() const {
    QStringList out;
    for (const MediaFile& f : files())
        if (!f.subtitles.isEmpty() && !out.contains(f.subtitles))
            out.append(f.subtitles);
    return out;
}

QStringList MediaItem::availableLanguages() const {
    QStringList out;
    for (const QJsonValue& v : m_json.value(QLatin1String("availableLanguages")).toArray())
        if (v.isString())
            out.append(v.toString());
    return out;
}

void MediaItem::setField(const QString& name, const QJsonValue& value) {
    // A JSON null is not undefined: it is stored as a member with a null value.
    if (value.isUndefined())
        m_json.remove(name);
    else
        m_json.insert(name, value);
}

namespace MediaItemConvert {
MediaItems fromJsonArray(const QJsonArray& array) {
    MediaItems out;
    out.reserve(array.size());
    for (const QJsonValue& v : array)
        if (v.isObject())
            out.append(MediaItem(v.toObject()));
    return out;
}

QJsonArray toJsonArray(const MediaItems& items) {
    QJsonArray out;
    for (const MediaItem& item : items)
        out.append(item.toJson());
    return out;
}

MediaItems fromVariantList(const QVariantList& list) {
    MediaItems out;
    out.reserve(list.size());
    for (const QVariant& v : list) {
        MediaItem item = MediaItem::fromVariant(v);
        // Values that convert to nothing are dropped, and so are empty maps, whereas
        // fromJsonArray() keeps an empty object as an empty item. The result can be shorter than
        // the input.
        if (!item.isEmpty())
            out.append(std::move(item));
    }
    return out;
}

// Nothing is dropped in this direction: an empty item becomes an empty map, so positions match
// those in items.
QVariantList toVariantList(const MediaItems& items) {
    QVariantList out;
    out.reserve(items.size());
    for (const MediaItem& item : items)
        out.append(item.toVariantMap());
    return out;
}
} // namespace MediaItemConvert
