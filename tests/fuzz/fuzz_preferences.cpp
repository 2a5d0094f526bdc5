// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences file, loaded by the store and read by every service that keeps state in it.
#include "FuzzSupport.h"
#include "FuzzTargets.h"

#include "collection/PlaylistManager.h"
#include "settings/AppData.h"
#include "settings/PreferencesStore.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

namespace fuzz::preferences {
int fuzzOne(const uint8_t* data, size_t size) {
    const QByteArray input = bytes(data, size);
    exploreJson(input);
    const QString folder = emptyScratchFolder();
    const QString path = folder + QStringLiteral("/preferences.json");
    // The file has to be in place before the store is constructed on its path.
    writeFile(path, input);
    {
        // The services hold a pointer to the store and are declared after it, so they are
        // destroyed first. The block ends all three before the file is opened again below.
        PreferencesStore prefs(path);
        AppData app(&prefs);
        PlaylistManager playlists(&prefs);
        runPostedEvents(); // their deferred loads
        FUZZ_CHECK(app.isLoaded() && playlists.isLoaded());

        // Each key is read as text, flag and list, whatever type the file gives it, so the getters
        // also meet values of the wrong type.
        for (const QString& key :
             {QStringLiteral("app_language"), QStringLiteral("video_quality"), QStringLiteral("watched"),
              QStringLiteral("video_progress"), QStringLiteral("last_notification_id")}) {
            (void)prefs.getString(key);
            (void)prefs.getBool(key);
            (void)prefs.getStringList(key);
        }
        FUZZ_CHECK(!app.languageCode().isEmpty());
        // A NaN volume fails this too, since both comparisons are then false.
        FUZZ_CHECK(app.volume() >= 0.0 && app.volume() <= 1.0);
        const QVariantMap progress = app.videoProgress();
        for (auto it = progress.cbegin(); it != progress.cend(); ++it) {
            (void)app.getVideoProgress(it.key());
            (void)app.getProgressPercentage(it.key(), 100);
        }
        const QVariantMap watched = app.watched();
        for (auto it = watched.cbegin(); it != watched.cend(); ++it)
            FUZZ_CHECK(app.isWatched(it.key()));
        // The favourites playlist must exist after loading, even when the file names none.
        FUZZ_CHECK(playlists.findPlaylist(PlaylistManager::favoritesId).has_value());
        (void)playlists.getCombinedItems();

        // A file that is not an object is moved aside, unchanged, before anything is written.
        const QJsonDocument doc = QJsonDocument::fromJson(input);
        // Text that does not parse gives a null document and [1] gives an array; neither is an
        // object, so both must be set aside, as must empty input.
        if (!doc.isObject()) {
            const QStringList aside =
                QDir(folder).entryList({QStringLiteral("preferences.json.unreadable-*")}, QDir::Files);
            // The folder was emptied at the start, so the single match comes from this run.
            FUZZ_CHECK(aside.size() == 1);
            QFile kept(folder + u'/' + aside.first());
            FUZZ_CHECK(kept.open(QIODevice::ReadOnly));
            FUZZ_CHECK(kept.readAll() == input);
        }
        // Must succeed after a file was set aside too, and comes after that check because it
        // writes to the store.
        FUZZ_CHECK(prefs.setValueNow(QStringLiteral("fuzz_written"), true));
    }
    runPostedEvents();
    // What was written reads back.
    PreferencesStore again(path);
    // Read straight after construction, with no events run in between, from a new store that
    // shares only the path with the first.
    FUZZ_CHECK(again.getBool(QStringLiteral("fuzz_written")));
    return 0;
}
} // namespace fuzz::preferences
