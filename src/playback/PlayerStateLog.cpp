#include "playback/PlayerStateLog.h"

#include "catalog/CatalogJson.h"
#include "playback/MediaPlayerManager.h"

#include <memory>

Q_LOGGING_CATEGORY(lcPlayerState, "brelta.playback.state", QtWarningMsg)

namespace {
QString text(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

QString describe(const QVariant& item) {
    const QVariantMap map = item.toMap();
    if (map.isEmpty())
        return QStringLiteral("none");
    return QStringLiteral("id=%1 title=%2").arg(itemId(map), safeString(map.value(QStringLiteral("title"))));
}
} // namespace

void installPlayerStateLog(MediaPlayerManager* manager) {
    if (!manager || !lcPlayerState().isDebugEnabled())
        return;
    auto audioLine = std::make_shared<QString>();
    auto videoLine = std::make_shared<QString>();
    QObject::connect(manager, &MediaPlayerManager::changed, manager, [manager, audioLine, videoLine] {
        const QString audio = QStringLiteral("player: audio %1 playing=%2 index=%3 shuffle=%4")
                                  .arg(describe(manager->currentAudio()))
                                  .arg(text(manager->isAudioPlaying()))
                                  .arg(manager->currentAudioIndex())
                                  .arg(text(manager->isShuffle()));
        if (audio != *audioLine) {
            *audioLine = audio;
            qCDebug(lcPlayerState).noquote() << audio;
        }
        const QString video = QStringLiteral("player: video %1 playing=%2 index=%3 minimized=%4")
                                  .arg(describe(manager->currentVideo()))
                                  .arg(text(manager->isVideoPlaying()))
                                  .arg(manager->currentVideoIndex())
                                  .arg(text(manager->isVideoMinimized()));
        if (video != *videoLine) {
            *videoLine = video;
            qCDebug(lcPlayerState).noquote() << video;
        }
    });
}
