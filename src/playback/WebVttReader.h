// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One caption and when it is on screen: from startMs (included) to endMs (excluded).
struct SubtitleCue {
    qint64 startMs = 0;
    qint64 endMs = 0;
    QString text;        // plain text: tags dropped, character references decoded
    QString markup = {}; // the same as StyledText: see readWebVtt
    bool operator==(const SubtitleCue&) const = default;
};

// Reads WebVTT subtitles (UTF-8, optional BOM) into cues sorted by start. Markup tags are dropped and
// the usual character references decoded. A cue that cannot be read, or whose text ends up empty, is
// left out on its own; input without the WEBVTT header gives no cues. Any input is safe to pass.
//
// Each cue also comes as markup for a Text in StyledText format: every character of the text
// escaped ("&", "<", ">"), line breaks as <br>, and only the styling the player draws itself, <b>,
// <i> and <u>, made from the cue's own tags of those names (each closed, nested as written). Nothing
// a file says can become another tag there: a cue's "&lt;img&gt;" shows as the text "<img>".
QList<SubtitleCue> readWebVtt(const QByteArray& data);

// The text on screen at positionMs, from cues sorted by start as readWebVtt returns them. Cues that
// overlap are joined with "\n" in start order; empty when none shows.
QString subtitleTextAt(const QList<SubtitleCue>& cues, qint64 positionMs);
// The same as markup, the cues joined with "<br>".
QString subtitleMarkupAt(const QList<SubtitleCue>& cues, qint64 positionMs);
