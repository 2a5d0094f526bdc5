import QtQuick

// The Audio tab: the catalogue's audio section.
CategoryListPage {
    objectName: "audioCategoryListScreen"
    title: qsTr("Audio")
    isAudio: true
    rootKey: "Audio"
    fallbackKeys: ["OriginalSongs", "AudioOriginalSongs", "KingdomMelodies", "SJJMeetings", "SJJChorus",
        "SJJInstrumental", "Vocal", "AudioChildrenSongs", "ChildrensSongs", "DramaticBibleReadings", "Dramas",
        "AudioProgramming", "MusicTrustInJehovah", "AudioMusicAlbums", "AudioBibleReadings", "AudioDrama",
        "AudioDramaticReadings"]
    rootCountPrefix: "Audio tiene "
    rootErrorPrefix: "Error obteniendo categoría Audio: "
    fallbackErrorPrefix: "Error cargando audio categories: "
    totalPrefix: "Total categorías de audio encontradas: "
}
