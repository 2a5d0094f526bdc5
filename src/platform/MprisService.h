#pragma once

#include "platform/MediaControls.h"

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

class MprisObject;
class MprisPlayerAdaptor;

// Publishes a MediaControlTarget on the D-Bus session bus as an MPRIS 2 player, so the desktop's
// media keys and player applets see and drive the program's playback.
class MprisService : public QObject {
    Q_OBJECT
public:
    static inline const QString serviceName = QStringLiteral("org.mpris.MediaPlayer2.brelta");
    static inline const QString objectPath = QStringLiteral("/org/mpris/MediaPlayer2");
    static inline const QString rootInterface = QStringLiteral("org.mpris.MediaPlayer2");
    static inline const QString playerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");

    // The target must stay alive while published; when it goes away the service unpublishes.
    explicit MprisService(MediaControlTarget* target, QObject* parent = nullptr);
    ~MprisService() override;

    // Registers the object and takes the service name. False (with a warning) when there is no
    // bus, the path is already used on that connection or another process owns the name.
    bool start(const QDBusConnection& bus = QDBusConnection::sessionBus());
    bool isPublished() const { return m_published; }

    // The MPRIS track id of an item: any id maps to a valid object path, distinct ids to distinct
    // paths; an empty id (nothing loaded) gives the "no track" path.
    static QDBusObjectPath trackPath(const QString& itemId);

private:
    void onStateChanged();
    void unpublish();
    QVariantMap announcedState() const;

    QPointer<MediaControlTarget> m_target;
    MprisObject* m_object; // what is registered on the bus, parent of the adaptors
    MprisPlayerAdaptor* m_player;
    QDBusConnection m_bus{QString()};
    bool m_published = false;
    QVariantMap m_announced; // the Player properties as last sent in PropertiesChanged
};
