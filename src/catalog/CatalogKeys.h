// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The catalogue keys the program starts from: the Audio and Video tabs' roots, the categories each
// tab lists in order when its root names no subcategories, Home's two video lists, and the main
// categories a full update of the stored catalogue fetches. The sample server (tools/devserver) builds its
// catalogue from the same lists, so the two cannot drift apart. Header only: the sample server links no
// layer.
namespace CatalogKeys {

inline QString audioRoot() {
    return QStringLiteral("Audio");
}

inline QString videoRoot() {
    return QStringLiteral("VideoOnDemand");
}

inline QStringList audioFallbacks() {
    return {QStringLiteral("OriginalSongs"),
            QStringLiteral("AudioOriginalSongs"),
            QStringLiteral("KingdomMelodies"),
            QStringLiteral("SJJMeetings"),
            QStringLiteral("SJJChorus"),
            QStringLiteral("SJJInstrumental"),
            QStringLiteral("Vocal"),
            QStringLiteral("AudioChildrenSongs"),
            QStringLiteral("ChildrensSongs"),
            QStringLiteral("DramaticBibleReadings"),
            QStringLiteral("Dramas"),
            QStringLiteral("AudioProgramming"),
            QStringLiteral("MusicTrustInJehovah"),
            QStringLiteral("AudioMusicAlbums"),
            QStringLiteral("AudioBibleReadings"),
            QStringLiteral("AudioDrama"),
            QStringLiteral("AudioDramaticReadings")};
}

inline QStringList videoFallbacks() {
    return {QStringLiteral("VODStudio"),      QStringLiteral("VODProgramsEvents"),
            QStringLiteral("VODMovies"),      QStringLiteral("VODMusicVideos"),
            QStringLiteral("VODActivities"),  QStringLiteral("StudioTalks"),
            QStringLiteral("BibleBooks"),     QStringLiteral("VODOriginalSongs"),
            QStringLiteral("VODSJJMeetings"), QStringLiteral("ChildrensSongs"),
            QStringLiteral("DramasGoodNews"), QStringLiteral("VODConvMusic")};
}

// The main categories that hold audio.
inline QStringList audioMainKeys() {
    return {QStringLiteral("Audio"),
            QStringLiteral("AudioOriginalSongs"),
            QStringLiteral("KingdomMelodies"),
            QStringLiteral("SJJMeetings"),
            QStringLiteral("SJJChorus"),
            QStringLiteral("SJJInstrumental"),
            QStringLiteral("Vocal"),
            QStringLiteral("AudioChildrenSongs"),
            QStringLiteral("DramaticBibleReadings"),
            QStringLiteral("Dramas")};
}

// The main categories of a full catalogue update, in the order it fetches them: the video root,
// the audio ones, then the other video ones.
inline QStringList mainKeys() {
    return QStringList{QStringLiteral("VideoOnDemand")} + audioMainKeys() +
           QStringList{QStringLiteral("VODMusicVideos"), QStringLiteral("VODOriginalSongs"),
                       QStringLiteral("VODSJJMeetings"), QStringLiteral("ChildrensSongs"),
                       QStringLiteral("VODConvMusic"),   QStringLiteral("MakingMusic"),
                       QStringLiteral("VODSingToJah"),   QStringLiteral("StudioTalks"),
                       QStringLiteral("DramasGoodNews"), QStringLiteral("BibleBooks")};
}

// The lists of Home's videos: the featured and the latest.
inline QString featured() {
    return QStringLiteral("recomendados");
}

inline QString latest() {
    return QStringLiteral("LatestVideos");
}

} // namespace CatalogKeys
