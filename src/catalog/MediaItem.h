// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

// One file of a media item as the catalogue lists it under "files".
struct MediaFile {
    Q_GADGET
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString url MEMBER url)
    Q_PROPERTY(qint64 size MEMBER size)
    Q_PROPERTY(QString mimetype MEMBER mimetype)
    Q_PROPERTY(int frameHeight MEMBER frameHeight)
    Q_PROPERTY(bool subtitled MEMBER subtitled)
    Q_PROPERTY(QString subtitles MEMBER subtitles)

public:
    QString label;    // "720p", "48kbps"...
    QString url;      // "progressiveDownloadURL" when it is a web address, else empty
    qint64 size = 0;  // "filesize" in bytes
    QString mimetype; // "video/mp4", "audio/mpeg"...
    int frameHeight = 0;
    bool subtitled = false; // subtitles burnt into the picture
    QString subtitles;      // the WebVTT address, when a web address

    static MediaFile fromJson(const QJsonObject& file);
    QVariantMap toVariantMap() const;
    bool operator==(const MediaFile&) const = default;
};

// A catalogue media item: what the program reads of it, typed, over the object the catalogue sent.
// The object is kept as it came (members the program does not know included), and every property
// is read from it when asked, so holding an item costs what holding its JSON costs and toJson()
// gives back exactly what was read, plus only what the program itself changed.
class MediaItem {
    Q_GADGET
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(double duration READ duration CONSTANT)
    Q_PROPERTY(QString durationText READ durationText CONSTANT)
    Q_PROPERTY(QString artwork READ artwork CONSTANT)
    Q_PROPERTY(QString kind READ kind CONSTANT)
    Q_PROPERTY(bool isVideo READ isVideo CONSTANT)
    Q_PROPERTY(QString category READ category CONSTANT)
    Q_PROPERTY(QVariantList files READ filesList CONSTANT)
    Q_PROPERTY(QStringList subtitles READ subtitles CONSTANT)
    Q_PROPERTY(QStringList availableLanguages READ availableLanguages CONSTANT)
    Q_PROPERTY(QJsonObject json READ json CONSTANT)

public:
    MediaItem() = default;
    explicit MediaItem(QJsonObject json) : m_json(std::move(json)) {}

    static MediaItem fromJson(const QJsonObject& json) { return MediaItem(json); }
    // What QML hands over: a QVariantMap, a QJsonObject (or a QJsonValue holding one), a
    // MediaItem, or anything that converts to a map (a JavaScript object). Anything else gives
    // the empty item.
    static MediaItem fromVariant(const QVariant& value);

    // The object it came from, with only what the program changed through setField().
    const QJsonObject& toJson() const { return m_json; }
    const QJsonObject& json() const { return m_json; }
    // The map QML has always been given for an item: the object as QJsonObject::toVariantMap()
    // converts it.
    QVariantMap toVariantMap() const { return m_json.toVariantMap(); }

    bool isEmpty() const { return m_json.isEmpty(); }

    // The identity everywhere in the program: "guid" as text, else "title" as text, else empty.
    QString id() const;
    QString title() const;
    QString description() const;
    // The length in seconds ("duration"; a number or a text spelling one), 0 when unknown.
    double duration() const;
    // The length for display: "durationFormatted" when the item has it, else the duration as m:ss,
    // or h:mm:ss from one hour; empty when neither is there (or the duration is negative).
    QString durationText() const;
    // The picture to show, by the one artwork rule (Artwork::getImageUrl).
    QString artwork() const;
    // "video" or "audio": "type" when it says one of them, else "audio" when a file is MP3.
    QString kind() const;
    bool isVideo() const { return kind() == QLatin1String("video"); }
    // "primaryCategory": the key of the category the item belongs to.
    QString category() const;
    // "files", each read as a MediaFile (entries that are not objects are passed over).
    QList<MediaFile> files() const;
    QVariantList filesList() const;
    // "files" as the catalogue gave them, for the rules that pick one (chooseFileIndex).
    QJsonArray fileArray() const { return m_json.value(QLatin1String("files")).toArray(); }
    // The WebVTT addresses of the files, each once, in the files' order.
    QStringList subtitles() const;
    // "availableLanguages": the language codes given as text.
    QStringList availableLanguages() const;

    // Changes one member (the program's own, such as "localImage"); undefined removes it.
    void setField(const QString& name, const QJsonValue& value);

    bool operator==(const MediaItem& other) const { return m_json == other.m_json; }
    bool operator!=(const MediaItem& other) const { return !(*this == other); }

private:
    QJsonObject m_json;
};

using MediaItems = QList<MediaItem>;

namespace MediaItemConvert {
// The conversions at the boundary with QML and with the stored JSON lists.
MediaItems fromJsonArray(const QJsonArray& array); // entries that are not objects are passed over
QJsonArray toJsonArray(const MediaItems& items);
MediaItems fromVariantList(const QVariantList& list);
QVariantList toVariantList(const MediaItems& items);
} // namespace MediaItemConvert

Q_DECLARE_METATYPE(MediaItem)
Q_DECLARE_METATYPE(MediaFile)
