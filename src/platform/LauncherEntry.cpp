// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LauncherEntry.h"

#include <QCryptographicHash>
#include <QDBusMessage>
#include <QVariantMap>
#include <algorithm>
#include <cmath>

namespace {
const QString kInterface = QStringLiteral("com.canonical.Unity.LauncherEntry");
} // namespace

LauncherEntry::LauncherEntry(QDBusConnection bus, QString appUri, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)), m_appUri(std::move(appUri)) {
    // Listeners match on the interface and the app_uri argument; the path only has to be stable
    // and a valid object path, so it is derived from the uri.
    const QByteArray hash = QCryptographicHash::hash(m_appUri.toUtf8(), QCryptographicHash::Md5).toHex();
    m_path = QStringLiteral("/com/canonical/unity/launcherentry/") + QString::fromLatin1(hash.left(16));
    m_timer.setSingleShot(true);
    m_timer.setInterval(defaultIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &LauncherEntry::flush);
}

QString LauncherEntry::appUriFor(const QString& desktopFileName) {
    QString id = desktopFileName;
    if (id.endsWith(QLatin1String(".desktop")))
        id.chop(8);
    return QStringLiteral("application://") + id + QStringLiteral(".desktop");
}

void LauncherEntry::setState(double progress, qint64 count) {
    if (!std::isfinite(progress))
        progress = 0.0;
    m_progress = std::clamp(progress, 0.0, 1.0);
    m_count = std::max<qint64>(0, count);
    if (m_sentOnce && m_sentCount == m_count && (m_count == 0 || m_sentProgress == m_progress)) {
        m_dirty = false;
        return;
    }
    m_dirty = true;
    if (!m_timer.isActive())
        flush();
}

void LauncherEntry::flush() {
    if (!m_dirty)
        return;
    m_dirty = false;
    send();
    // Changes until the interval ends wait for it and go out as one.
    m_timer.start();
}

void LauncherEntry::send() {
    const bool visible = m_count > 0;
    QVariantMap props;
    props.insert(QStringLiteral("progress"), visible ? m_progress : 0.0);
    props.insert(QStringLiteral("progress-visible"), visible);
    props.insert(QStringLiteral("count"), QVariant::fromValue<qint64>(m_count));
    props.insert(QStringLiteral("count-visible"), visible);
    QDBusMessage signal = QDBusMessage::createSignal(m_path, kInterface, QStringLiteral("Update"));
    signal << m_appUri << props;
    if (m_bus.isConnected())
        m_bus.send(signal);
    m_sentOnce = true;
    m_sentProgress = m_progress;
    m_sentCount = m_count;
    ++m_sent;
}
