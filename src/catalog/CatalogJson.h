// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QtGlobal>

// Readers for catalogue values whose type the service does not guarantee.

// Null or absent gives the fallback; anything else its text form (a number becomes its decimal
// text, an object or list its compact JSON text).
QString safeString(const QJsonValue& value, const QString& fallback = {});
QString safeString(const QVariant& value, const QString& fallback = {});

// Null gives 0; a number its integer part (cut toward zero); a text the integer it spells in
// decimal, else 0; any other value 0. Values beyond the 64-bit range are clamped.
qint64 safeInt(const QJsonValue& value);
qint64 safeInt(const QVariant& value);

// The identity of a media item everywhere in the program: "guid" as text, else "title" as text,
// else the empty text.
QString itemId(const QJsonObject& item);
QString itemId(const QVariantMap& item);

// The file of a media item to play or download, as an index into "files" (-1 when the list is
// empty). Video: the file labelled preferredLabel, else the nearest lower label ("480p" for
// "720p"), else the nearest higher, else the first file's label; within that label a file without
// burnt-in subtitles ("subtitled" true) when there is one. Audio: the first file whose "format" is
// "mp3", else (the real service sends no "format") the first whose "mimetype" is "audio/mpeg",
// else the first file.
inline const QString kDefaultVideoLabel = QStringLiteral("720p");
int chooseFileIndex(const QJsonArray& files, bool isVideo,
                    const QString& preferredLabel = kDefaultVideoLabel);

// The label a video quality setting asks for: "auto" (and anything unknown) gives the default.
QString preferredVideoLabel(const QString& qualitySetting);

// The picture height a video label names ("360p" gives 360), 0 when it names none.
int videoLabelHeight(const QString& label);

// Whether an address the catalogue gives may be opened: http or https, with a host. The media,
// subtitles and artwork the catalogue names are played, shown and downloaded only when they are
// such an address; a file:// address or a local path from it is never read. (The program's own
// downloads are found by the paths it built itself, never through the catalogue's addresses.)
bool isWebAddress(const QUrl& url);
bool isWebAddress(const QString& address);

// The address of a media file to play or download ("progressiveDownloadURL"), the empty text when
// it has none or it is not a web address.
QString mediaFileAddress(const QJsonObject& file);
QString mediaFileAddress(const QVariantMap& file);

// The WebVTT address of a file's "subtitles", the empty text when it has none or it is not a web
// address.
QString subtitlesAddress(const QJsonObject& file);

// The members the program itself writes into a media item when it downloads it ("localImage",
// "localSubtitles": files on this computer; "downloadDate"). They are the program's alone: a
// catalogue answer or any other outside copy of an item never brings them in.
const QStringList& ownItemFields();
// The item without those members.
QJsonObject withoutOwnFields(const QJsonObject& item);
// Removes those members from every object at any depth of value (an answer, its categories, their
// media); true when one was there.
bool stripOwnFields(QJsonObject& value);
