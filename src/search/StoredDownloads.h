// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "offline/OfflineManager.h"
#include "search/ItemSelection.h"
#include "settings/AppData.h"

#include <QAbstractListModel>
#include <QCoroQmlTask>
#include <QCoroTask>
#include <QDateTime>
#include <QFutureWatcher>
#include <QJsonObject>
#include <QPointer>
#include <QStringList>

// The downloads the program keeps, as a list for the downloads page: one row per record of the
// downloads index (of one kind, or both), with the size of its file on disk, when it was
// downloaded and whether it was watched. Sorted by date (newest first), size (largest first) or
// name. Also the space the downloads take per kind and the free space on the media folder's disk,
// and the bulk deletions of the page, which all go through OfflineManager::deleteMedia (so only
// files the program built, in its own folders, are ever removed).
//
// The rows are read again when the index changes. Opening costs no file access per record: a
// row's size is read when it is first shown (and kept), the totals are summed on a worker thread,
// and the date sort uses a key read straight from the record's text. Only the size order needs
// every size at once.
class StoredDownloads : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(OfflineManager* offline READ offline WRITE setOffline NOTIFY offlineChanged FINAL)
    Q_PROPERTY(AppData* appData READ appData WRITE setAppData NOTIFY appDataChanged FINAL)
    Q_PROPERTY(ItemSelection* selection READ selection WRITE setSelection NOTIFY selectionChanged FINAL)
    // "audio", "video", or "" for both.
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY kindChanged FINAL)
    // "date", "size" or "name".
    Q_PROPERTY(QString sortOrder READ sortOrder WRITE setSortOrder NOTIFY sortOrderChanged FINAL)
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)
    // Bytes of the stored files of each kind (all records, whatever kind the rows show).
    Q_PROPERTY(double audioBytes READ audioBytes NOTIFY totalsChanged FINAL)
    Q_PROPERTY(double videoBytes READ videoBytes NOTIFY totalsChanged FINAL)
    // Free bytes on the disk of the media folder of the kind shown (audio's for both), -1 unknown.
    Q_PROPERTY(double freeBytes READ freeBytes NOTIFY totalsChanged FINAL)
    // Records of watched videos, and of videos and music downloaded before each age the page offers.
    Q_PROPERTY(int watchedCount READ watchedCount NOTIFY totalsChanged FINAL)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged FINAL)

public:
    enum Role {
        ItemRole = 0x0100 + 1, // ItemRoles::Item
        ModelDataRole = 0x0100 + 3,
        ItemIdRole,
        TitleRole,
        DetailTextRole,
        ImageUrlRole,
        IsVideoRole,
        SelectedRole = 0x0100 + 10,
        SizeRole = 0x0200,
        DownloadDateRole,
        WatchedRole,
        SizeTextRole,
    };

    explicit StoredDownloads(QObject* parent = nullptr);

    OfflineManager* offline() const { return m_offline; }
    void setOffline(OfflineManager* offline);
    AppData* appData() const { return m_appData; }
    void setAppData(AppData* appData);
    ItemSelection* selection() const { return m_selection; }
    void setSelection(ItemSelection* selection);
    QString kind() const { return m_kind; }
    void setKind(const QString& kind);
    QString sortOrder() const { return m_sortOrder; }
    void setSortOrder(const QString& order);

    int count() const { return int(m_rows.size()); }
    double audioBytes() const { return double(m_audioBytes); }
    double videoBytes() const { return double(m_videoBytes); }
    double freeBytes() const { return double(m_freeBytes); }
    int watchedCount() const { return int(watchedIds().size()); }
    bool busy() const { return m_busy; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The ids of the rows, in the order shown.
    Q_INVOKABLE QStringList ids() const;
    // The stored videos (of every row, not only the kind shown) marked watched.
    Q_INVOKABLE QStringList watchedIds() const;
    // The records of the kind shown downloaded more than days ago (records without a readable
    // date are never chosen).
    Q_INVOKABLE QStringList idsOlderThan(int days) const;
    // "1,2 GB", "350 MB", "12 KB", in the interface language's number format.
    Q_INVOKABLE static QString sizeText(double bytes);

    // Deletions; each resolves with how many downloads went (one after the other, through the
    // offline store). Only ids in the index are deleted; the selection loses the deleted ones.
    QCoro::Task<int> deleteIdsAsync(QStringList ids);
    Q_INVOKABLE QCoro::QmlTask deleteIds(const QStringList& ids);
    Q_INVOKABLE QCoro::QmlTask deleteSelected();
    Q_INVOKABLE QCoro::QmlTask deleteWatched();
    Q_INVOKABLE QCoro::QmlTask deleteOlderThan(int days);

    // Reads the records, their files and the free space again.
    Q_INVOKABLE void refresh();

signals:
    void offlineChanged();
    void appDataChanged();
    void selectionChanged();
    void kindChanged();
    void sortOrderChanged();
    void countChanged();
    void totalsChanged();
    void busyChanged();

private:
    struct Row {
        QJsonObject record;
        QString id;
        QString title;
        bool isVideo = false;
        qint64 dateKey = 0; // local wall-clock milliseconds; dateless rows sort last
        bool hasDate = false;
        int order = 0; // place in the index (the order the downloads finished)
        // Read when first asked for.
        mutable qint64 size = -1;
        mutable bool dateRead = false;
        mutable QDateTime date;
    };
    struct Stored {
        QString id;
        bool isVideo = false;
    };
    struct Sizes {
        qint64 audio = 0;
        qint64 video = 0;
        QHash<QString, qint64> byId;
    };
    qint64 sizeOf(const Row& row) const;
    QDateTime dateOf(const Row& row) const;
    void takeSizes(quint64 generation, const Sizes& sizes);
    void sortRows();
    void rowsChangedFor(const QStringList& ids, int role);
    void allRowsChanged(int role);
    void setBusy(bool busy);

    QPointer<OfflineManager> m_offline;
    QPointer<AppData> m_appData;
    QPointer<ItemSelection> m_selection;
    QString m_kind;
    QString m_sortOrder = QStringLiteral("date");
    QList<Row> m_rows;
    QList<Stored> m_all; // every record, for the totals and the watched ones
    qint64 m_audioBytes = 0;
    qint64 m_videoBytes = 0;
    qint64 m_freeBytes = -1;
    QString m_audioFolder;
    QString m_videoFolder;
    quint64 m_generation = 0;
    QFutureWatcher<Sizes>* m_sizesWatcher = nullptr;
    bool m_busy = false;
    QMetaObject::Connection m_offlineConnection;
    QList<QMetaObject::Connection> m_appConnections;
    QList<QMetaObject::Connection> m_selectionConnections;
};
