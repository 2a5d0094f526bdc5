import QtQuick

// The Video tab: the catalogue's video section.
CategoryListPage {
    objectName: "videoCategoryListScreen"
    title: qsTr("Videos")
    isAudio: false
    rootKey: "VideoOnDemand"
    fallbackKeys: ["VODStudio", "VODProgramsEvents", "VODMovies", "VODMusicVideos", "VODActivities", "StudioTalks",
        "BibleBooks", "VODOriginalSongs", "VODSJJMeetings", "ChildrensSongs", "DramasGoodNews", "VODConvMusic"]
    rootCountPrefix: "VideoOnDemand tiene "
    rootErrorPrefix: "Error obteniendo VideoOnDemand: "
    fallbackErrorPrefix: "Error cargando categorías de video: "
    totalPrefix: "Total de categorías de video encontradas: "
}
