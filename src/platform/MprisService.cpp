/*
 * Exports a playback target on D-Bus through two adaptors that hang on one object, and reports
 * property changes with messages built by hand. start() registers that object, then the service
 * name, and keeps a snapshot of the Player properties. Each later stateChanged of the target is
 * compared with the snapshot, and only the differences are sent. unpublish() undoes start() and
 * runs when either the service or its target is destroyed.
 */
#include "platform/MprisService.h"

#include "platform/MprisAdaptors.h"

#include <QDBusMessage>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcMpris, "brelta.platform")

const QString kTrackPrefix = QStringLiteral("/org/mpris/MediaPlayer2/Track/");
const QString kNoTrack = QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack");
} // namespace

MprisService::MprisService(MediaControlTarget* target, QObject* parent)
    : QObject(parent), m_target(target), m_object(new MprisObject(this)),
      m_player(new MprisPlayerAdaptor(target, m_object)) {
    Q_ASSERT(target);
    new MprisRootAdaptor(target, m_object); // owned by m_object, like the player's
    connect(target, &MediaControlTarget::stateChanged, this, &MprisService::onStateChanged);
    connect(target, &MediaControlTarget::seeked, m_player,
            [this](qint64 positionUs) { emit m_player->Seeked(positionUs); });
    // unpublish() uses only the bus connection and its flag, so it can run while the target is
    // already being torn down.
    connect(target, &QObject::destroyed, this, &MprisService::unpublish);
}

MprisService::~MprisService() {
    // m_object is a child and is deleted only after this body, so it still exists while it is
    // being unregistered.
    unpublish();
}

bool MprisService::start(const QDBusConnection& bus) {
    if (m_published)
        return true;
    if (!m_target)
        return false;
    if (!bus.isConnected()) {
        qCWarning(lcMpris) << "MPRIS: no D-Bus session bus, media keys will not reach the player";
        return false;
    }
    QDBusConnection connection = bus;
    // The object goes on the bus before the name, so a client that reacts to the name finds the
    // object in place.
    if (!connection.registerObject(objectPath, m_object, QDBusConnection::ExportAdaptors)) {
        qCWarning(lcMpris) << "MPRIS: cannot register" << objectPath << "-"
                           << connection.lastError().message();
        return false;
    }
    if (!connection.registerService(serviceName)) {
        qCWarning(lcMpris) << "MPRIS: the name" << serviceName << "is taken, another Brelta may be running";
        // Gives the path back, so that a later start() can register it again.
        connection.unregisterObject(objectPath);
        return false;
    }
    m_bus = connection;
    m_published = true;
    // Clients can read these values from now on, so the first change signal need carry only what
    // differs from them.
    m_announced = announcedState();
    return true;
}

void MprisService::unpublish() {
    if (!m_published)
        return;
    m_published = false;
    m_bus.unregisterService(serviceName);
    m_bus.unregisterObject(objectPath);
}

QDBusObjectPath MprisService::trackPath(const QString& itemId) {
    if (itemId.isEmpty())
        return QDBusObjectPath(kNoTrack);
    // Object path elements allow only [A-Za-z0-9_]; everything else, '_' included so that the
    // mapping stays one-to-one, becomes _XX of its UTF-8 bytes.
    QString path = kTrackPrefix;
    for (const char c : itemId.toUtf8()) {
        // Unsigned, because a plain char may be negative for bytes above 0x7F and would then turn
        // into a huge number in uint(b).
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9')) {
            path += QLatin1Char(c);
        } else {
            path += QLatin1Char('_');
            // Two upper-case hex digits per byte: "a-b" ends as "a_2Db", and "_" itself as "_5F".
            path += QStringLiteral("%1").arg(uint(b), 2, 16, QLatin1Char('0')).toUpper();
        }
    }
    return QDBusObjectPath(path);
}

QVariantMap MprisService::announcedState() const {
    return {
        {QStringLiteral("PlaybackStatus"), m_player->playbackStatus()},
        {QStringLiteral("Metadata"), m_player->metadata()},
        {QStringLiteral("Volume"), m_player->volume()},
        {QStringLiteral("CanGoNext"), m_player->canGoNext()},
        {QStringLiteral("CanGoPrevious"), m_player->canGoPrevious()},
        {QStringLiteral("CanPlay"), m_player->canPlay()},
        {QStringLiteral("CanPause"), m_player->canPause()},
        {QStringLiteral("CanSeek"), m_player->canSeek()},
    };
}

void MprisService::onStateChanged() {
    if (!m_published)
        return;
    const QVariantMap now = announcedState();
    QVariantMap changed;
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        if (m_announced.value(it.key()) != it.value())
            changed.insert(it.key(), it.value());
    }
    if (changed.isEmpty())
        return;
    m_announced = now;
    QDBusMessage signal = QDBusMessage::createSignal(
        objectPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"));
    // The third argument lists properties that changed without a value being sent; it is empty
    // because each changed value is included.
    signal << playerInterface << changed << QStringList();
    m_bus.send(signal);
}
