// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/SearchIndex.h"

#include <QByteArray>
#include <QFutureWatcher>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariantMap>
#include <memory>

class OfflineManager;
class PlaylistManager;

// Offline search over everything the program knows of: the stored catalogue, the categories seen
// this run, the downloads and the playlists' items.
//
// The index is built on a worker thread from a snapshot of those (cheap to take: the data is
// implicitly shared), and rebuilt a moment after any of them changes. Searches never wait for a
// build: the index in place answers until the new one replaces it.
class SearchService : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool ready READ isReady NOTIFY readyChanged)      // an index exists (maybe not the newest)
    Q_PROPERTY(int itemCount READ itemCount NOTIFY indexChanged) // distinct items indexed

public:
    // What an index is built from.
    struct Sources {
        QHash<QString, QByteArray> catalog; // stored category answers by key, as JSON text
        QList<QJsonObject> seen;            // category objects seen this run, oldest first
        QJsonArray downloads;               // download records
        QJsonArray playlists;               // playlist records ({"name", "items"})
    };
    // The stored catalogue first (the prefetch's main categories in their order, then the other
    // keys sorted), then the seen categories, the downloads (no category name) and the playlists
    // (their items named by the playlist). An item keeps the first place and name it is found with.
    static SearchIndex buildIndex(const Sources& sources);

    // Either may be null, and either may go away before the service.
    SearchService(OfflineManager* offline, PlaylistManager* playlists, QObject* parent = nullptr);
    ~SearchService() override;

    bool isReady() const { return m_index != nullptr; }
    int itemCount() const { return m_index ? int(m_index->size()) : 0; }

    // {"audio": [item...], "video": [item...], "total": n}: each item the catalogue's JSON with an
    // added "categoryName"; each list holds at most limit items, best first; total counts every
    // match, audio and video, before the limit. Nothing matches a query without words.
    Q_INVOKABLE QVariantMap search(const QString& text, int limit = 100) const;
    // The same results for C++: the items with "categoryName" set, the lists best first.
    struct Found {
        MediaItems audio;
        MediaItems video;
        qsizetype total = 0;
    };
    Found find(const QString& text, int limit = 100) const;

    // A category (an object with "name" and "media", or an answer holding one as "category") loaded
    // from the network this run: its items are indexed too. A later copy of the same "key"
    // replaces the earlier one.
    Q_INVOKABLE void addSeenCategory(const QJsonObject& categoryJson);

    // How long changes are gathered before a rebuild starts (500 ms unless set).
    void setRebuildDelay(int ms);
    // Starts a rebuild now (after the one under way, if any). The new index is put in place later,
    // from the event loop.
    void rebuildNow();
    bool isBuilding() const { return m_building; }
    // The index in place; null before the first build.
    std::shared_ptr<const SearchIndex> index() const { return m_index; }

signals:
    void readyChanged();
    void indexChanged(); // a rebuilt index is in place: results may differ

private:
    void noteChange();
    void noteCatalogChange();
    void startBuild();
    void buildFinished();
    void install(std::shared_ptr<const SearchIndex> index);
    Sources snapshot();
    QVariantMap itemMap(qsizetype entry) const;

    QPointer<OfflineManager> m_offline;
    QPointer<PlaylistManager> m_playlists;
    QList<QJsonObject> m_seen;
    QHash<QString, QByteArray> m_catalogBuilt; // the stored catalogue as last taken: tells when it changed
    std::shared_ptr<const SearchIndex> m_index;
    // Items of recent results: the next keystroke shows most of them again.
    mutable QHash<qsizetype, QVariantMap> m_decoded;
    QTimer m_quiet;   // restarted by each change
    QTimer m_longest; // a stream of changes still gets a rebuild now and then
    // Destroyed with the service: a build still running then ends unheard.
    QFutureWatcher<std::shared_ptr<const SearchIndex>> m_watcher;
    bool m_building = false;
    bool m_again = false;
};
