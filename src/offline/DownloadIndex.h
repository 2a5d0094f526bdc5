// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalog/MediaItem.h"
#include "offline/CoalescingFileWriter.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <functional>

// The downloads index: the list of download records in the order the downloads finished, the set
// of their ids, and its copy "downloaded_items.json". Like the catalogue, the file is read once and
// never rewritten before that; records added or removed meanwhile are applied over the loaded ones.
// Nothing the user had is lost to damage: entries that are not records are written back as they
// were, and a file that cannot be read at all is moved aside before the index is written again.
class DownloadIndex : public QObject {
    Q_OBJECT
public:
    explicit DownloadIndex(std::function<QString()> folder, QObject* parent = nullptr);

    // The records, each a media item as it was downloaded (with the program's own members).
    MediaItems items() const { return MediaItemConvert::fromJsonArray(m_items); }
    // The same records as they are written to the file.
    const QJsonArray& records() const { return m_items; }
    const QSet<QString>& ids() const { return m_ids; }
    bool contains(const QString& id) const { return m_ids.contains(id); }
    // The first record with this id, or the empty item.
    MediaItem find(const QString& id) const;

    // Drops every record with the record's id and appends it.
    void put(const MediaItem& record);
    void remove(const QString& id);
    // Writes the list (coalesced with other writes) and waits; true when it reached the disk.
    QCoro::Task<bool> save();

    // Reads the file once; true when it held an array, whose objects are now part of the index.
    QCoro::Task<bool> load();
    bool isLoaded() const { return m_loadState == Loaded; }

    CoalescingFileWriter& writer() { return m_writer; }
    QString filePath() const;

signals:
    void loadedFromDisk();

private:
    void rebuildIds();

    enum LoadState { NotLoaded, Loading, Loaded };
    std::function<QString()> m_folder;
    QJsonArray m_items;
    QSet<QString> m_ids;
    LoadState m_loadState = NotLoaded;
    QSet<QString> m_touchedDuringLoad;
    QJsonArray m_unreadable;       // entries of the file that are not objects, written back unchanged
    CoalescingFileWriter m_writer; // last: written out before the data goes away
};
