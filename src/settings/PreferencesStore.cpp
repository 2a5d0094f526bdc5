// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/PreferencesStore.h"

#include "platform/AtomicFile.h"
#include "platform/JsonText.h"
#include "settings/SettingsLog.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <memory>

namespace {
// Keeps the preferences as one JSON object in memory and writes the whole object back to its file
// on each change. The constructor loads the file, the getters then answer from memory alone, and
// the setters, awaitable or not, go through setValueNow() or removeNow() to flush(). A file that
// exists but does not yield a JSON object goes to keepAside(), which can turn writing off for the
// life of the object. The shared instance lives in a function-local static, made on first use and
// replaced by openAt().
std::unique_ptr<PreferencesStore>& shared() {
    static std::unique_ptr<PreferencesStore> s;
    return s;
}
} // namespace

QString PreferencesStore::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/preferences.json");
}

PreferencesStore* PreferencesStore::open() {
    if (!shared())
        shared() = std::make_unique<PreferencesStore>(defaultPath());
    return shared().get();
}

PreferencesStore* PreferencesStore::openAt(const QString& filePath) {
    // The new store has loaded its file before the assignment destroys the old one, so pointers
    // from earlier open() or openAt() calls end here.
    shared() = std::make_unique<PreferencesStore>(filePath);
    return shared().get();
}

void PreferencesStore::closeShared() {
    shared().reset();
}

PreferencesStore::PreferencesStore(QString filePath) : m_path(std::move(filePath)) {
    load();
}

void PreferencesStore::load() {
    QFile f(m_path);
    if (!QFileInfo(m_path).isFile())
        return; // nothing stored yet (or a folder in the way, which every write reports)
    QString error;
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = f.readAll();
        f.close();
        QJsonParseError err{};
        const QJsonDocument doc = QJsonDocument::fromJson(bytes, &err);
        // A parse error leaves a null document, which is not an object, so broken text and valid
        // JSON of another shape, such as [1, 2], both fall through to keepAside().
        if (doc.isObject()) {
            m_values = doc.object();
            return;
        }
        error =
            err.error == QJsonParseError::NoError ? QStringLiteral("not a JSON object") : err.errorString();
    } else {
        error = f.errorString();
    }
    keepAside(error);
}

// Moves the unreadable file to a name of its own, so the next write does not replace it. When it
// cannot be moved, nothing is written in this session: an empty store must not overwrite it.
void PreferencesStore::keepAside(const QString& error) {
    const QString aside = AtomicFile::keepAside(m_path);
    if (!aside.isEmpty()) {
        qCWarning(lcSettings).noquote() << "Error reading preferences: " + error + ", kept as " + aside;
        return;
    }
    // Nothing sets this back to true: setters still change the values in memory, but flush()
    // returns false for this object from here on.
    m_writable = false;
    qCWarning(lcSettings).noquote() << "Error reading preferences: " + error +
                                           "; it could not be moved aside, so no "
                                           "change is written to " +
                                           m_path;
}

bool PreferencesStore::flush() {
    if (!m_writable)
        return false;
    QString error;
    const bool ok = AtomicFile::write(
        m_path, keepingByteOrderMarks(QJsonDocument(m_values).toJson(QJsonDocument::Indented)), &error);
    if (!ok)
        qCWarning(lcSettings).noquote() << "Error writing preferences: " + error;
    return ok;
}

bool PreferencesStore::contains(const QString& key) const {
    return m_values.contains(key);
}

// An absent key reads as undefined, which is not a string, so it gets the fallback just like a
// value of another kind.
QString PreferencesStore::getString(const QString& key, const QString& fallback) const {
    const QJsonValue v = m_values.value(key);
    return v.isString() ? v.toString() : fallback;
}

bool PreferencesStore::getBool(const QString& key, bool fallback) const {
    const QJsonValue v = m_values.value(key);
    return v.isBool() ? v.toBool() : fallback;
}

// An empty stored array gives an empty list, not nullopt. Entries that are not text are dropped:
// ["a", 1, "b"] gives "a", "b".
std::optional<QStringList> PreferencesStore::getStringListIfPresent(const QString& key) const {
    const QJsonValue v = m_values.value(key);
    if (!v.isArray())
        return std::nullopt;
    QStringList out;
    for (const QJsonValue& e : v.toArray()) {
        if (e.isString())
            out << e.toString();
    }
    return out;
}

QStringList PreferencesStore::getStringList(const QString& key) const {
    return getStringListIfPresent(key).value_or(QStringList{});
}

bool PreferencesStore::setValueNow(const QString& key, const QJsonValue& value) {
    // Memory changes before the write and is not rolled back, so a false result means the value is
    // not on disk, while getters already return it.
    m_values.insert(key, value);
    return flush();
}

bool PreferencesStore::removeNow(const QString& key) {
    m_values.remove(key);
    return flush();
}

QCoro::Task<bool> PreferencesStore::setString(QString key, QString value) {
    co_return setValueNow(key, value);
}

QCoro::Task<bool> PreferencesStore::setBool(QString key, bool value) {
    co_return setValueNow(key, value);
}

QCoro::Task<bool> PreferencesStore::setStringList(QString key, QStringList value) {
    co_return setValueNow(key, QJsonArray::fromStringList(value));
}

QCoro::Task<bool> PreferencesStore::remove(QString key) {
    co_return removeNow(key);
}
