// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/PlayerStateLog.h"

#include "catalog/CatalogJson.h"
#include "playback/MediaPlayerManager.h"

#include <QHash>

#include <memory>

// Writes one debug line for audio and one for video out of the manager's getters, and drops a line
// equal to the last one written for its kind. The manager's changed signal drives it: a lambda
// formats both lines on each signal, and a shared reporter compares and prints them.
Q_LOGGING_CATEGORY(lcPlayerState, "brelta.playback.state", QtWarningMsg)

namespace {
QString text(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString describe(const QVariant& item) {
    const QVariantMap map = item.toMap();
    // A variant that holds no map converts to an empty one, so an unset item also reads as none.
    if (map.isEmpty())
        return QStringLiteral("none");
    return QStringLiteral("id=%1 title=%2").arg(itemId(map), safeString(map.value(QStringLiteral("title"))));
}
} // namespace

void installPlayerStateLog(MediaPlayerManager* manager) {
    // The category is tested only here: when it is off nothing is connected, and enabling it later
    // has no effect until this is called again.
    if (!manager || !lcPlayerState().isDebugEnabled())
        return;
    // The last line written for each kind: only a change is worth a line.
    auto last = std::make_shared<QHash<QString, QString>>();
    auto report = [last](const QString& kind, const QString& line) {
        // A kind seen for the first time gets an empty string here, which no formatted line
        // equals, so its first line is written.
        QString& previous = (*last)[kind];
        if (line == previous)
            return;
        previous = line;
        qCDebug(lcPlayerState).noquote() << QStringLiteral("player: ") + kind + QLatin1Char(' ') + line;
    };
    // With the manager as context the connection ends with it, so the captured pointer is not used
    // after its destruction.
    QObject::connect(manager, &MediaPlayerManager::changed, manager, [manager, report] {
        report(QStringLiteral("audio"), QStringLiteral("%1 playing=%2 index=%3 shuffle=%4")
                                            .arg(describe(manager->currentAudio()))
                                            .arg(text(manager->isAudioPlaying()))
                                            .arg(manager->currentAudioIndex())
                                            .arg(text(manager->isShuffle())));
        report(QStringLiteral("video"), QStringLiteral("%1 playing=%2 index=%3 minimized=%4")
                                            .arg(describe(manager->currentVideo()))
                                            .arg(text(manager->isVideoPlaying()))
                                            .arg(manager->currentVideoIndex())
                                            .arg(text(manager->isVideoMinimized())));
    });
}
