// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "playback/WebVttReader.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <algorithm>
#include <climits>

// The subtitles of the playing video: reads a WebVTT file (a local path or a web address) and
// gives the text showing at the player's position.
//   SubtitleTrack { source: "https://.../x.vtt"; position: player.position }
class SubtitleTrack : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    // Milliseconds (an int: QML tools know it, and 24 days of video is plenty).
    Q_PROPERTY(int position READ positionForQml WRITE setPosition NOTIFY positionChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    // The same text for a Text in StyledText format: escaped, with only the cue's <b>, <i>, <u>.
    Q_PROPERTY(QString styledText READ styledText NOTIFY textChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(int cueCount READ cueCount NOTIFY statusChanged)

public:
    enum Status { Empty, Loading, Ready, Failed };
    Q_ENUM(Status)

    // Larger files are not subtitles: refused without reading them whole.
    static constexpr qint64 kMaxBytes = 8 * 1024 * 1024;

    explicit SubtitleTrack(QObject* parent = nullptr);

    QString source() const { return m_source; }
    void setSource(const QString& source);
    qint64 position() const { return m_position; }
    int positionForQml() const { return int(std::min<qint64>(m_position, INT_MAX)); }
    void setPosition(qint64 positionMs);
    QString text() const { return m_text; }
    QString styledText() const { return m_styledText; }
    Status status() const { return m_status; }
    int cueCount() const { return int(m_cues.size()); }

signals:
    void sourceChanged();
    void positionChanged();
    void textChanged();
    void statusChanged();

private:
    QCoro::Task<> load(QString source, quint64 generation);
    void setCues(QList<SubtitleCue> cues, Status status);
    void updateText();

    QString m_source;
    qint64 m_position = 0;
    QString m_text;
    QString m_styledText;
    Status m_status = Empty;
    QList<SubtitleCue> m_cues;
    quint64 m_generation = 0;
};
