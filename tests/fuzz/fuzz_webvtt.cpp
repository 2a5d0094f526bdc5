// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A WebVTT subtitles file, read into cues and asked for the text at chosen times.
#include "FuzzSupport.h"
#include "FuzzTargets.h"

#include "playback/WebVttReader.h"

#include <limits>

namespace fuzz::webvtt {
namespace {
// The markup holds no tag but <b>, <i>, <u> (balanced) and <br>; any other '<' or '>' is escaped.
bool onlyOwnTags(const QString& markup) {
    QList<QChar> open;
    for (qsizetype i = 0; i < markup.size(); ++i) {
        if (markup[i] == u'>')
            return false;
        if (markup[i] != u'<')
            continue;
        const qsizetype close = markup.indexOf(u'>', i);
        if (close < 0)
            return false;
        const QStringView tag = QStringView(markup).sliced(i + 1, close - i - 1);
        i = close;
        if (tag == u"br")
            continue;
        const bool closing = tag.startsWith(u'/');
        const QStringView name = closing ? tag.sliced(1) : tag;
        if (name != u"b" && name != u"i" && name != u"u")
            return false;
        if (!closing)
            open.append(name.front());
        else if (open.isEmpty() || open.takeLast() != name.front())
            return false;
    }
    return open.isEmpty();
}
} // namespace

int fuzzOne(const uint8_t* data, size_t size) {
    const QList<SubtitleCue> cues = readWebVtt(bytes(data, size));
    for (qsizetype i = 0; i < cues.size(); ++i) {
        const SubtitleCue& c = cues.at(i);
        FUZZ_CHECK(c.startMs >= 0 && c.startMs <= c.endMs);
        FUZZ_CHECK(!c.text.isEmpty());
        FUZZ_CHECK(i == 0 || cues.at(i - 1).startMs <= c.startMs);
        FUZZ_CHECK(onlyOwnTags(c.markup));
    }
    // Every boundary, and the times just around it.
    for (qsizetype i = 0; i < cues.size() && i < 64; ++i) {
        for (const qint64 t : {cues.at(i).startMs, cues.at(i).endMs - 1, cues.at(i).endMs}) {
            const QString shown = subtitleTextAt(cues, t);
            // (a lookup looks back over at most 256 cues)
            if (cues.size() <= 256 && t == cues.at(i).startMs && cues.at(i).startMs < cues.at(i).endMs)
                FUZZ_CHECK(!shown.isEmpty());
        }
    }
    (void)subtitleTextAt(cues, -1);
    (void)subtitleTextAt(cues, std::numeric_limits<qint64>::max());
    return 0;
}
} // namespace fuzz::webvtt
