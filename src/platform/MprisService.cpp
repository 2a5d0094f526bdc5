// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MprisService.h"

#include "platform/MprisAdaptors.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QLoggingCategory>

namespace {
// Publishes the target through two adaptors on one bus object and announces what changed. start()
// registers the object and a name and records the current state as the baseline. After that,
// stateChanged leads to onStateChanged, which arms m_flush, and flush() compares fresh adaptor
// values with m_announced and m_announcedRoot and sends the differences. Seeks bypass this path
// and are relayed at once. Nothing is announced unless m_published is set, and unpublish() ends it
// all.
Q_LOGGING_CATEGORY(lcMpris, "brelta.platform")

const QString kTrackPrefix = QStringLiteral("/org/mpris/MediaPlayer2/Track/");
const QString kNoTrack = QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack");
} // namespace

MprisService::MprisService(MediaControlTarget* target, QObject* parent)
    : QObject(parent), m_target(target), m_object(new MprisObject(this)),
      m_player(new MprisPlayerAdaptor(target, m_object)),
      m_root(new MprisRootAdaptor(target, m_object)) { // both owned by m_object
    Q_ASSERT(target);
    m_flush.setSingleShot(true);
    connect(&m_flush, &QTimer::timeout, this, &MprisService::flush);
    connect(target, &MediaControlTarget::stateChanged, this, &MprisService::onStateChanged);
    connect(target, &MediaControlTarget::seeked, m_player,
            [this](qint64 positionUs) { emit m_player->Seeked(positionUs); });
    // By the time destroyed is emitted the target's derived parts are gone; unpublish can still
    // run because it uses only the service's own members.
    connect(target, &QObject::destroyed, this, &MprisService::unpublish);
}

MprisService::~MprisService() {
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
    // The object goes up before the name, so a client that reacts to the name appearing already
    // finds the player behind it.
    if (!connection.registerObject(objectPath, m_object, QDBusConnection::ExportAdaptors)) {
        qCWarning(lcMpris) << "MPRIS: cannot register" << objectPath << "-"
                           << connection.lastError().message();
        return false;
    }
    // The first program takes the plain name; another one running beside it is told apart by its
    // process id, as the MPRIS naming asks.
    QString name = serviceName;
    if (!connection.registerService(name)) {
        name = instanceName(QCoreApplication::applicationPid());
        if (!connection.registerService(name)) {
            qCWarning(lcMpris) << "MPRIS: the names" << serviceName << "and" << name << "are taken";
            // Takes back the registration made above, so a failed start leaves nothing on the
            // connection and can be tried again.
            connection.unregisterObject(objectPath);
            return false;
        }
    }
    m_bus = connection;
    m_name = name;
    m_published = true;
    // The baseline for later differences: clients read the values themselves when the name
    // appears, so only departures from this state need a signal.
    m_announced = announcedState();
    m_announcedRoot = announcedRootState();
    return true;
}

QString MprisService::instanceName(qint64 pid) {
    return serviceName + QStringLiteral(".instance") + QString::number(pid);
}

// Reached from both the destructor and the target's end; the flag makes the second call do
// nothing.
void MprisService::unpublish() {
    if (!m_published)
        return;
    m_published = false;
    m_flush.stop();
    m_bus.unregisterService(m_name);
    m_bus.unregisterObject(objectPath);
}

QDBusObjectPath MprisService::trackPath(const QString& itemId) {
    if (itemId.isEmpty())
        return QDBusObjectPath(kNoTrack);
    // Object path elements allow only [A-Za-z0-9_]; everything else, '_' included so that the
    // mapping stays one-to-one, becomes _XX of its UTF-8 bytes.
    QString path = kTrackPrefix;
    // For example, "a-1" ends in "a_2D1", "_" becomes "_5F", and "é", two bytes in UTF-8, becomes
    // "_C3_A9".
    for (const char c : itemId.toUtf8()) {
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9')) {
            path += QLatin1Char(c);
        } else {
            path += QLatin1Char('_');
            path += QStringLiteral("%1").arg(uint(b), 2, 16, QLatin1Char('0')).toUpper();
        }
    }
    return QDBusObjectPath(path);
}

// Position is left out because it moves all the time while playing; clients read it on demand and
// learn of jumps from Seeked.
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

QVariantMap MprisService::announcedRootState() const {
    return {
        {QStringLiteral("Fullscreen"), m_root->fullscreen()},
        {QStringLiteral("CanSetFullscreen"), m_root->canSetFullscreen()},
    };
}

// With a 50 ms window, a change 30 ms after the first finds 20 ms remaining and leaves the timer
// alone, so a steady run of changes cannot put the flush off. During a length wait with 1500 ms
// remaining, the timer is restarted at 50 ms instead.
void MprisService::onStateChanged() {
    if (!m_published)
        return;
    // The first change of an event starts the window; later ones ride along. A wait for a length
    // is cut short by the next change, which may be that length.
    if (!m_flush.isActive() || m_flush.remainingTime() > kCoalesceMs)
        m_flush.start(kCoalesceMs);
}

void MprisService::flush() {
    if (!m_published)
        return;
    const QVariantMap now = announcedState();
    const QVariantMap metadata = now.value(QStringLiteral("Metadata")).toMap();
    const QVariantMap before = m_announced.value(QStringLiteral("Metadata")).toMap();
    const QString trackKey = QStringLiteral("mpris:trackid");
    // Compared with the last announced track, not the last seen one, so it stays true across
    // repeated flushes until the track is announced. Going to "no track" does not count, as no
    // length will follow.
    const bool newTrack = metadata.value(trackKey) != before.value(trackKey) &&
                          metadata.value(trackKey).value<QDBusObjectPath>() != trackPath(QString());
    if (newTrack && !metadata.contains(QStringLiteral("mpris:length"))) {
        // A new track's length arrives a moment after it starts; a stream may never have one.
        if (!m_lengthWait.isValid())
            m_lengthWait.start();
        // Counted from the first flush that missed the length, so changes in between do not extend
        // the wait: a flush 300 ms later waits 1700 ms more. Once the time is used up, the track
        // is announced without a length.
        const qint64 left = kLengthWaitMs - m_lengthWait.elapsed();
        if (left > 0) {
            m_flush.start(int(left));
            return;
        }
    }
    // Ends the wait, so that the next new track gets the full time again.
    m_lengthWait.invalidate();
    announce(playerInterface, now, &m_announced);
    announce(rootInterface, announcedRootState(), &m_announcedRoot);
}

// Sends only the properties that differ from the last announcement, then makes the new state the
// baseline. The list of invalidated names stays empty because each changed property travels with
// its value.
void MprisService::announce(const QString& iface, const QVariantMap& now, QVariantMap* announced) {
    QVariantMap changed;
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        if (announced->value(it.key()) != it.value())
            changed.insert(it.key(), it.value());
    }
    if (changed.isEmpty())
        return;
    *announced = now;
    QDBusMessage signal = QDBusMessage::createSignal(
        objectPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"));
    signal << iface << changed << QStringList();
    m_bus.send(signal);
}
