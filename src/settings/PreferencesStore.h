// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoroTask>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVariant>

// The persistent key-value store for the user's state: text, bool and list-of-text values kept in
// one JSON file. Every write replaces the file atomically, so a crash leaves the old or the new
// value, never a truncated file. Reads come from memory. A file that cannot be read is moved aside
// before anything is written, never overwritten.
class PreferencesStore {
public:
    // The process-wide store at the default place (the application's configuration folder).
    // Services that "open their own access" get this same object.
    static PreferencesStore* open();
    // Tests: use a store at another file (replaces the shared one).
    static PreferencesStore* openAt(const QString& filePath);
    static void closeShared();
    static QString defaultPath();

    explicit PreferencesStore(QString filePath);

    bool contains(const QString& key) const;
    QString getString(const QString& key, const QString& fallback = {}) const;
    bool getBool(const QString& key, bool fallback = false) const;
    // Absent gives an empty list; a stored value of another kind also gives an empty list.
    QStringList getStringList(const QString& key) const;
    std::optional<QStringList> getStringListIfPresent(const QString& key) const;
    // The stored value as it is (undefined when absent), for readers that must see entries of
    // an unexpected kind instead of losing them.
    QJsonValue value(const QString& key) const { return m_values.value(key); }

    // Writes return whether the value reached the disk. They are awaitable so that callers read
    // in the order things happen; the write itself is done before the task returns.
    QCoro::Task<bool> setString(QString key, QString value);
    QCoro::Task<bool> setBool(QString key, bool value);
    QCoro::Task<bool> setStringList(QString key, QStringList value);
    QCoro::Task<bool> remove(QString key);

    // Synchronous forms for code that is not a coroutine.
    bool setValueNow(const QString& key, const QJsonValue& value);
    bool removeNow(const QString& key);

    QString filePath() const { return m_path; }

private:
    void load();
    void keepAside(const QString& error);
    bool flush();

    QString m_path;
    QJsonObject m_values;
    bool m_writable = true;
};
