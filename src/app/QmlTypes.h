// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The services and types of the C++ QML module "BreltaCore". The services are declared here, not
// in their own classes, so that they stay free of QML; each singleton asks the ServiceRegistry, so
// QML and C++ share one object per service.

#include "app/ServiceRegistry.h"
#include "browse/CategoryItems.h"
#include "catalog/MediaItem.h"
#include "collection/PlaylistManager.h"
#include "offline/HomeFeed.h"
#include "offline/OfflineManager.h"
#include "platform/DiskSpace.h"
#include "playback/MediaPlayerManager.h"
#include "playback/SubtitleTrack.h"
#include "playback/VideoPlayerController.h"
#include "search/ItemSelection.h"
#include "search/MediaItemList.h"
#include "search/SearchResults.h"
#include "search/SearchService.h"
#include "search/StoredDownloads.h"
#include "settings/AppData.h"
#include "ui/AppTranslations.h"

#include <QCoroQmlTask>
#include <QJSEngine>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

namespace QmlTypes {
// The registry owns the service; the engine must never delete it.
template <typename T> T* shared(T* service) {
    QJSEngine::setObjectOwnership(service, QJSEngine::CppOwnership);
    return service;
}
} // namespace QmlTypes

struct AppDataForeign {
    Q_GADGET
    QML_FOREIGN(AppData)
    QML_NAMED_ELEMENT(AppData)
    QML_SINGLETON
public:
    static AppData* create(QQmlEngine*, QJSEngine*) {
        return QmlTypes::shared(ServiceRegistry::instance().appData());
    }
};

struct PlaylistManagerForeign {
    Q_GADGET
    QML_FOREIGN(PlaylistManager)
    QML_NAMED_ELEMENT(PlaylistManager)
    QML_SINGLETON
public:
    static PlaylistManager* create(QQmlEngine*, QJSEngine*) {
        return QmlTypes::shared(ServiceRegistry::instance().playlistManager());
    }
};

struct OfflineManagerForeign {
    Q_GADGET
    QML_FOREIGN(OfflineManager)
    QML_NAMED_ELEMENT(OfflineManager)
    QML_SINGLETON
public:
    static OfflineManager* create(QQmlEngine*, QJSEngine*) {
        return QmlTypes::shared(ServiceRegistry::instance().offlineManager());
    }
};

struct MediaPlayerManagerForeign {
    Q_GADGET
    QML_FOREIGN(MediaPlayerManager)
    QML_NAMED_ELEMENT(MediaPlayerManager)
    QML_SINGLETON
public:
    static MediaPlayerManager* create(QQmlEngine*, QJSEngine*) {
        return QmlTypes::shared(ServiceRegistry::instance().mediaPlayerManager());
    }
};

struct VideoPlayerControllerForeign {
    Q_GADGET
    QML_FOREIGN(VideoPlayerController)
    QML_NAMED_ELEMENT(VideoPlayerController)
    QML_UNCREATABLE("made by MediaPlayerManager.createVideoController")
};

struct MediaItemListForeign {
    Q_GADGET
    QML_FOREIGN(MediaItemList)
    QML_NAMED_ELEMENT(MediaItemList)
};

struct ItemSelectionForeign {
    Q_GADGET
    QML_FOREIGN(ItemSelection)
    QML_NAMED_ELEMENT(ItemSelection)
};

struct StoredDownloadsForeign {
    Q_GADGET
    QML_FOREIGN(StoredDownloads)
    QML_NAMED_ELEMENT(StoredDownloads)
};

struct CategoryItemsForeign {
    Q_GADGET
    QML_FOREIGN(CategoryItems)
    QML_NAMED_ELEMENT(CategoryItems)
};

struct SearchResultsForeign {
    Q_GADGET
    QML_FOREIGN(SearchResults)
    QML_NAMED_ELEMENT(SearchResults)
};

struct SearchResultsGroupForeign {
    Q_GADGET
    QML_FOREIGN(SearchResultsGroup)
    QML_NAMED_ELEMENT(SearchResultsGroup)
    QML_UNCREATABLE("a group of SearchResults")
};

struct QueueModelForeign {
    Q_GADGET
    QML_FOREIGN(QueueModel)
    QML_NAMED_ELEMENT(QueueModel)
    QML_UNCREATABLE("the player manager's queues")
};

struct DownloadQueueForeign {
    Q_GADGET
    QML_FOREIGN(DownloadQueue)
    QML_NAMED_ELEMENT(DownloadQueue)
    QML_UNCREATABLE("the download queue is OfflineManager.queue")
};

struct DiskSpaceForeign {
    Q_GADGET
    QML_FOREIGN(DiskSpace)
    QML_NAMED_ELEMENT(DiskSpace)
    QML_SINGLETON
public:
    static DiskSpace* create(QQmlEngine*, QJSEngine*) { return QmlTypes::shared(DiskSpace::instance()); }
};

struct SearchServiceForeign {
    Q_GADGET
    QML_FOREIGN(SearchService)
    QML_NAMED_ELEMENT(SearchService)
    QML_SINGLETON
public:
    static SearchService* create(QQmlEngine*, QJSEngine*) {
        return QmlTypes::shared(ServiceRegistry::instance().searchService());
    }
};

// The task the services' QML methods answer, known to qmllint and the QML compiler as a type so
// that a function starting one compiles (QML only calls its then()).
struct QmlTaskForeign {
    Q_GADGET
    QML_FOREIGN(QCoro::QmlTask)
    QML_ANONYMOUS
};

// The Home tab's videos over the shared offline store; each Home tab makes its own.
class HomeFeedElement : public HomeFeed {
    Q_OBJECT
    QML_NAMED_ELEMENT(HomeFeed)
public:
    explicit HomeFeedElement(QObject* parent = nullptr)
        : HomeFeed(ServiceRegistry::instance().offlineManager(), parent) {}
};

struct SubtitleTrackForeign {
    Q_GADGET
    QML_FOREIGN(SubtitleTrack)
    QML_NAMED_ELEMENT(SubtitleTrack)
};

// The interface texts: one object per engine, owned by it.
struct AppTranslationsForeign {
    Q_GADGET
    QML_FOREIGN(AppTranslations)
    QML_NAMED_ELEMENT(AppTranslations)
    QML_SINGLETON
public:
    static AppTranslations* create(QQmlEngine*, QJSEngine*) { return new AppTranslations(); }
};

// A catalogue item as a QML value type: `property mediaItem item`, `item.title`.
struct MediaItemForeign {
    Q_GADGET
    QML_FOREIGN(MediaItem)
    QML_VALUE_TYPE(mediaItem)
};
