#include "app/QmlRegistration.h"

#include "app/ItemState.h"
#include "app/PlatformBridge.h"
#include "app/ServiceRegistry.h"
#include "collection/PlaylistManager.h"
#include "offline/OfflineManager.h"
#include "playback/MediaPlayerManager.h"
#include "playback/VideoPlayerController.h"
#include "settings/AppData.h"
#include "ui/AppTranslations.h"

#include <QCoroQml>
#include <QJSEngine>
#include <QQmlEngine>

namespace {
constexpr const char* kUri = "BreltaCore";

template <typename T, T* (ServiceRegistry::*Getter)()> void registerService(const char* name) {
    qmlRegisterSingletonType<T>(kUri, 1, 0, name, [](QQmlEngine*, QJSEngine*) -> QObject* {
        T* service = (ServiceRegistry::instance().*Getter)();
        // The registry owns the service; the engine must never delete it.
        QJSEngine::setObjectOwnership(service, QJSEngine::CppOwnership);
        return service;
    });
}
} // namespace

void registerBreltaTypes() {
    static bool done = false;
    if (done)
        return;
    done = true;
    QCoro::Qml::registerTypes();
    registerService<AppData, &ServiceRegistry::appData>("AppData");
    registerService<PlaylistManager, &ServiceRegistry::playlistManager>("PlaylistManager");
    registerService<OfflineManager, &ServiceRegistry::offlineManager>("OfflineManager");
    registerService<MediaPlayerManager, &ServiceRegistry::mediaPlayerManager>("MediaPlayerManager");
    qmlRegisterType<ItemState>(kUri, 1, 0, "ItemState");
    qmlRegisterUncreatableType<VideoPlayerController>(kUri, 1, 0, "VideoPlayerController",
                                                      "made by MediaPlayerManager.createVideoController");
    qmlRegisterSingletonType<PlatformBridge>(
        kUri, 1, 0, "Platform", [](QQmlEngine*, QJSEngine*) -> QObject* { return new PlatformBridge(); });
    qmlRegisterSingletonType<AppTranslations>(
        kUri, 1, 0, "AppTranslations",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new AppTranslations(); });
}
