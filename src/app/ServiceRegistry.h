// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <memory>

class AppData;
class DownloadDesktopStatus;
class DownloadVerifier;
class InterfaceLanguage;
class MediaPlayerManager;
class OfflineManager;
class PlaylistManager;
class PreferencesStore;
class SearchService;

// Holds the long-lived services. Each is constructed the first time someone asks for it and
// is the same object for every later request until the registry is disposed.
class ServiceRegistry {
public:
    static ServiceRegistry& instance();

    ServiceRegistry();
    ~ServiceRegistry();

    // The opened store that AppData and PlaylistManager are constructed with.
    void setPreferences(PreferencesStore* prefs) { m_prefs = prefs; }
    PreferencesStore* preferences() const { return m_prefs; }

    AppData* appData();
    PlaylistManager* playlistManager();
    OfflineManager* offlineManager();
    MediaPlayerManager* mediaPlayerManager();
    // The language of the program's texts, following AppData's content language from its first
    // request on (which asks for AppData).
    InterfaceLanguage* interfaceLanguage();
    // Made on first request from the offline store and the playlists (which it then asks for).
    SearchService* searchService();

    // "Verificar descargas" over the offline store's downloads (which it then asks for).
    DownloadVerifier* downloadVerifier();
    // The download queue's progress and count on the dock's entry of the program, and its batches'
    // ends as desktop notifications, over `bus` (the session bus in the program). False when the
    // download service has no queue to follow.
    bool publishDownloadsOnDesktop(QDBusConnection bus, const QString& desktopFileName);
    // Loads the system's network information (for a metered connection) and lets waiting
    // downloads look again whenever the connection becomes metered or not. The program's only.
    void followMeteredConnection();
    DownloadDesktopStatus* downloadDesktopStatus() const { return m_downloadStatus.get(); }

    bool hasAppData() const { return m_appData != nullptr; }
    bool hasPlaylistManager() const { return m_playlists != nullptr; }
    bool hasOfflineManager() const { return m_offline != nullptr; }
    bool hasMediaPlayerManager() const { return m_player != nullptr; }
    bool hasSearchService() const { return m_search != nullptr; }

    // Drops every service (end of the program, or between tests).
    void dispose();

private:
    static void linkPlaybackChoices(AppData* app, MediaPlayerManager* player);

    PreferencesStore* m_prefs = nullptr;
    std::unique_ptr<AppData> m_appData;
    std::unique_ptr<PlaylistManager> m_playlists;
    std::unique_ptr<OfflineManager> m_offline;
    std::unique_ptr<MediaPlayerManager> m_player;
    std::unique_ptr<InterfaceLanguage> m_language;
    std::unique_ptr<SearchService> m_search;
    std::unique_ptr<DownloadDesktopStatus> m_downloadStatus;
    std::unique_ptr<DownloadVerifier> m_verifier;
};
