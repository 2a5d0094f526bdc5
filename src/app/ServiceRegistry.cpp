// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ServiceRegistry.h"

#include "app/DownloadDesktopStatus.h"
#include "browse/CategoryItems.h"
#include "collection/PlaylistManager.h"
#include "offline/DownloadQueue.h"
#include "offline/DownloadVerifier.h"
#include "offline/OfflineManager.h"
#include "platform/LauncherEntry.h"
#include "playback/MediaPlayerManager.h"
#include "playback/PlayerStateLog.h"
#include "search/SearchResults.h"
#include "search/SearchService.h"
#include "settings/AppData.h"
#include "settings/PreferencesStore.h"
#include "ui/InterfaceLanguage.h"

#include <QNetworkInformation>

ServiceRegistry& ServiceRegistry::instance() {
    static ServiceRegistry registry;
    return registry;
}

ServiceRegistry::ServiceRegistry() {
    // The lists QML makes find their services here.
    CategoryItems::setServiceSource([this] { return offlineManager(); });
    SearchResults::setServiceSource([this] { return searchService(); });
}
ServiceRegistry::~ServiceRegistry() {
    dispose();
}

AppData* ServiceRegistry::appData() {
    if (!m_appData)
        m_appData = std::make_unique<AppData>(m_prefs ? m_prefs : PreferencesStore::open());
    return m_appData.get();
}

PlaylistManager* ServiceRegistry::playlistManager() {
    if (!m_playlists)
        m_playlists = std::make_unique<PlaylistManager>(m_prefs ? m_prefs : PreferencesStore::open());
    return m_playlists.get();
}

OfflineManager* ServiceRegistry::offlineManager() {
    if (!m_offline) {
        m_offline = std::make_unique<OfflineManager>();
        // Downloads choose their file by the user's quality setting.
        AppData* app = appData();
        OfflineManager* offline = m_offline.get();
        offline->setVideoQuality(app->videoQuality());
        QObject::connect(app, &AppData::videoQualityChanged, offline,
                         [app, offline] { offline->setVideoQuality(app->videoQuality()); });
        // The settings page chooses the speed limit and the metered rule; the queue runs by them
        // from the next byte on.
        QObject::connect(app, &AppData::downloadBandwidthChanged, offline,
                         [app, offline] { offline->setBandwidthLimit(app->downloadBandwidth()); });
        QObject::connect(app, &AppData::downloadOnMeteredChanged, offline,
                         [app, offline] { offline->setAllowMetered(app->downloadOnMetered()); });
    }
    return m_offline.get();
}

void ServiceRegistry::followMeteredConnection() {
    DownloadQueue* queue = offlineManager()->queue();
    // Loaded with the first download (before it is started, which happens on a later turn of the
    // event loop), not at start: a session that downloads nothing does not pay for it.
    const auto load = [queue] {
        if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Metered))
            return; // no backend on this system: the metered rule never holds a job back
        QObject::connect(QNetworkInformation::instance(), &QNetworkInformation::isMeteredChanged, queue,
                         [queue] { queue->recheck(); });
    };
    if (queue->pendingCount() > 0) {
        load();
        return;
    }
    auto* once = new QObject(queue);
    QObject::connect(queue, &DownloadQueue::countersChanged, once, [queue, once, load] {
        if (queue->pendingCount() == 0)
            return;
        const auto loadNow = load; // this slot's captures go with the connection
        delete once;
        loadNow();
    });
}

DownloadVerifier* ServiceRegistry::downloadVerifier() {
    if (!m_verifier)
        m_verifier = std::make_unique<DownloadVerifier>(offlineManager());
    return m_verifier.get();
}

bool ServiceRegistry::publishDownloadsOnDesktop(QDBusConnection bus, const QString& desktopFileName) {
    m_downloadStatus.reset();
    QObject* queue = offlineManager()->property("queue").value<QObject*>();
    if (!queue)
        return false;
    auto* entry = new LauncherEntry(std::move(bus), LauncherEntry::appUriFor(desktopFileName));
    auto status = std::make_unique<DownloadDesktopStatus>(entry);
    entry->setParent(status.get()); // gone with the status
    if (!status->watch(queue))
        return false;
    m_downloadStatus = std::move(status);
    return true;
}

MediaPlayerManager* ServiceRegistry::mediaPlayerManager() {
    if (!m_player) {
        m_player = std::make_unique<MediaPlayerManager>();
        installPlayerStateLog(m_player.get());
        linkPlaybackChoices(appData(), m_player.get());
    }
    return m_player.get();
}

SearchService* ServiceRegistry::searchService() {
    if (!m_search)
        m_search = std::make_unique<SearchService>(offlineManager(), playlistManager());
    return m_search.get();
}

InterfaceLanguage* ServiceRegistry::interfaceLanguage() {
    if (!m_language) {
        m_language = std::make_unique<InterfaceLanguage>();
        AppData* app = appData();
        InterfaceLanguage* language = m_language.get();
        // Before AppData has read the store its code is the default; the load announces the stored one.
        language->apply(app->languageCode());
        QObject::connect(app, &AppData::languageCodeChanged, language,
                         [app, language] { language->apply(app->languageCode()); });
    }
    return m_language.get();
}

void ServiceRegistry::linkPlaybackChoices(AppData* app, MediaPlayerManager* player) {
    // The stored choices start the player; what the user changes on a player page is stored.
    player->setVideoQuality(app->videoQuality());
    player->setVolume(app->volume());
    player->setMuted(app->muted());
    QObject::connect(app, &AppData::videoQualityChanged, player,
                     [app, player] { player->setVideoQuality(app->videoQuality()); });
    QObject::connect(player, &MediaPlayerManager::volumeChanged, app,
                     [app, player] { app->setVolume(player->volume()); });
    QObject::connect(player, &MediaPlayerManager::mutedChanged, app,
                     [app, player] { app->setMuted(player->muted()); });
}

void ServiceRegistry::dispose() {
    // These follow the offline store (the verifier waits for a check on its way).
    m_downloadStatus.reset();
    m_verifier.reset();
    // The search and the player hold links to the offline store: they go first.
    m_search.reset();
    m_player.reset();
    m_offline.reset();
    m_playlists.reset();
    m_appData.reset();
    // The texts show in Spanish again until a language is applied.
    m_language.reset();
}
