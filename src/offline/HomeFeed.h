// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QJsonArray>
#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

class OfflineManager;

// The videos of the Home tab (its hero and "Lo nuevo"): the featured list from the service, else
// the stored featured list, else the latest from the service, else the stored latest, else none.
// A list that arrives from the service is stored under its key, for the next time it does not.
class HomeFeed : public QObject {
    Q_OBJECT
    // The list shown; empty until the first one arrives (see loaded).
    Q_PROPERTY(QVariantList videos READ videos NOTIFY videosChanged)
    // True once a list (perhaps empty) has arrived.
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    // True while a refresh runs.
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
public:
    static const QString featuredKey;
    static const QString latestKey;

    explicit HomeFeed(OfflineManager* offline, QObject* parent = nullptr);

    QVariantList videos() const { return m_videos.toVariantList(); }
    const QJsonArray& videoList() const { return m_videos; }
    bool loaded() const { return m_loaded; }
    bool loading() const { return m_loading; }

    // Fetches the list again. Only the latest of overlapping refreshes sets the list; each gives
    // the list it found.
    QCoro::Task<QJsonArray> refreshAsync();
    Q_INVOKABLE QCoro::QmlTask refresh();

    // The "media" of a stored {"category": {"media": [...]}} answer, its first limit items; empty
    // for anything else.
    static QJsonArray storedMedia(const QJsonValue& response, qsizetype limit);

signals:
    void videosChanged();
    void loadedChanged();
    void loadingChanged();

private:
    QCoro::Task<QJsonArray> findList();
    QCoro::Task<QJsonArray> fetched(bool featured);
    QJsonArray stored(const QString& key) const;
    QCoro::Task<> store(QString key, QJsonArray list);
    void setLoading(bool loading);

    QPointer<OfflineManager> m_offline;
    QJsonArray m_videos;
    bool m_loaded = false;
    bool m_loading = false;
    int m_run = 0;
};
