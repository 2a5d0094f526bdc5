// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A tile's item state follows its own item only, and the services announce each property on its
// own signal: real services, a real download from the sample server, a real preferences file.
#include "../offline/OfflineFixture.h"

#include "app/ItemState.h"
#include "app/ServiceRegistry.h"
#include "collection/PlaylistManager.h"
#include "settings/AppData.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <functional>
#include <map>

namespace {
// The notify signals of obj's own properties that fired while action ran, by property name.
QStringList firedNotifications(QObject* obj, const std::function<void()>& action) {
    // The map keeps its keys in order, so the names come back alphabetically whatever order the
    // signals fired in. The expected lists in the data table have to be written in that order. The
    // spies sit behind pointers because a QObject can't be copied.
    std::map<QString, std::unique_ptr<QSignalSpy>> spies;
    const QMetaObject* meta = obj->metaObject();
    // Starting at propertyOffset skips what is inherited, such as objectName, so only properties
    // declared by the object's own class are watched.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        // A property without a notify signal can't be reported at all. Two properties that share
        // one signal would both be listed when it fires.
        if (p.hasNotifySignal())
            spies[QString::fromLatin1(p.name())] = std::make_unique<QSignalSpy>(obj, p.notifySignal());
    }
    // Only signals sent before action returns are counted, so an action that starts a coroutine
    // has to wait for it inside the callback.
    action();
    QStringList fired;
    for (const auto& [name, spy] : spies) {
        if (!spy->isEmpty())
            fired << name;
    }
    return fired;
}

// Counts the change signals of every state property of one ItemState.
struct StateSpies {
    QSignalSpy fraction, downloaded, favorite, watched, viewed;
    // Counting starts at construction. Build this after the ids are set, or the signals from
    // setItemId may be counted with those under test.
    explicit StateSpies(ItemState* s)
        : fraction(s, &ItemState::downloadFractionChanged), downloaded(s, &ItemState::downloadedChanged),
          favorite(s, &ItemState::favoriteChanged), watched(s, &ItemState::watchedChanged),
          viewed(s, &ItemState::viewedFractionChanged) {}
    int total() const {
        return int(fraction.size() + downloaded.size() + favorite.size() + watched.size() + viewed.size());
    }
};
} // namespace

// The services live in a process-wide registry, so each test gets a cleared fixture and freshly
// opened services in init, and cleanup disposes of them again.
class TestItemState : public QObject {
    Q_OBJECT
    OfflineFixture fx;

    QJsonObject audioItem(const QString& guid) const {
        const QString url = fx.server->origin() + "/media/tone-a.mp3";
        return QJsonObject{
            {"guid", guid},
            {"title", "Tone " + guid},
            {"duration", 3},
            {"files", QJsonArray{QJsonObject{{"progressiveDownloadURL", url}, {"format", "mp3"}}}}};
    }

    ServiceRegistry& services() { return ServiceRegistry::instance(); }

private slots:
    void initTestCase() { fx.startServer(); }
    void init() {
        fx.reset();
        fx.freshStamp();
        services().setPreferences(PreferencesStore::open());
        OfflineFixture::initialize(*services().offlineManager());
        // Both services load in the background. Without these waits a test could write to them, or
        // build its spies, before the stored data has arrived, and the load's own signals would
        // blur the counts.
        QTRY_VERIFY(services().appData()->isLoaded());
        QTRY_VERIFY(services().playlistManager()->isLoaded());
    }
    void cleanup() { services().dispose(); }

    void downloadWakesOnlyItsItem() {
        // Slow enough for several progress ticks.
        fx.server->setThrottle("/media/*", 12000);
        // Two states share the id a1 and one has b1, so the test shows both that a change reaches
        // each state following the item and that it passes the others by.
        ItemState mine, other, same;
        mine.setItemId("a1");
        other.setItemId("b1");
        same.setItemId("a1");
        StateSpies mineSpies(&mine), otherSpies(&other), sameSpies(&same);
        // waitFor runs an event loop until the download ends, so the progress signals have been
        // delivered by the time the checks below read the spies.
        QVERIFY(QCoro::waitFor(services().offlineManager()->downloadMediaAsync(audioItem("a1"), false)));
        QVERIFY(mine.downloaded());
        QVERIFY(same.downloaded());
        QVERIFY(mineSpies.fraction.size() >= 3); // the start, progress, the end
        // The flag flips once, from false to true; progress ticks must not repeat it. The deletion
        // below brings the count to 2.
        QCOMPARE(mineSpies.downloaded.size(), 1);
        QCOMPARE(sameSpies.fraction.size(), mineSpies.fraction.size());
        QCOMPARE(otherSpies.total(), 0);
        // The fraction goes back to 0 once the download is done.
        QTRY_COMPARE(mine.downloadFraction(), 0.0);

        QCoro::waitFor(services().offlineManager()->deleteMediaAsync("a1"));
        QVERIFY(!mine.downloaded());
        QCOMPARE(mineSpies.downloaded.size(), 2);
        QCOMPARE(otherSpies.total(), 0);
    }

    void favouritesWatchedAndViewed() {
        ItemState video, other;
        video.setItemId("v1");
        // This is the fallback length for the viewed fraction, used while no length has been
        // recorded with the progress.
        video.setDuration(120);
        other.setItemId("v2");
        StateSpies otherSpies(&other);
        PlaylistManager* playlists = services().playlistManager();
        QCoro::waitFor(playlists->addToPlaylistAsync(PlaylistManager::favoritesId,
                                                     MediaItem(QJsonObject{{"guid", "v1"}})));
        QVERIFY(video.favorite());
        // Another playlist is not the favourites.
        QCoro::waitFor(playlists->createPlaylistAsync("Mine"));
        QVERIFY(!other.favorite());

        AppData* app = services().appData();
        app->recordVideoProgress("v1", 30, 0); // no stored length: the catalogue's 120 s
        // 30 s of 120 s gives 0.25. The next call records a length of 60 s, so the same position
        // becomes 30 / 60 = 0.5.
        QCOMPARE(video.viewedFraction(), 0.25);
        app->recordVideoProgress("v1", 30, 60); // the stored length wins
        QCOMPARE(video.viewedFraction(), 0.5);
        app->markWatched("v1");
        QVERIFY(video.watched());
        // Checked before the history is cleared, because clearing reaches every item and so may
        // also signal on v2.
        QCOMPARE(otherSpies.total(), 0);

        QCoro::waitFor(playlists->removeFromPlaylistAsync(PlaylistManager::favoritesId, "v1"));
        QVERIFY(!video.favorite());
        // Clearing the history reaches every item.
        QCoro::waitFor(app->clearHistoryAsync());
        QVERIFY(!video.watched());
        QCOMPARE(video.viewedFraction(), 0.0);
    }

    void followsANewIdAndLetsTheOldOneGo() {
        ItemState state;
        state.setItemId("x1");
        // x2 becomes a favourite while the state still follows x1. The later switch has to read
        // the present value, since the signal for x2 has already gone by.
        QCoro::waitFor(services().playlistManager()->addToPlaylistAsync(
            PlaylistManager::favoritesId, MediaItem(QJsonObject{{"guid", "x2"}})));
        QVERIFY(!state.favorite());
        state.setItemId("x2");
        QVERIFY(state.favorite());
        // Created after the switch to x2, so a count above zero can only come from the mark on x1,
        // the id it has left.
        StateSpies spies(&state);
        services().appData()->markWatched("x1");
        QCOMPARE(spies.total(), 0);
        // No id: nothing is shown as downloaded or favourite.
        state.setItemId("");
        QVERIFY(!state.favorite());
        QVERIFY(!state.downloaded());
    }

    // Each row names the service to watch, the branch to run in the test below and the exact set
    // of properties that should signal, in alphabetical order.
    void servicesAnnounceOnlyWhatChanged_data() {
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("watched") << "app"
                                 << "markWatched" << QStringList{"watched"};
        QTest::newRow("progress") << "app"
                                  << "recordProgress" << QStringList{"videoDurations", "videoProgress"};
        QTest::newRow("language") << "app"
                                  << "setLanguage" << QStringList{"languageCode"};
        QTest::newRow("pin") << "playlists"
                             << "pinCategory"
                             << QStringList{"combinedItems", "favoriteCategories", "pinnedKeys"};
        QTest::newRow("playlist") << "playlists"
                                  << "createPlaylist" << QStringList{"combinedItems", "playlists"};
        QTest::newRow("offline folder") << "offline"
                                        << "customAudioPath" << QStringList{"customAudioPath"};
        // No download is running here, and cancelling still announces the request flag.
        QTest::newRow("cancel") << "offline"
                                << "cancel" << QStringList{"cancelRequested"};
    }

    void servicesAnnounceOnlyWhatChanged() {
        QFETCH(QString, service);
        QFETCH(QString, action);
        QFETCH(QStringList, expected);
        AppData* app = services().appData();
        PlaylistManager* playlists = services().playlistManager();
        OfflineManager* offline = services().offlineManager();
        // The casts give the three branches one common type, which the conditional operator needs.
        QObject* target = service == "app"         ? static_cast<QObject*>(app)
                          : service == "playlists" ? static_cast<QObject*>(playlists)
                                                   : static_cast<QObject*>(offline);
        // The string form is needed because target is a plain QObject pointer, and QObject itself
        // has no changed signal to name at compile time.
        QSignalSpy anything(target, SIGNAL(changed()));
        const QStringList fired = firedNotifications(target, [&] {
            if (action == "markWatched")
                app->markWatched("w1");
            else if (action == "recordProgress")
                app->recordVideoProgress("w1", 10, 100);
            else if (action == "setLanguage")
                QCoro::waitFor(app->setLanguageAsync("F"));
            else if (action == "pinCategory")
                QCoro::waitFor(playlists->addFavoriteCategoryAsync("Key", "Name", true));
            else if (action == "createPlaylist")
                QCoro::waitFor(playlists->createPlaylistAsync("New"));
            else if (action == "customAudioPath")
                QCoro::waitFor(offline->setCustomAudioPathAsync(fx.dir->path() + "/elsewhere"));
            else if (action == "cancel")
                offline->cancelAllDownloads();
        });
        // The whole lists are compared, so a property that signals without reason fails the row
        // just as a missing one does.
        QCOMPARE(fired, expected);
        // The aggregate still tells callers that want to hear of anything.
        QVERIFY(!anything.isEmpty());
    }

    // A progress tick touches the progress only: bindings on the lists stay still.
    void progressTickTouchesProgressOnly() {
        fx.server->setThrottle("/media/*", 12000);
        OfflineManager* offline = services().offlineManager();
        QSignalSpy items(offline, &OfflineManager::downloadedItemsChanged);
        QSignalSpy ids(offline, &OfflineManager::downloadedIdsChanged);
        QSignalSpy progress(offline, &OfflineManager::downloadProgressChanged);
        QSignalSpy states(offline, &OfflineManager::downloadStateChanged);
        QVERIFY(QCoro::waitFor(offline->downloadMediaAsync(audioItem("p1"), false)));
        // The progress entry may outlive the awaited call for a moment, so its removal is polled
        // for; the counts below are read after it.
        QTRY_VERIFY(!offline->downloadProgress().contains("p1"));
        QCOMPARE(items.size(), 1); // once, when it joined the index
        QCOMPARE(ids.size(), 1);
        QVERIFY(progress.size() >= 3);
        // The signal's first argument is the id. as_const keeps the loop from detaching the spy's
        // list.
        for (const QList<QVariant>& call : std::as_const(states))
            QCOMPARE(call.at(0).toString(), QStringLiteral("p1"));
    }
};

// Runs under QCoreApplication, which provides the event loop for the waits without needing a
// display.
QTEST_GUILESS_MAIN(TestItemState)
#include "tst_itemstate.moc"
