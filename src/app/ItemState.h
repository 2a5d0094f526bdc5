// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What a tile shows about one media item: its download progress and whether it is downloaded,
// favourite, watched, and how far it was viewed. Each state follows the services for its own
// item only, so a download's progress tick wakes the one tile showing that item, however long the
// list around it is.
//   ItemState { itemId: tile.itemId; duration: media.duration }
class ItemState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString itemId READ itemId WRITE setItemId NOTIFY itemIdChanged)
    // The catalogue's length in seconds; the length stored with a viewing position wins.
    Q_PROPERTY(int duration READ duration WRITE setDuration NOTIFY durationChanged)
    // 0 when not downloading, else (0, 1].
    Q_PROPERTY(double downloadFraction READ downloadFraction NOTIFY downloadFractionChanged FINAL)
    Q_PROPERTY(bool downloaded READ downloaded NOTIFY downloadedChanged FINAL)
    Q_PROPERTY(bool favorite READ favorite NOTIFY favoriteChanged FINAL)
    Q_PROPERTY(bool watched READ watched NOTIFY watchedChanged FINAL)
    // 0 when never viewed, else the viewed part of the length.
    Q_PROPERTY(double viewedFraction READ viewedFraction NOTIFY viewedFractionChanged FINAL)

public:
    explicit ItemState(QObject* parent = nullptr);
    ~ItemState() override;

    QString itemId() const { return m_itemId; }
    void setItemId(const QString& id);
    int duration() const { return m_duration; }
    void setDuration(int seconds);

    double downloadFraction() const;
    bool downloaded() const;
    bool favorite() const;
    bool watched() const;
    double viewedFraction() const;

    // How many times the state properties were read, by all states together: each read is one
    // binding evaluated (the tile benchmark counts them per progress tick).
    static qint64 readCount();

    // Reads the item's state from the services and announces what changed.
    void refresh();

signals:
    void itemIdChanged();
    void durationChanged();
    void downloadFractionChanged();
    void downloadedChanged();
    void favoriteChanged();
    void watchedChanged();
    void viewedFractionChanged();

private:
    QString m_itemId;
    int m_duration = 0;
    double m_downloadFraction = 0;
    bool m_downloaded = false;
    bool m_favorite = false;
    bool m_watched = false;
    double m_viewedFraction = 0;
};
