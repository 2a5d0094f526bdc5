// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How long the subtitle reader takes over 10 MB files made to slow it down, against an ordinary
// file of the same size; the figures show whether any shape of input costs more than its size.
#include "playback/WebVttReader.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <cstdio>
#include <utility>
#include <vector>

namespace {
constexpr qsizetype kSize = 10 * 1024 * 1024;

QByteArray headerThenRepeat(const QByteArray& piece) {
    return "WEBVTT\n\n" + piece.repeated(kSize / piece.size());
}

QByteArray randomBytes(quint32 seed) {
    QByteArray bytes(kSize, Qt::Uninitialized);
    QRandomGenerator random(seed);
    for (char& b : bytes)
        b = char(random.bounded(256));
    return bytes;
}
} // namespace

int main() {
    const QByteArray cue("00:01.000 --> 00:02.000\nA line of subtitles, <i>some of it</i> marked.\n\n");
    const std::vector<std::pair<const char*, QByteArray>> inputs{
        {"ordinary cues", headerThenRepeat(cue)},
        {"random bytes", "WEBVTT\n\n" + randomBytes(2)},
        {"unclosed tags", headerThenRepeat("00:01.000 --> 00:02.000\n<<<<b\n")},
        {"one endless cue", "WEBVTT\n\n00:01.000 --> 00:02.000\n" + QByteArray(kSize, '<')},
        {"timing lines only", headerThenRepeat("00:01.000 --> 00:02.000 --> -->\n")},
        {"endless hours", "WEBVTT\n\n" + QByteArray(kSize, '9') + ":00:00.000 --> 00:01.000\nA\n"},
        {"line ends only", headerThenRepeat("\r\n\r\r\n")},
        {"nested style tags",
         "WEBVTT\n\n00:01.000 --> 00:02.000\n" + QByteArray("<b><i><u>").repeated(kSize / 9) + "x\n"},
        {"escaped tags", headerThenRepeat("00:01.000 --> 00:02.000\n&lt;img src=x&gt;<b>&amp;</i>\n\n")},
    };
    std::printf("%-24s %10s %10s %8s\n", "input (10 MB)", "ms", "MB/s", "cues");
    for (const auto& [name, bytes] : inputs) {
        QElapsedTimer timer;
        timer.start();
        const QList<SubtitleCue> cues = readWebVtt(bytes);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        std::printf("%-24s %10.1f %10.1f %8lld\n", name, ms, double(bytes.size()) / 1e3 / ms,
                    static_cast<long long>(cues.size()));
    }
    return 0;
}
