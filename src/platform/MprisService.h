// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/MediaControls.h"

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariantMap>

class MprisObject;
class MprisPlayerAdaptor;
class MprisRootAdaptor;

// Publishes a MediaControlTarget on the D-Bus session bus as an MPRIS 2 player, so the desktop's
// media keys and player applets see and drive the program's playback.
//
// Changes are announced once per event: what changes within kCoalesceMs goes out in one
// PropertiesChanged, and a new track waits (up to kLengthWaitMs) for its own length, so the
// desktop's card never shows the new title with the old length or passes through "no track".
class MprisService : public QObject {
    Q_OBJECT
public:
    static inline const QString serviceName = QStringLiteral("org.mpris.MediaPlayer2.brelta");
    static inline const QString objectPath = QStringLiteral("/org/mpris/MediaPlayer2");
    static inline const QString rootInterface = QStringLiteral("org.mpris.MediaPlayer2");
    static inline const QString playerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");
    static constexpr int kCoalesceMs = 50;
    static constexpr int kLengthWaitMs = 2000;

    // The name a second running program takes, the first one holding serviceName.
    static QString instanceName(qint64 pid);

    // The target must stay alive while published; when it goes away the service unpublishes.
    explicit MprisService(MediaControlTarget* target, QObject* parent = nullptr);
    ~MprisService() override;

    // Registers the object and takes the service name, or instanceName() of this process when
    // another one holds it. False (with a warning) when there is no bus, the path is already used
    // on that connection or both names are taken.
    bool start(const QDBusConnection& bus = QDBusConnection::sessionBus());
    bool isPublished() const { return m_published; }
    QString publishedName() const { return m_published ? m_name : QString(); }

    // The MPRIS track id of an item: any id maps to a valid object path, distinct ids to distinct
    // paths; an empty id (nothing loaded) gives the "no track" path.
    static QDBusObjectPath trackPath(const QString& itemId);

private:
    void onStateChanged();
    void flush();
    void unpublish();
    QVariantMap announcedState() const;
    QVariantMap announcedRootState() const;
    void announce(const QString& iface, const QVariantMap& now, QVariantMap* announced);

    QPointer<MediaControlTarget> m_target;
    MprisObject* m_object; // what is registered on the bus, parent of the adaptors
    MprisPlayerAdaptor* m_player;
    MprisRootAdaptor* m_root;
    QDBusConnection m_bus{QString()};
    QString m_name;
    bool m_published = false;
    QVariantMap m_announced;     // the Player properties as last sent in PropertiesChanged
    QVariantMap m_announcedRoot; // the root interface's changing properties, likewise
    QTimer m_flush;
    QElapsedTimer m_lengthWait; // running while a new track waits for its length
};
