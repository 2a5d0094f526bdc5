#pragma once

#include "offline/CoalescingFileWriter.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <functional>

// The in-memory catalogue (category key -> category response) and its copy "catalog.json".
//
// The file is read once, off the GUI thread; until it has been read it is never rewritten, and
// categories stored meanwhile are kept together with the loaded ones. Writes are coalesced and
// paced: the whole catalogue is rewritten at once when it has at least doubled in entries since
// the last write, otherwise once saves pause, and at the latest after a bounded delay. So a
// prefetch of hundreds of categories writes the file a handful of times, not once per category.
class CatalogStore : public QObject {
    Q_OBJECT
public:
    // folder() gives the folder of "catalog.json" (the audio base folder) at the time of use.
    explicit CatalogStore(std::function<QString()> folder, QObject* parent = nullptr);
    ~CatalogStore() override;

    const QJsonObject& entries() const { return m_catalog; }
    bool contains(const QString& key) const { return m_catalog.contains(key); }
    QJsonObject entry(const QString& key) const { return m_catalog.value(key).toObject(); }

    // Keeps data under key and schedules a write of the file.
    void store(const QString& key, const QJsonObject& data);
    // Empties the memory copy; the file follows with the next store.
    void clear();

    // Reads "catalog.json" once (later calls wait for the first). Returns whether the file held
    // an object that is now part of the catalogue.
    QCoro::Task<bool> load();
    bool isLoaded() const { return m_loadState == Loaded; }

    // Writes what is not yet on disk now, and waits for it.
    QCoro::Task<bool> flush();
    // Writes what is not yet on disk now, on this thread, even a write still waiting for saves to
    // pause (the end of the program).
    bool writeOutNow();

    CoalescingFileWriter& writer() { return m_writer; }
    QString filePath() const;

signals:
    void loadedFromDisk();
    void writeFailed(const QString& error);

private:
    void scheduleWrite();
    void writeNow();

    enum LoadState { NotLoaded, Loading, Loaded };
    std::function<QString()> m_folder;
    QJsonObject m_catalog;
    LoadState m_loadState = NotLoaded;
    QSet<QString> m_storedDuringLoad;
    bool m_clearedDuringLoad = false;
    qsizetype m_entriesOnDisk = 0;
    QTimer m_idle;
    QTimer m_deadline;
    CoalescingFileWriter m_writer; // last: written out before the data goes away
};
