#include "playback/SubtitleTrack.h"

#include "platform/HttpClient.h"

#include <QFile>
#include <QLoggingCategory>
#include <QPointer>
#include <QUrl>

Q_DECLARE_LOGGING_CATEGORY(lcPlayback)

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
    if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) {
        const HttpResponse response = co_await HttpClient::get(url, kFetchLimitMs);
        if (!self)
            co_return;
        ok = response.transportOk() && response.status == 200 && response.body.size() <= kMaxBytes;
        if (ok)
            data = response.body;
    } else {
        // A downloaded file: a plain path or a file address, nothing else.
        data = readLocal(url.isLocalFile() ? url.toLocalFile() : source);
        ok = !data.isEmpty();
    }
    if (generation != m_generation)
        co_return; // another source was set meanwhile
    if (!ok) {
        qCDebug(lcPlayback).noquote() << QStringLiteral("Subtitles not available: ") + source;
        setCues({}, Failed);
        co_return;
    }
    QList<SubtitleCue> cues = readWebVtt(data);
    qCDebug(lcPlayback).noquote()
        << QStringLiteral("Subtitles ready: %1 cues from %2").arg(cues.size()).arg(source);
    setCues(std::move(cues), Ready);
}

void SubtitleTrack::setCues(QList<SubtitleCue> cues, Status status) {
    m_cues = std::move(cues);
    m_status = status;
    emit statusChanged(); // also when only the cue count changed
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
