// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "offline/CoalescingFileWriter.h"

#include <QByteArray>
#include <QCoroTask>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <functional>
#include <optional>

// The in-memory catalogue (category key -> category response) and its copy "catalog.json".
//
// The file is read once, off the GUI thread; until it has been read it is never rewritten, and
// categories stored meanwhile are kept together with the loaded ones. Writes are coalesced and
// paced: the whole catalogue is rewritten at once when it has at least doubled in entries since
// the last write, otherwise once saves pause, and at the latest after a bounded delay. So a
// prefetch of hundreds of categories writes the file a handful of times, not once per category.
//
// Each category is kept as its compact JSON text and decoded when asked for: a decoded catalogue
// costs about four times its text in memory, and only the pages being opened need it decoded. An
// entry whose text cannot be decoded counts as not stored.
class CatalogStore : public QObject {
    Q_OBJECT
public:
    // folder() gives the folder of "catalog.json" (the audio base folder) at the time of use.
    explicit CatalogStore(std::function<QString()> folder, QObject* parent = nullptr);
    ~CatalogStore() override;

    qsizetype size() const { return m_catalog.size(); }
    bool isEmpty() const { return m_catalog.isEmpty(); }
    bool contains(const QString& key) const { return m_catalog.contains(key); }
    // The stored value under key, decoded; undefined when absent or unreadable.
    QJsonValue value(const QString& key) const;
    // The stored category answer; nullopt when absent or not a readable object.
    std::optional<QJsonObject> entry(const QString& key) const;
    // Every stored category answer as its JSON text, by key. A copy is cheap (implicitly shared) and
    // may be read on another thread while this one goes on storing.
    const QHash<QString, QByteArray>& texts() const { return m_catalog; }

    // The members of a JSON text holding one object, each value as its own text, without decoding
    // the values; nullopt when the text is not one object as QJsonDocument reads it (see
    // JsonScan::objectMembers). Public for tests.
    static std::optional<QHash<QString, QByteArray>> splitObject(const QByteArray& text);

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
    QHash<QString, QByteArray> m_catalog; // key -> the category answer's JSON text
    LoadState m_loadState = NotLoaded;
    QSet<QString> m_storedDuringLoad;
    bool m_clearedDuringLoad = false;
    qsizetype m_entriesOnDisk = 0;
    QTimer m_idle;
    QTimer m_deadline;
    CoalescingFileWriter m_writer; // last: written out before the data goes away
};
