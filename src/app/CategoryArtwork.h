// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A category's artwork looked up by its key (Artwork::getSubcategoryImage: the first item's
// picture, else the category's own): at once when an earlier look-up found it, else once the
// shared look-up answers. Cards of the same key share one request.
//   CategoryArtwork { id: art; categoryKey: card.categoryKey }   // art.url, art.loading
// With storedFirst the stored catalogue answers first (no network): its first subcategory's,
// first item's or own picture; else the category fetched within limitMs gives the same, and ""
// when that found nothing.
class CategoryArtwork : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString categoryKey READ categoryKey WRITE setCategoryKey NOTIFY categoryKeyChanged)
    // False: no look-up (the owner shows the category's own picture).
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool storedFirst READ storedFirst WRITE setStoredFirst NOTIFY storedFirstChanged)
    // The stored-first look-up's limit on the fetch, in milliseconds.
    Q_PROPERTY(int limitMs READ limitMs WRITE setLimitMs NOTIFY limitMsChanged)
    // The look-up's answer; "" until it answered (and when it found nothing at all).
    Q_PROPERTY(QString url READ url NOTIFY urlChanged)
    // True once the look-up for the current key answered.
    Q_PROPERTY(bool answered READ answered NOTIFY answeredChanged)
    // True while a look-up this element started runs; one that joined another's running look-up
    // leaves the spinner to the element that started it.
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
public:
    explicit CategoryArtwork(QObject* parent = nullptr);

    QString categoryKey() const { return m_key; }
    void setCategoryKey(const QString& key);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool storedFirst() const { return m_storedFirst; }
    void setStoredFirst(bool storedFirst);
    int limitMs() const { return m_limitMs; }
    void setLimitMs(int limitMs);
    QString url() const { return m_url; }
    bool answered() const { return m_answered; }
    bool loading() const { return m_loading; }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void categoryKeyChanged();
    void enabledChanged();
    void storedFirstChanged();
    void limitMsChanged();
    void urlChanged();
    void answeredChanged();
    void loadingChanged();

private:
    void lookUp();
    void lookUpStoredFirst(quint64 request);
    void answer(const QString& url);
    void setLoading(bool loading);

    QString m_key;
    bool m_enabled = true;
    bool m_storedFirst = false;
    int m_limitMs = 2000;
    bool m_complete = false;
    QString m_url;
    bool m_answered = false;
    bool m_loading = false;
    quint64 m_request = 0;
};
