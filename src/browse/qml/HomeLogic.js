.pragma library

// Layout rules of the Home tab.

// The offline layout stands while offline mode is stored or active in the service, and while no
// video list is there (not loaded yet, or empty).
function useOfflineLayout(storedOffline, serviceOffline, videos) {
    if (storedOffline === true || serviceOffline === true)
        return true
    return !Array.isArray(videos) || videos.length === 0
}

function showAllDownloadsButton(totalDownloads) {
    return totalDownloads > 5
}

function firstFive(list) {
    return (Array.isArray(list) ? list : []).slice(0, 5)
}

function playlistGridColumns(width) {
    if (width > 1200)
        return 4
    if (width > 900)
        return 3
    return 2
}

// The stored "recomendados" / "LatestVideos" responses hold a category with only "media".
function mediaOfResponse(response) {
    var c = response && response.category
    if (c && Array.isArray(c.media) && c.media.length > 0)
        return c.media
    return []
}

function asResponse(media) {
    return { category: { media: media } }
}
