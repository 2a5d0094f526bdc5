// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

// A large generated catalogue for benchmarks: every category is built on request from its key, so
// the whole catalogue never sits in memory. Its media point at the data folder's small real files.
class SyntheticCatalog {
public:
    SyntheticCatalog(int mainKeys, int subcategories, int items);

    // Sizes of the real files the items point at ("tone-a.mp3", ...), so "filesize" tells the truth.
    void setFileSizes(QHash<QString, qint64> sizes) { m_fileSizes = std::move(sizes); }
    // Their MD5s (lowercase hex), so "checksum" does too.
    void setFileChecksums(QHash<QString, QByteArray> md5s) { m_fileChecksums = std::move(md5s); }

    int mainKeyCount() const { return m_mains.size(); }
    int subcategoryCount() const { return m_subs; }
    int itemCount() const { return m_items; }

    QStringList keys() const; // main keys, then their subcategories, then "recomendados", "LatestVideos"
    bool has(const QString& key) const;
    // The whole category answer ({"category", "language", "pagination"}), or empty for an unknown key.
    QByteArray answer(const QString& lang, const QString& key, const QString& origin) const;
    // The category object alone.
    QByteArray categoryObject(const QString& lang, const QString& key, const QString& origin) const;

private:
    struct Where {
        int main = -1; // index of the main key
        int sub = -1;  // index of the subcategory, -1 for the main key itself
        bool special = false;
    };
    Where locate(const QString& key) const;
    QString subKey(int main, int sub) const;
    bool isAudio(int main) const;

    QStringList m_mains;
    QHash<QString, qint64> m_fileSizes;
    QHash<QString, QByteArray> m_fileChecksums;
    int m_subs;
    int m_items;
};
