// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QFuture>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <atomic>
#include <functional>
#include <memory>

class OfflineManager;

// "Verificar descargas": checks every stored download's media file (and a video's subtitles)
// against what its record says it should be, on a worker thread, and lists the damaged ones.
// A record written by this program carries "fileSize" and "fileChecksum" (MD5, lowercase hex) and
// "subtitlesChecksum"; an older one is matched to the item's "files" entry whose "filesize" equals
// the file's size (its "checksum", when it has one, is then compared). A file nothing can be said
// of counts as fine: only a file known to be wrong, or a missing one, is damaged.
class DownloadVerifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(int checked READ checked NOTIFY progressChanged)
    Q_PROPERTY(int total READ total NOTIFY progressChanged)
    // A check has ended since the program started (its results are those below).
    Q_PROPERTY(bool hasResult READ hasResult NOTIFY resultChanged)
    // The damaged downloads of the last check: [{itemId, title, isVideo, item}].
    Q_PROPERTY(QVariantList damaged READ damaged NOTIFY resultChanged)
    Q_PROPERTY(int damagedCount READ damagedCount NOTIFY resultChanged)
    Q_PROPERTY(QStringList damagedTitles READ damagedTitles NOTIFY resultChanged)

public:
    enum class Verdict { Good, Damaged, Unknown };

    // One stored download, as the worker checks it.
    struct Target {
        QString id;
        QString title;
        bool isVideo = false;
        QJsonObject record;
        QString mediaPath;
        qint64 expectedSize = -1;  // -1: not recorded
        QByteArray expectedMd5;    // empty: not recorded
        QJsonArray catalogueFiles; // for a record without the two above
        QString subtitlesPath;     // empty: none stored
        QByteArray subtitlesMd5;
    };
    // MD5 of a file, lowercase hex; empty when it cannot be read. Runs on the worker thread.
    using Hasher = std::function<QByteArray(const QString& path)>;

    explicit DownloadVerifier(OfflineManager* offline, QObject* parent = nullptr);
    ~DownloadVerifier() override;

    bool running() const { return m_running; }
    int checked() const { return m_checked; }
    int total() const { return m_total; }
    bool hasResult() const { return m_hasResult; }
    QVariantList damaged() const { return m_damaged; }
    int damagedCount() const { return int(m_damaged.size()); }
    QStringList damagedTitles() const;

    // Checks every stored download; a check already running goes on and this does nothing.
    Q_INVOKABLE void start();
    // The same, awaitable (false when one was already running).
    QCoro::Task<bool> run();

    // What the worker checks for each record (paths from the offline store).
    // Downloads the damaged ones of the last check again (a new file replaces the damaged one
    // only once it has arrived whole).
    Q_INVOKABLE void downloadDamagedAgain();

    static QList<Target> targetsFrom(const QJsonArray& records,
                                     const std::function<QString(const QString& id, bool isVideo)>& mediaPath,
                                     const std::function<QString(const QString& id)>& subtitlesPath);
    static Verdict check(const Target& target, const Hasher& md5);

    void setHasherForTest(Hasher hasher) { m_hasher = std::move(hasher); }

signals:
    void runningChanged();
    void progressChanged();
    void resultChanged();
    void finished(int damagedCount);

private:
    OfflineManager* m_offline;
    Hasher m_hasher;
    std::shared_ptr<std::atomic<bool>> m_stop;
    QFuture<QList<int>> m_work;
    bool m_running = false;
    int m_checked = 0;
    int m_total = 0;
    bool m_hasResult = false;
    QVariantList m_damaged;
};
