// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalog/Artwork.h"
#include "catalog/JwApiService.h"
#include "catalog/LoopbackHttp.h"
#include "support/LogCapture.h"

#include <QCoroTask>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// JSON written with single quotes, so that test data reads without escapes.
inline QByteArray J(const char* singleQuoted) {
    // Every single quote is replaced, so a value in the test data cannot hold an apostrophe.
    return QByteArray(singleQuoted).replace('\'', '"');
}
const QString kArtOrigin = QStringLiteral("https://art.example");

// Text that is not a JSON object gives an empty object, not an error.
QJsonObject obj(const QByteArray& json) {
    return QJsonDocument::fromJson(json).object();
}
// A picture on the web, as the catalogue names them.
QString img(const char* name) {
    return QStringLiteral("https://img.example/") + QLatin1String(name);
}
// The address expected whenever no usable picture is found. It is built on kArtOrigin, so it holds
// only while the environment variable set in initTestCase() has the same value.
QString defaultArt() {
    return kArtOrigin + "/assets/m/502016501/univ/art/502016501_univ_lsr_md.jpg";
}
// Must equal the client's request target to the last character, query included, because
// LoopbackHttp looks replies up by exact match and answers anything else with 404.
QByteArray categoryPath(const QByteArray& key) {
    return "/mediator/v1/categories/S/" + key + "?detailed=1";
}
} // namespace

// Two kinds of test share this class. The image rule is checked by direct calls on JSON items,
// without any reply set up; the subcategory lookups go through the catalogue client to a
// LoopbackHttp server, whose log shows how many requests were really sent.
class TestArtwork : public QObject {
    Q_OBJECT
    LoopbackHttp* m_server = nullptr;

private slots:
    void initTestCase() { qputenv("BRELTA_ARTWORK_ORIGIN", kArtOrigin.toUtf8()); }
    void init() {
        // Qt Test runs init() before each data row as well, so every row starts with an empty
        // reply table and an empty request log.
        m_server = new LoopbackHttp();
        // Each server has a port of its own, so the address has to be set again every time.
        qputenv("BRELTA_CATALOG_ORIGIN", m_server->origin().toUtf8());
        JwApiService::resetForTest();
        // The rows of the subcategory test all ask for "Cat". Without this reset, the address
        // remembered from one row would answer the next one without any request.
        Artwork::resetForTest();
    }
    void cleanup() { delete m_server; }

    // The column "logged" tells two groups of families apart. When one of the usual families (lss,
    // wsr, sqr, psr) is present but gives no usable address, the search ends with the default
    // picture and one log line. The other families are passed over in silence, and the default
    // then comes without a log line.
    void imageRule_data() {
        QTest::addColumn<QByteArray>("item");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("logged");
        QTest::newRow("no images") << QByteArray(J("{'title':'x'}")) << defaultArt() << false;
        QTest::newRow("images null") << QByteArray(J("{'images':null}")) << defaultArt() << false;
        QTest::newRow("no known family")
            << QByteArray(J("{'images':{'pns':{'md':'https://img.example/A'}}}")) << defaultArt() << false;
        // The family is chosen first and the size inside it second: wsr has only lg, yet it beats
        // the md of sqr.
        QTest::newRow("family order wins over size order")
            << QByteArray(J(
                   "{'images':{'wsr':{'lg':'https://img.example/A'},'sqr':{'md':'https://img.example/B'}}}"))
            << img("A") << false;
        // None of the usual families: "wss", "sqr", "pnr", "sqs", "cvr", then md, sm, lg, xl.
        QTest::newRow("wss of a category")
            << QByteArray(J("{'images':{'wss':{'sm':'https://img.example/W'}}}")) << img("W") << false;
        // Two choices in one row: wss goes before pnr although pnr has md, and inside wss sm goes
        // before lg. The result is S, not P or W.
        QTest::newRow("wss before pnr")
            << QByteArray(J("{'images':{'pnr':{'md':'https://img.example/P'},'wss':{'lg':'https://"
                            "img.example/W','sm':'https://img.example/S'}}}"))
            << img("S") << false;
        QTest::newRow("xl as the last size")
            << QByteArray(J("{'images':{'cvr':{'xl':'https://img.example/X','xs':'https://img.example/T'}}}"))
            << img("X") << false;
        // Three families fail in different ways: wss has only xs, which is not a size that counts,
        // pnr is an array, and the md of sqs is a number. The search goes on to cvr and logs
        // nothing.
        QTest::newRow("unusable family passed over")
            << QByteArray(J("{'images':{'wss':{'xs':'https://img.example/"
                            "T'},'pnr':[1],'sqs':{'md':5},'cvr':{'md':'https://img.example/C'}}}"))
            << img("C") << false;
        QTest::newRow("only unusable sizes")
            << QByteArray(J("{'images':{'pnr':{'xs':'https://img.example/T'}}}")) << defaultArt() << false;
        QTest::newRow("empty images") << QByteArray(J("{'images':{}}")) << defaultArt() << false;
        QTest::newRow("lss first")
            << QByteArray(J("{'images':{'sqr':{'md':'https://img.example/B'},'lss':{'sm':'https://"
                            "img.example/C','lg':'https://img.example/D'}}}"))
            << img("C") << false;
        QTest::newRow("md before sm and lg")
            << QByteArray(J("{'images':{'psr':{'lg':'https://img.example/L','sm':'https://img.example/"
                            "S','md':'https://img.example/M'}}}"))
            << img("M") << false;
        // The size xl does not count in a usual family, so lss has nothing to give. Being present
        // is enough to settle the choice: wsr is not tried, although its md is usable.
        QTest::newRow("present family without sizes fails")
            << QByteArray(J(
                   "{'images':{'lss':{'xl':'https://img.example/A'},'wsr':{'md':'https://img.example/B'}}}"))
            << defaultArt() << true;
        QTest::newRow("size not a text")
            << QByteArray(J("{'images':{'sqr':{'md':12}}}")) << defaultArt() << true;
        QTest::newRow("family not an object")
            << QByteArray(J("{'images':{'wsr':'x'}}")) << defaultArt() << true;
        QTest::newRow("images not an object") << QByteArray(J("{'images':[1]}")) << defaultArt() << true;
        QTest::newRow("lsr path on the artwork host")
            << QByteArray(J("{'images':{'lsr':'/a/b_lsr.jpg'}}")) << kArtOrigin + "/a/b_lsr.jpg" << false;
        QTest::newRow("lsr object") << QByteArray(J("{'images':{'lsr':{'sm':'https://img.example/S'}}}"))
                                    << img("S") << false;
        QTest::newRow("lsr of another kind")
            << QByteArray(J("{'images':{'lsr':5}}")) << defaultArt() << false;
        QTest::newRow("lsr moving to another host")
            << QByteArray(J("{'images':{'lsr':'@evil.example/x'}}")) << defaultArt() << true;
        // An address that starts with two slashes names its own host, so resolving it against the
        // artwork origin would leave that origin.
        QTest::newRow("lsr to a host-relative address")
            << QByteArray(J("{'images':{'lsr':'//evil.example/x'}}")) << defaultArt() << true;
        // Only web addresses: a file:// address, a local path or another scheme would show a
        // file of this computer (or run something); the usual families then fail, the others are
        // passed over.
        QTest::newRow("file address in a family")
            << QByteArray(J("{'images':{'lss':{'md':'file:///etc/hostname'}}}")) << defaultArt() << true;
        QTest::newRow("local path in a family")
            << QByteArray(J("{'images':{'sqr':{'md':'/etc/hostname'}}}")) << defaultArt() << true;
        QTest::newRow("relative path in a family")
            << QByteArray(J("{'images':{'wsr':{'md':'img/a.jpg'}}}")) << defaultArt() << true;
        QTest::newRow("host-relative address in a family")
            << QByteArray(J("{'images':{'psr':{'md':'//evil.example/a.jpg'}}}")) << defaultArt() << true;
        QTest::newRow("data address")
            << QByteArray(J("{'images':{'lss':{'md':'data:image/png;base64,AAAA'}}}")) << defaultArt()
            << true;
        QTest::newRow("resource address")
            << QByteArray(J("{'images':{'lss':{'md':'qrc:/Brelta/Ui/x.png'}}}")) << defaultArt() << true;
        // The third slash leaves the host part empty, so an https scheme alone is not enough.
        QTest::newRow("web address without a host")
            << QByteArray(J("{'images':{'lss':{'md':'https:///etc/hostname'}}}")) << defaultArt() << true;
        // The scheme is recognised in any letter case, and the address comes back as written, not
        // lowered.
        QTest::newRow("upper-case scheme")
            << QByteArray(J("{'images':{'lss':{'md':'HTTPS://img.example/U'}}}"))
            << QString("HTTPS://img.example/U") << false;
        QTest::newRow("plain http") << QByteArray(J("{'images':{'lss':{'md':'http://img.example/H'}}}"))
                                    << QString("http://img.example/H") << false;
        // The refusal applies to one size, not to the whole family: md is skipped and sm of the
        // same wss is taken.
        QTest::newRow("local size passed over in another family")
            << QByteArray(J("{'images':{'wss':{'md':'file:///etc/hostname','sm':'https://img.example/S'}}}"))
            << img("S") << false;
        QTest::newRow("local family passed over")
            << QByteArray(J("{'images':{'wss':{'md':'/etc/hostname'},'cvr':{'md':'https://img.example/C'}}}"))
            << img("C") << false;
        QTest::newRow("only local sizes in other families")
            << QByteArray(J("{'images':{'cvr':{'md':'file:///etc/hostname'}}}")) << defaultArt() << false;
        QTest::newRow("localImage empty")
            << QByteArray(J("{'localImage':'','images':{'sqr':{'md':'https://img.example/B'}}}")) << img("B")
            << false;
        // A path alone is not enough. The file has to exist, otherwise the item's network pictures
        // are used.
        QTest::newRow("localImage of a deleted file")
            << QByteArray(J("{'localImage':'/nonexistent/brelta/pic.jpg','images':{'sqr':{'md':'https://"
                            "img.example/B'}}}"))
            << img("B") << false;
    }
    void imageRule() {
        QFETCH(QByteArray, item);
        QFETCH(QString, expected);
        QFETCH(bool, logged);
        // Must exist before the call below, which is where the error line would be written.
        LogCapture log;
        QCOMPARE(Artwork::getImageUrl(QJsonDocument::fromJson(item).object()), expected);
        // Counts only lines with this prefix, so other log output does not disturb the result. The
        // count must be exact: a failure reported twice would fail the row too.
        QCOMPARE(log.lines().filter(QRegularExpression("^Error obteniendo imagen: .+")).size(),
                 logged ? 1 : 0);
    }

    void noObjectGivesDefault() {
        QCOMPARE(Artwork::getImageUrl(QJsonValue()), defaultArt());
        QCOMPARE(Artwork::defaultArtwork(), defaultArt());
    }

    void existingLocalImageWins() {
        QTemporaryDir dir;
        const QString path = dir.filePath("pic.jpg");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // These bytes are not a real picture, and the path is still expected back: the file's
        // presence decides, not its content.
        f.write("jpeg");
        f.close();
        QJsonObject item = obj(J("{'images':{'sqr':{'md':'https://img.example/B'}}}"));
        item.insert("localImage", path);
        QCOMPARE(Artwork::getImageUrl(item), path);
        QCOMPARE(Artwork::getImageUrl(item.toVariantMap()), path);
        // Checked at each call: once the file is gone the network artwork comes back.
        QVERIFY(QFile::remove(path));
        QCOMPARE(Artwork::getImageUrl(item), img("B"));
    }

    void subcategoryImageIsTheFirstMediaItemsArtwork_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        // The category has a picture of its own here, and the first media item still wins. The
        // order is first item, then the category's own images, then the default.
        QTest::newRow("first media item")
            << QByteArray(J(
                   "{'category':{'images':{'sqr':{'md':'https://img.example/"
                   "OWN'}},'media':[{'images':{'wsr':{'md':'"
                   "https://img.example/FIRST'}}},{'images':{'wsr':{'md':'https://img.example/SECOND'}}}]}}"))
            << img("FIRST");
        QTest::newRow("subcategories only")
            << QByteArray(J("{'category':{'subcategories':[{'key':'x'}]}}")) << defaultArt();
        QTest::newRow("empty media") << QByteArray(J("{'category':{'media':[]}}")) << defaultArt();
        // Nothing better than the default from the first item: the category's own picture.
        QTest::newRow("container with its own images")
            << QByteArray(J("{'category':{'images':{'wss':{'sm':'https://img.example/"
                            "OWN'}},'subcategories':[{'key':'x'}]}}"))
            << img("OWN");
        QTest::newRow("empty category with its own images")
            << QByteArray(J("{'category':{'images':{'sqr':{'md':'https://img.example/OWN'}},'media':[]}}"))
            << img("OWN");
        // Only the first media item is asked. SECOND would be usable, but the category's own
        // picture comes before any later item.
        QTest::newRow("first item without usable images")
            << QByteArray(
                   J("{'category':{'images':{'pnr':{'lg':'https://img.example/OWN'}},'media':[{'images':{}},"
                     "{'images':{'wsr':{'md':'https://img.example/SECOND'}}}]}}"))
            << img("OWN");
        // The refused file address leaves the first item with only the default, which counts as
        // having no picture, so OWN is used.
        QTest::newRow("first item's local picture")
            << QByteArray(
                   J("{'category':{'images':{'wss':{'sm':'https://img.example/OWN'}},'media':[{'images':"
                     "{'lss':{'md':'file:///etc/hostname'}}}]}}"))
            << img("OWN");
        QTest::newRow("category images empty")
            << QByteArray(J("{'category':{'images':{},'media':[]}}")) << defaultArt();
        QTest::newRow("not JSON") << QByteArray("<html>") << defaultArt();
    }
    void subcategoryImageIsTheFirstMediaItemsArtwork() {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        m_server->setJson(categoryPath("Cat"), body);
        // The wait runs the event loop, which also drives the server in this same thread.
        QCOMPARE(QCoro::waitFor(Artwork::getSubcategoryImage("Cat")), expected);
    }

    void concurrentLookupsShareOneRequest() {
        // The first 200 is the status, the last one the delay in milliseconds. The delay keeps the
        // request open while the other lookups start.
        m_server->set(categoryPath("Cat"),
                      {200, J("{'category':{'media':[{'images':{'sqr':{'md':'https://img.example/P'}}}]}}"),
                       200, false});
        QVERIFY(!Artwork::cachedSubcategoryImage("Cat"));
        auto first = Artwork::getSubcategoryImage("Cat");
        auto second = Artwork::getSubcategoryImage("Cat");
        // Several waiters: each gets the address, not only the first to wake.
        auto third = Artwork::getSubcategoryImage("Cat");
        // A lookup runs up to its first wait as soon as it is called, so it is already pending
        // before the event loop has turned.
        QVERIFY(Artwork::isSubcategoryImagePending("Cat"));
        // Waited for in another order than they were started: a later caller must get its result
        // without the first one being collected before it.
        QCOMPARE(QCoro::waitFor(std::move(second)), img("P"));
        QCOMPARE(QCoro::waitFor(std::move(third)), img("P"));
        QCOMPARE(QCoro::waitFor(std::move(first)), img("P"));
        QCOMPARE(m_server->count(categoryPath("Cat")), 1);
        QVERIFY(!Artwork::isSubcategoryImagePending("Cat"));
        // A missing entry becomes an empty text here, so the comparison fails with a readable
        // message.
        QCOMPARE(Artwork::cachedSubcategoryImage("Cat").value_or(QString()), img("P"));

        // Later, and even after the catalogue client forgot everything, the remembered address is
        // given without any request.
        JwApiService::setLanguage("E");
        QCOMPARE(QCoro::waitFor(Artwork::getSubcategoryImage("Cat")), img("P"));
        // Counts requests for any target, so a lookup under another path would show up as well.
        QCOMPARE(m_server->requests().size(), 1);
    }

    void defaultIsRememberedToo() {
        // No reply is set for this key, so the server answers 404 and the lookup settles on the
        // default.
        QCOMPARE(QCoro::waitFor(Artwork::getSubcategoryImage("Missing")), defaultArt());
        const int sent = int(m_server->requests().size());
        // The number of requests a failed lookup takes is left open. What matters is that at least
        // one was sent and that the second call adds none.
        QVERIFY(sent > 0);
        QCOMPARE(QCoro::waitFor(Artwork::getSubcategoryImage("Missing")), defaultArt());
        QCOMPARE(int(m_server->requests().size()), sent);
    }
};

// Without a GUI application the test needs no display. The core application still provides the
// event loop that the sockets, timers and coroutines depend on.
QTEST_GUILESS_MAIN(TestArtwork)
#include "tst_artwork.moc"
