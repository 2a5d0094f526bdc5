// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "offline/OfflineFiles.h"

#include "offline/OfflineLog.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

Q_LOGGING_CATEGORY(lcOffline, "brelta.offline")

namespace OfflineFiles {

bool isSafeFileName(const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    // Counts bytes, not characters: 101 times "é" is 202 bytes and is refused. The rest leaves
    // room for an extension such as ".mp4" under the usual limit of 255.
    if (name.toUtf8().size() > 200)
        return false;
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QString formatTimeStamp(const QDateTime& local) {
    return local.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

std::optional<QDateTime> parseTimeStamp(const QString& raw) {
    QString text = raw.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // A space between date and time is accepted, as are more than three digits of fractions
    // (microseconds), which this clock does not keep.
    if (text.size() > 10 && text.at(10) == u' ')
        text[10] = u'T';
    static const QRegularExpression longFraction(QStringLiteral("(\\.\\d{3})\\d+"));
    // "12:00:00.123456" becomes "12:00:00.123"; the extra digits are cut, not rounded.
    text.replace(longFraction, QStringLiteral("\\1"));
    QDateTime t = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!t.isValid())
        t = QDateTime::fromString(text, Qt::ISODate);
    if (!t.isValid())
        return std::nullopt;
    return t.toLocalTime();
}

bool isInside(const QString& path, const QString& folder) {
    const QString file = QFileInfo(path).canonicalFilePath();
    const QString dir = QFileInfo(folder).canonicalFilePath();
    // canonicalFilePath is empty for something that does not exist.
    if (file.isEmpty() || dir.isEmpty())
        return false;
    // The closing slash keeps "/media/Movies2/a.vtt" from counting as inside "/media/Movies".
    return file.startsWith(dir.endsWith(u'/') ? dir : dir + u'/');
}

bool isOwnFile(const QString& path, const QString& built, const QString& folder) {
    if (path.isEmpty() || built.isEmpty() || folder.isEmpty())
        return false;
    const QFileInfo file(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (file.filePath() != QDir::cleanPath(QFileInfo(built).absoluteFilePath()))
        return false;
    for (const char* stored : {catalog, downloadsIndex, lastUpdate, oldCache})
        if (file.fileName() == QLatin1String(stored))
            return false;
    // The subfolder (Audio, Movies, images) must not lead out of the media folder.
    if (!isInside(file.absolutePath(), folder))
        return false;
    return file.isSymLink() || !file.exists() || isInside(file.filePath(), folder);
}

} // namespace OfflineFiles

qint64 OfflineFiles::mediaByteCap(qint64 filesize) {
    if (filesize <= 0)
        return mediaCapWithoutSize;
    const qint64 size = std::min<qint64>(filesize, 1LL << 50); // no overflow below
    return size + size / 100 + 64 * 1024;
}
