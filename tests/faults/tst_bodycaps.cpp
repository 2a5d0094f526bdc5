// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every kind of request against an answer that never ends or is far larger than it should be: each
// stops at its byte cap while the body arrives, says so in one console line, gives the neutral
// result and leaves nothing partial on disk. And downloads never write through a link standing
// at their file's name or their part file's.
#include "FaultRun.h"
#include "offline/OfflineFixture.h"

#include "notifications/NotificationService.h"
#include "offline/OfflineFiles.h"
#include "platform/FileDownload.h"
#include "platform/HttpClient.h"
#include "playback/SubtitleTrack.h"
#include "settings/AppData.h"
#include "support/LogCapture.h"
#include "ui/ImageCache.h"

#include <QAbstractNetworkCache>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

// Each value is tied to a server path in patternOf() and to the program's own call in exercise();
// a new value needs both, and a row in stopsAtItsCap_data().
enum class Request {
    Category,          // a category refreshed behind its stored copy
    Listing,           // the categories listing, asked when the category is unknown
    Languages,         // the languages list
    Alerts,            // the news alerts
    Token,             // the alerts token
    Subtitles,         // a video's subtitles, read while it plays
    SubtitlesDownload, // a video's subtitles, downloaded beside it
    Artwork,           // a downloaded item's artwork
    ImageCache,        // the artwork QML shows, through the engine's network access
    Media,             // a media file for use without a connection
};
// The first three can stand for any request. The last two are computed from the size of
// tone-a.mp3, so they make sense for Media only.
enum class Body { Endless, Oversize, OversizeUnannounced, JustOverFilesize, WithinMargin };

// The one category seeded in the store. Adding "Other" to it gives a key with no stored copy.
const QString kStoredKey = QStringLiteral("AudioOriginalSongs");
// Part of the console line that stopsAtItsCap() counts; rewording that line in the program means
// changing it here.
const QString kCapLine = QStringLiteral("passed its cap of");
constexpr int kLimitMs = 20000; // the time limits: far longer than any cap takes to reach

// Read from disk, so the tests follow the sample if it is replaced.
qint64 sampleSize(const QString& name) {
    return QFileInfo(QStringLiteral(BRELTA_DEVSERVER_DATA) + QStringLiteral("/files/media/") + name).size();
}

// A file that cannot be opened gives a marker instead of an empty array, so a failed comparison
// tells it apart from an empty file.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

// Every file under folder, links included, relative to it.
QStringList filesUnder(const QString& folder) {
    QStringList out;
    // Hidden and System widen the listing to dot files and special files, so a leftover of such a
    // kind is not overlooked.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(folder).relativeFilePath(it.next());
    // The iterator promises no order; sorting makes two listings comparable.
    out.sort();
    return out;
}

} // namespace

class TestBodyCaps : public QObject {
    Q_OBJECT
    OfflineFixture fx;
    // The recording notifier keeps a pointer to this list, so the list must outlive it.
    QStringList m_shown;

    QString url(const QString& path) const { return fx.server->origin() + path; }

    // The guid becomes the file's name, so "tone" ends up as Audio/tone.mp3. The true size is
    // given as filesize, the figure from which apply() works out the media cap.
    QJsonObject audioItem(const QString& guid) const {
        return QJsonObject{
            {"guid", guid},
            {"title", "Tone " + guid},
            {"files", QJsonArray{QJsonObject{{"progressiveDownloadURL", url("/media/tone-a.mp3")},
                                             {"filesize", sampleSize("tone-a.mp3")},
                                             {"mimetype", "audio/mpeg"}}}}};
    }

    // The subtitles hang on the file entry, not on the item, and are stored beside the video as
    // Movies/<guid>.vtt.
    QJsonObject videoItem(const QString& guid) const {
        return QJsonObject{{"guid", guid},
                           {"title", "Video " + guid},
                           {"files", QJsonArray{QJsonObject{
                                         {"progressiveDownloadURL", url("/media/sample-360p.mp4")},
                                         {"filesize", sampleSize("sample-360p.mp4")},
                                         {"label", "360p"},
                                         {"mimetype", "video/mp4"},
                                         {"subtitles", QJsonObject{{"url", url("/media/sample.vtt")}}}}}}};
    }

    // Requests for the same file share a pattern: the two for subtitles, and the two for artwork.
    // What differs is the program's code that reads the answer.
    static QString patternOf(Request r) {
        switch (r) {
        case Request::Category:
            return QStringLiteral("/mediator/v1/categories/E/") + kStoredKey;
        case Request::Listing:
            return QStringLiteral("/mediator/v1/categories/E");
        case Request::Languages:
            return QStringLiteral("/mediator/v1/languages/*");
        case Request::Alerts:
            return QStringLiteral("/apis/alerts/list");
        case Request::Token:
            return QStringLiteral("/tokens/jwl-public.jwt");
        case Request::Subtitles:
        case Request::SubtitlesDownload:
            return QStringLiteral("/media/sample.vtt");
        case Request::Artwork:
        case Request::ImageCache:
            return QStringLiteral("/img/ocean-sqr.jpg");
        case Request::Media:
            return QStringLiteral("/media/tone-a.mp3");
        }
        // Reached only by a value outside the enum. With no default case, the compiler can warn
        // when a new value is left out of the switch.
        return {};
    }

    void apply(Request r, Body b) {
        const QString p = patternOf(r);
        const qint64 filesize = sampleSize("tone-a.mp3");
        switch (b) {
        case Body::Endless:
            fx.server->setEndlessBody(p);
            break;
        case Body::Oversize:
            // 2 GiB is 2,147,483,648, one more than a 32-bit int holds, hence the LL. The last
            // argument decides whether the length is announced.
            fx.server->setOversizeBody(p, 2LL * 1024 * 1024 * 1024, true);
            break;
        case Body::OversizeUnannounced:
            fx.server->setOversizeBody(p, 2LL * 1024 * 1024 * 1024, false);
            break;
        case Body::JustOverFilesize:
            // One byte past the cap and unannounced, so the excess shows only by counting what
            // arrives.
            fx.server->setOversizeBody(p, OfflineFiles::mediaByteCap(filesize) + 1, false);
            break;
        case Body::WithinMargin:
            // 1000 bytes above the item's filesize must stay within mediaByteCap() for the
            // accepted row to hold.
            fx.server->setOversizeBody(p, filesize + 1000, true);
            break;
        }
        if (r == Request::Listing) // the listing is only asked for when the category itself fails
            fx.server->setStatus(patternOf(Request::Category), 404);
    }

    // Runs what the program does with the request; true when the answer was taken.
    void exercise(OfflineManager& m, Request r, bool* taken) {
        *taken = false;
        // QCOMPARE and QVERIFY return from the function they stand in, which must be void. That is
        // why the result goes out through a pointer, and why the caller checks for a failure
        // afterwards.
        switch (r) {
        case Request::Category: {
            JwApiService::setTimeoutMsForTest(kLimitMs);
            QCOMPARE(QCoro::waitFor(JwApiService::fetchCategory(kStoredKey)), QJsonObject());
            break;
        }
        case Request::Listing:
            // This key has no stored copy to fall back on, so the result is empty, and the failure
            // must not be stored as a category either.
            QCOMPARE(QCoro::waitFor(m.fetchDataUnifiedAsync(kStoredKey + "Other")), QJsonObject());
            QVERIFY(!m.cachedCategory(kStoredKey + "Other").has_value());
            break;
        case Request::Languages:
            QCoro::waitFor(AppData::loadLanguagesFromApiAsync());
            // The capped list is dropped as a whole: the built-in languages remain, with none
            // added from the part that arrived.
            QCOMPARE(AppData::allLanguages(), AppData::builtInLanguages());
            break;
        case Request::Alerts:
        case Request::Token:
            // One check makes both requests, so a cap on either must end alike: nothing shown and
            // no last id saved.
            QCoro::waitFor(NotificationService::_checkJWNotifications());
            QCOMPARE(m_shown, QStringList());
            QCOMPARE(PreferencesStore::open()->getString(NotificationService::lastIdKey), QString());
            break;
        case Request::Subtitles: {
            SubtitleTrack track;
            track.setSource(url("/media/sample.vtt"));
            // Loading runs on in the background; the macro keeps events moving until the track
            // leaves that state, and the next line tells failure from success.
            QTRY_VERIFY_WITH_TIMEOUT(track.status() != SubtitleTrack::Loading, kLimitMs);
            QCOMPARE(track.status(), SubtitleTrack::Failed);
            QCOMPARE(track.cueCount(), 0);
            break;
        }
        case Request::SubtitlesDownload: {
            // The video counts without its subtitles.
            QVERIFY(QCoro::waitFor(m.downloadMediaAsync(videoItem("vid"), true)));
            QCOMPARE(m.localSubtitlesPath("vid"), QString());
            QVERIFY(!QFileInfo::exists(fx.media() + "/Movies/vid.vtt"));
            break;
        }
        case Request::Artwork: {
            // An empty path is how a failed artwork download is reported; the final name must be
            // free as well.
            QCOMPARE(QCoro::waitFor(m.downloadImageAsync(url("/img/ocean-sqr.jpg"), "artwork")), QString());
            QVERIFY(!QFileInfo::exists(fx.media() + "/images/artwork.jpg"));
            break;
        }
        case Request::ImageCache: {
            ImageCacheFactory factory(fx.dir->path() + "/imagecache");
            // Created without a parent, so the pointer here owns the manager. The reply is the
            // manager's child and goes with it if a check below returns early.
            std::unique_ptr<QNetworkAccessManager> nam(factory.create(nullptr));
            QNetworkReply* reply = nam->get(QNetworkRequest(QUrl(url("/img/ocean-sqr.jpg"))));
            QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), kLimitMs);
            // Qt reports an aborted request this way, whatever the reason for aborting; the
            // caller's check of the console line shows that it was the cap.
            QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
            QVERIFY(!nam->cache()->metaData(reply->url()).isValid()); // nothing cached
            delete reply;
            break;
        }
        case Request::Media: {
            *taken = QCoro::waitFor(m.downloadMediaAsync(audioItem("tone"), false));
            // The return value and the store must agree. On a capped download this is false
            // although an earlier tone.mp3 lies at that name, so the file's presence alone does
            // not count.
            QCOMPARE(m.isMediaDownloaded("tone"), *taken);
            // The progress entry may go a little after the result is returned, hence the wait.
            QTRY_VERIFY_WITH_TIMEOUT(m.downloadProgress().isEmpty(), 5000);
            // A taken answer replaces the earlier copy and has the served length, not the item's
            // filesize. A capped one must leave the earlier copy byte for byte.
            if (*taken)
                QCOMPARE(QFileInfo(fx.media() + "/Audio/tone.mp3").size(), sampleSize("tone-a.mp3") + 1000);
            else
                QCOMPARE(fileBytes(fx.media() + "/Audio/tone.mp3"), QByteArray("the earlier copy"));
            break;
        }
        }
    }

private slots:
    // The server is started once for the run, and before init(), which reads its origin.
    void initTestCase() { fx.startServer(); }

    // Both time limits are kLimitMs, so a request that ends early was not ended by the clock.
    void init() { startFaultCase(fx, &m_shown, kLimitMs, kLimitMs); }

    void cleanup() { NotificationService::resetForTest(); }

    void stopsAtItsCap_data() {
        QTest::addColumn<Request>("request");
        QTest::addColumn<Body>("body");
        QTest::addColumn<bool>("capped"); // else the answer is within its cap and taken
        QTest::newRow("category, endless") << Request::Category << Body::Endless << true;
        QTest::newRow("category, 2 GiB announced") << Request::Category << Body::Oversize << true;
        QTest::newRow("listing, endless") << Request::Listing << Body::Endless << true;
        QTest::newRow("languages, endless") << Request::Languages << Body::Endless << true;
        QTest::newRow("alerts, endless") << Request::Alerts << Body::Endless << true;
        QTest::newRow("token, endless") << Request::Token << Body::Endless << true;
        QTest::newRow("subtitles, endless") << Request::Subtitles << Body::Endless << true;
        QTest::newRow("subtitles download, endless") << Request::SubtitlesDownload << Body::Endless << true;
        QTest::newRow("artwork, endless") << Request::Artwork << Body::Endless << true;
        QTest::newRow("artwork, 2 GiB announced") << Request::Artwork << Body::Oversize << true;
        QTest::newRow("image cache, endless") << Request::ImageCache << Body::Endless << true;
        QTest::newRow("image cache, 2 GiB announced") << Request::ImageCache << Body::Oversize << true;
        QTest::newRow("media, 2 GiB announced") << Request::Media << Body::Oversize << true;
        // With no length announced there is nothing to refuse at the start; the bytes have to be
        // counted as they come.
        QTest::newRow("media, 2 GiB unannounced") << Request::Media << Body::OversizeUnannounced << true;
        QTest::newRow("media, endless") << Request::Media << Body::Endless << true;
        // This row and the next stand on either side of the cap: one byte above it fails, 1000
        // bytes over the filesize passes.
        QTest::newRow("media, a byte past the margin") << Request::Media << Body::JustOverFilesize << true;
        QTest::newRow("media, within the margin") << Request::Media << Body::WithinMargin << false;
    }

    void stopsAtItsCap() {
        QFETCH(Request, request);
        QFETCH(Body, body);
        QFETCH(bool, capped);
        // Written before the manager is initialized, so the store starts with a category and an
        // audio file already in place.
        OfflineFixture::writeFile(
            fx.media() + "/catalog.json",
            QJsonDocument(
                QJsonObject{{kStoredKey, QJsonObject{{"category", QJsonObject{{"key", kStoredKey}}}}}})
                .toJson());
        OfflineFixture::writeFile(fx.media() + "/Audio/tone.mp3", "the earlier copy");
        OfflineManager m;
        OfflineFixture::initialize(m);
        // Listed after initialization, so files made by the start itself are not taken for
        // leftovers.
        const QStringList filesBefore = filesUnder(fx.media());
        apply(request, body);

        // Capturing begins after the setup, as the check below allows one line in total.
        LogCapture log;
        bool taken = false;
        exercise(m, request, &taken);
        // A failed check in exercise() only left that function; without this the case would go on
        // with a meaningless result.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(taken, !capped);
        const QStringList lines = log.lines();
        if (capped) {
            // One line, from the request's own cap, and no second one about the same failure.
            QVERIFY2(lines.filter(kCapLine).size() == 1 && lines.size() == 1, qPrintable(lines.join('\n')));
        } else {
            // Only the cap line is ruled out here; an accepted download may log other things.
            QVERIFY2(lines.filter(kCapLine).isEmpty(), qPrintable(lines.join('\n')));
        }

        // Nothing partial anywhere under the media folders: only what a finished download adds.
        QVERIFY(QCoro::waitFor(m.flushAsync()));
        // The flush above comes first, so that pending writes are finished before the folder is
        // listed again.
        QStringList added = filesUnder(fx.media());
        for (const QString& f : filesBefore)
            added.removeOne(f);
        // A finished file has one dot in its relative path, as in "Audio/tone.mp3";
        // "Audio/tone.mp3.part", or a temporary name with a further suffix, has two.
        for (const QString& f : std::as_const(added))
            QVERIFY2(!f.endsWith(QLatin1String(".part")) && f.count(u'.') == 1,
                     qPrintable("left behind: " + f));
        // The store must still be able to download after the failure. For Media the hostile answer
        // still stands on the same address, so the download runs but its result is not judged.
        QVERIFY(QCoro::waitFor(m.downloadMediaAsync(audioItem("after"), false)) || request == Request::Media);
    }

    void neverWritesThroughALink_data() {
        QTest::addColumn<bool>("atPartName"); // else at the final name
        QTest::addColumn<bool>("oversize");   // the download fails at its cap
        QTest::newRow("link at the file's name") << false << false;
        QTest::newRow("link at the part file's name") << true << false;
        QTest::newRow("link at the file's name, download over its cap") << false << true;
        QTest::newRow("link at the part file's name, download over its cap") << true << true;
    }

    void neverWritesThroughALink() {
        QFETCH(bool, atPartName);
        QFETCH(bool, oversize);
        OfflineManager m;
        OfflineFixture::initialize(m);
        // Stands outside the media folder. A download that opened the link for writing would
        // replace this text with audio bytes.
        const QString victim = fx.dir->path() + "/outside/precious.txt";
        OfflineFixture::writeFile(victim, "precious");
        const QString target = fx.media() + "/Audio/tone.mp3";
        // The folder must exist before a link can be made in it.
        QDir().mkpath(QFileInfo(target).absolutePath());
        const QString link = atPartName ? FileDownload::partPath(target) : target;
        QVERIFY(QFile::link(victim, link));
        if (oversize)
            fx.server->setOversizeBody("/media/tone-a.mp3", 64 * 1024 * 1024, false);

        const bool ok = QCoro::waitFor(m.downloadMediaAsync(audioItem("tone"), false));
        QCOMPARE(ok, !oversize);
        QCOMPARE(fileBytes(victim), QByteArray("precious"));
        // exists() follows links and reports a dangling one as absent, so isSymLink() is asked as
        // well.
        QVERIFY(!QFileInfo::exists(FileDownload::partPath(target)) &&
                !QFileInfo(FileDownload::partPath(target)).isSymLink());
        if (ok) {
            // The link was replaced by the file itself.
            QVERIFY(!QFileInfo(target).isSymLink());
            QCOMPARE(QFileInfo(target).size(), sampleSize("tone-a.mp3"));
        } else {
            // After a failure the name may be free or still hold the link; a regular file there
            // would be the rest of a capped download.
            QVERIFY(!QFileInfo(target).exists() || QFileInfo(target).isSymLink());
        }
    }

    // The four hostile answers one after the other, in one process with the server: memory stays
    // within a loose bound (the figures are bench/bounded's), and nothing partial is kept.
    void hostileAnswersKeepMemoryBounded() {
        OfflineManager m;
        OfflineFixture::initialize(m);
        fx.server->setOversizeList("/mediator/v1/categories/E/recomendados", 100000);
        fx.server->setEndlessBody("/mediator/v1/categories/E/" + kStoredKey);
        fx.server->setEndlessBody("/media/sample.vtt");
        fx.server->setOversizeBody("/media/tone-a.mp3", 2LL * 1024 * 1024 * 1024, false);
        // Reads the process's resident memory in kB: from a line such as "VmRSS:   51200 kB" the
        // label is cut off and 51200 is returned. A missing file or line gives -1.
        const auto residentKb = [] {
            QFile f("/proc/self/status");
            if (!f.open(QIODevice::ReadOnly))
                return qint64(-1);
            for (const QByteArray& line : f.readAll().split('\n'))
                if (line.startsWith("VmRSS:"))
                    return line.mid(6).trimmed().split(' ').first().toLongLong();
            return qint64(-1);
        };
        // Measured once the manager is running and the faults are set, so the start-up cost is not
        // counted as growth.
        const qint64 before = residentKb();
        QVERIFY(before > 0);

        const MediaItems featured = QCoro::waitFor(JwApiService::fetchFeaturedVideos());
        // Of the 100000 entries served, only the home list's limit may come out.
        QCOMPARE(featured.size(), JwApiService::kHomeListLimit);
        QCOMPARE(QCoro::waitFor(JwApiService::fetchCategory(kStoredKey)), QJsonObject());
        SubtitleTrack track;
        track.setSource(url("/media/sample.vtt"));
        QTRY_VERIFY_WITH_TIMEOUT(track.status() == SubtitleTrack::Failed, kLimitMs);
        QVERIFY(!QCoro::waitFor(m.downloadMediaAsync(audioItem("tone"), false)));

        // The division drops the remainder: growth of 102399 kB counts as 99 and passes, 102400 kB
        // counts as 100 and fails.
        const qint64 grownMb = (residentKb() - before) / 1024;
        QVERIFY2(grownMb < 100, qPrintable(QString::number(grownMb) + " MB"));
        QVERIFY(QCoro::waitFor(m.flushAsync()));
        // No earlier copy is put down in this case, so any file under Audio/ would come from the
        // capped download.
        for (const QString& f : filesUnder(fx.media()))
            QVERIFY2(!f.endsWith(QLatin1String(".part")) && !f.startsWith(QLatin1String("Audio/")),
                     qPrintable("left behind: " + f));
    }

    void oneDownloadPerPath() {
        // Slows the answer so that the first download is still running when the second asks for
        // the same target.
        fx.server->setThrottle("/media/tone-a.mp3", 20000);
        const QString target = fx.dir->path() + "/one/tone.mp3";
        // Started but not awaited: a QCoro task runs at once up to its first suspension, so the
        // target is already claimed when the next call is made.
        auto first = FileDownload::toFile(HttpClient::request(QUrl(url("/media/tone-a.mp3"))), target,
                                          kLimitMs, 1 << 20);
        const FileDownloadResult second = QCoro::waitFor(FileDownload::toFile(
            HttpClient::request(QUrl(url("/media/tone-a.mp3"))), target, kLimitMs, 1 << 20));
        QVERIFY(!second.ok);
        QVERIFY2(second.error.contains("being downloaded"), qPrintable(second.error));
        // The task can only be moved, not copied. The refused second call must not have disturbed
        // it: the file is complete and its part file is gone.
        const FileDownloadResult done = QCoro::waitFor(std::move(first));
        QVERIFY2(done.ok, qPrintable(done.error));
        QCOMPARE(QFileInfo(target).size(), sampleSize("tone-a.mp3"));
        QVERIFY(!QFileInfo::exists(FileDownload::partPath(target)));
    }
};

// Needs no display: a core application is enough for the event loop that the network and the
// coroutines run on.
QTEST_GUILESS_MAIN(TestBodyCaps)
#include "tst_bodycaps.moc"
