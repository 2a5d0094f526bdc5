// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MprisAdaptors.h"

#include "platform/MprisService.h"

#include <QDBusError>
#include <algorithm>
#include <cmath>
#include <limits>

MprisRootAdaptor::MprisRootAdaptor(MediaControlTarget* target, MprisObject* parent)
    : QDBusAbstractAdaptor(parent), m_target(target) {}

bool MprisRootAdaptor::fullscreen() const {
    return m_target && m_target->fullscreen();
}

void MprisRootAdaptor::setFullscreen(bool on) {
    if (m_target && m_target->canSetFullscreen())
        m_target->setFullscreen(on);
}

bool MprisRootAdaptor::canSetFullscreen() const {
    return m_target && m_target->canSetFullscreen();
}

void MprisRootAdaptor::Raise() {
    if (m_target)
        m_target->raise();
}

MprisPlayerAdaptor::MprisPlayerAdaptor(MediaControlTarget* target, MprisObject* parent)
    : QDBusAbstractAdaptor(parent), m_target(target), m_object(parent) {}

QString MprisPlayerAdaptor::statusText(MediaControlTarget::Status status) {
    switch (status) {
    case MediaControlTarget::Status::Playing:
        return QStringLiteral("Playing");
    case MediaControlTarget::Status::Paused:
        return QStringLiteral("Paused");
    case MediaControlTarget::Status::Stopped:
        break;
    }
    return QStringLiteral("Stopped");
}

QVariantMap MprisPlayerAdaptor::metadataOf(const MediaControlTarget::Track& track) {
    // The track id must travel as an object path ("o"): applets drop metadata with a string id.
    QVariantMap m{{QStringLiteral("mpris:trackid"), QVariant::fromValue(MprisService::trackPath(track.id))}};
    if (track.id.isEmpty())
        return m;
    // A stream of unknown length has no length rather than a zero one, which applets would show.
    if (track.lengthUs > 0)
        m.insert(QStringLiteral("mpris:length"), qlonglong(track.lengthUs));
    m.insert(QStringLiteral("xesam:title"), track.title);
    m.insert(QStringLiteral("xesam:album"), track.album);
    // A list, as the desktop's cards read it; an empty name is no artist.
    QStringList artists;
    for (const QString& artist : track.artists)
        if (!artist.isEmpty())
            artists.append(artist);
    if (!artists.isEmpty())
        m.insert(QStringLiteral("xesam:artist"), artists);
    if (!track.url.isEmpty())
        m.insert(QStringLiteral("xesam:url"), track.url.toString());
    if (!track.artUrl.isEmpty())
        m.insert(QStringLiteral("mpris:artUrl"), track.artUrl.toString());
    return m;
}

bool MprisPlayerAdaptor::hasTrack() const {
    return m_target && !m_target->track().id.isEmpty();
}

QString MprisPlayerAdaptor::playbackStatus() const {
    return statusText(m_target ? m_target->status() : MediaControlTarget::Status::Stopped);
}

QVariantMap MprisPlayerAdaptor::metadata() const {
    return metadataOf(m_target ? m_target->track() : MediaControlTarget::Track{});
}

double MprisPlayerAdaptor::volume() const {
    return m_target ? m_target->volume() : 0.0;
}

void MprisPlayerAdaptor::setVolume(double volume) {
    if (!m_target || std::isnan(volume))
        return;
    m_target->setVolume(std::clamp(volume, 0.0, 1.0));
}

qlonglong MprisPlayerAdaptor::position() const {
    return m_target ? m_target->positionUs() : 0;
}

bool MprisPlayerAdaptor::canGoNext() const {
    return m_target && m_target->canGoNext();
}

bool MprisPlayerAdaptor::canGoPrevious() const {
    return m_target && m_target->canGoPrevious();
}

bool MprisPlayerAdaptor::canPlay() const {
    return hasTrack();
}

bool MprisPlayerAdaptor::canSeek() const {
    return m_target && m_target->canSeek();
}

void MprisPlayerAdaptor::PlayPause() {
    if (m_target)
        m_target->playPause();
}

void MprisPlayerAdaptor::Play() {
    if (m_target)
        m_target->play();
}

void MprisPlayerAdaptor::Pause() {
    if (m_target)
        m_target->pause();
}

void MprisPlayerAdaptor::Stop() {
    if (m_target)
        m_target->stop();
}

void MprisPlayerAdaptor::Next() {
    if (m_target)
        m_target->next();
}

void MprisPlayerAdaptor::Previous() {
    if (m_target)
        m_target->previous();
}

void MprisPlayerAdaptor::Seek(qlonglong offsetUs) {
    if (!hasTrack() || !m_target->canSeek())
        return;
    const qint64 length = m_target->track().lengthUs;
    // Saturating, so a huge offset from a confused client cannot wrap around.
    qint64 target = 0;
    if (__builtin_add_overflow(m_target->positionUs(), offsetUs, &target))
        target = offsetUs > 0 ? std::numeric_limits<qint64>::max() : 0;
    target = std::max<qint64>(target, 0);
    // Past the end is the end: the player then does what it does when the track ends.
    if (length > 0)
        target = std::min(target, length);
    m_target->setPositionUs(target);
}

void MprisPlayerAdaptor::SetPosition(const QDBusObjectPath& trackId, qlonglong positionUs) {
    if (!hasTrack() || !m_target->canSeek())
        return;
    const MediaControlTarget::Track track = m_target->track();
    // A request meant for a track that has already been replaced must not move the new one.
    if (trackId != MprisService::trackPath(track.id))
        return;
    if (positionUs < 0 || (track.lengthUs > 0 && positionUs > track.lengthUs))
        return;
    m_target->setPositionUs(positionUs);
}

void MprisPlayerAdaptor::OpenUri(const QString& uri) {
    Q_UNUSED(uri);
    // Only catalogue items play here; the desktop cannot hand over files or streams.
    m_object->sendErrorReply(QDBusError::NotSupported, QStringLiteral("Brelta does not open addresses"));
}
