// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/SubtitleTrack.h"

#include "platform/HttpClient.h"

#include <QCoroFuture>
#include <QFile>
#include <QLoggingCategory>
#include <QPointer>
#include <QUrl>
#include <QtConcurrent>
#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcPlayback)

static_assert(SubtitleTrack::kMaxBytes == BodyCap::kSubtitles);

namespace {
constexpr int kFetchLimitMs = 15000;

QByteArray readLocal(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > SubtitleTrack::kMaxBytes)
        return {};
    return file.read(SubtitleTrack::kMaxBytes);
}
} // namespace

SubtitleTrack::SubtitleTrack(QObject* parent) : QObject(parent) {}

void SubtitleTrack::setSource(const QString& source) {
    if (source == m_source)
        return;
    m_source = source;
    emit sourceChanged();
    // Counted up for an empty source too, so a download still running cannot bring its cues back.
    const quint64 generation = ++m_generation;
    if (source.isEmpty()) {
        setCues({}, Empty);
        return;
    }
    setCues({}, Loading);
    load(source, generation);
}

void SubtitleTrack::setPosition(qint64 positionMs) {
    if (positionMs == m_position)
        return;
    m_position = positionMs;
    emit positionChanged();
    updateText();
}

QCoro::Task<> SubtitleTrack::load(QString source, quint64 generation) {
    QPointer<SubtitleTrack> self(this);
    const QUrl url(source);
    QByteArray data;
    bool ok = false;
    bool overCap = false;
    const bool web = url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
    if (web) {
        const HttpResponse response = co_await HttpClient::get(url, kFetchLimitMs, kMaxBytes);
        if (!self)
            co_return;
        ok = response.transportOk() && response.status == 200;
        overCap = response.overCap;
        if (ok)
            data = response.body;
    }
    // Read (a downloaded file: a plain path or a file address, nothing else) and parsed on a
    // worker: megabytes of cues take longer than a frame.
    const QString local = web ? QString() : (url.isLocalFile() ? url.toLocalFile() : source);
    const auto read = [web, ok, data, local] {
        const QByteArray bytes = web ? data : readLocal(local);
        if ((web && !ok) || (!web && bytes.isEmpty()))
            return std::optional<QList<SubtitleCue>>();
        return std::optional<QList<SubtitleCue>>(readWebVtt(bytes));
    };
    data.clear(); // the worker holds its own copy
    auto cues = co_await QtConcurrent::run(read);
    if (!self || generation != m_generation)
        co_return; // gone, or another source was set meanwhile
    if (!cues) {
        if (!overCap) // a file over its cap has had its console line
            qCDebug(lcPlayback).noquote() << QStringLiteral("Subtitles not available: ") + source;
        setCues({}, Failed);
        co_return;
    }
    qCDebug(lcPlayback).noquote()
        << QStringLiteral("Subtitles ready: %1 cues from %2").arg(cues->size()).arg(source);
    setCues(std::move(*cues), Ready);
}

void SubtitleTrack::setCues(QList<SubtitleCue> cues, Status status) {
    m_cues = std::move(cues);
    m_status = status;
    emit statusChanged(); // also when only the cue count changed
    // New cues can change the text while the position stands still, as in a paused video.
    updateText();
}

void SubtitleTrack::updateText() {
    const QString styled = subtitleMarkupAt(m_cues, m_position);
    if (styled == m_styledText)
        return;
    m_styledText = styled;
    m_text = subtitleTextAt(m_cues, m_position);
    emit textChanged();
}
