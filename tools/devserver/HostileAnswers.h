// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The hostile answers of the sample server's "htmltext" and "localaddresses" switches, as pure
// transforms of an answer body (DevServer applies them; see its setHtmlText and setLocalAddresses).
namespace hostile {

// The markup put before every title and name: an image from the server's beacon, which only a text
// item rendering rich text would fetch.
QString titlePrefix(const QString& beaconUrl);
// Put before every description and alert body: the beacon again, and a link to a local file
// written as character references, which a reader that decodes them turns into a real tag.
QString bodyPrefix(const QString& beaconUrl);
// The local file the body's escaped link names.
inline const QString kLinkedFile = QStringLiteral("file:///etc/hostname");

// A JSON answer with every "title", "name" and "vernacular" text led by titlePrefix, and every
// "description" and "body" text by bodyPrefix. Input that is not JSON comes back as it is.
QByteArray withHtmlText(const QByteArray& json, const QString& beaconUrl);

// A WebVTT file whose cues each begin with the beacon image written as character references
// ("&lt;img ...&gt;") and show their first line in <b>: a player that decodes the references
// before showing the cue as rich text makes that a live tag.
QByteArray withHtmlCues(const QByteArray& vtt, const QString& beaconUrl);

// A JSON answer whose addresses on origin (every text starting with origin + "/") name the same
// file under filesDir instead: as a file:// address, or as a plain path when asPaths.
QByteArray withLocalAddresses(const QByteArray& json, const QString& origin, const QString& filesDir,
                              bool asPaths);

// The patterns among patterns that match path, the one to apply first first: an exact pattern,
// then prefixes ("...*") from the longest. The same rule as the server's other switches.
QStringList matchingPatterns(const QStringList& patterns, const QString& path);

} // namespace hostile
