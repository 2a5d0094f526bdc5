// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "devserver/DevServer.h"
#include "notifications/FreedesktopNotifier.h"
#include "notifications/NotificationService.h"
#include "platform/Clock.h"
#include "platform/HttpClient.h"
#include "platform/UrlOpener.h"
#include "settings/PreferencesStore.h"
#include "support/LogCapture.h"

#include <QCoroTask>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// The tests append an alert's "url" to this by plain concatenation, so it carries no trailing
// slash: "/p" gives the site followed by "/p". An alert without a "url" is expected to open this
// address itself.
const QString kSite = QStringLiteral("https://www.jw.org");

// JSON written with single quotes, to keep the fixtures readable.
QByteArray q(const char* text) {
    // Every single quote is turned, escaped ones included. A fixture's \\' is a backslash and a
    // quote in memory and comes out as \", a quote inside a JSON string. A fixture therefore
    // cannot hold an apostrophe.
    return QByteArray(text).replace('\'', '"');
}

} // namespace

// Stands in for the desktop's notification service on the private session bus: records what it is
// asked to show and can report a click the way a desktop does.
class FakeNotifications : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // One accepted Notify() call. Notify() fills it by position, so the order of the members must
    // match the order of the values there.
    struct Shown {
        uint id;
        QString app, summary, body;
        QStringList actions;
    };
    QList<Shown> shown;
    bool failNotify = false;
    QStringList capabilities{QStringLiteral("actions"), QStringLiteral("body")};
    bool failCapabilities = false;

public slots:
    QStringList GetCapabilities() {
        // sendErrorReply() answers the call with the error, and QtDBus then ignores the value
        // returned below.
        if (failCapabilities)
            sendErrorReply(QDBusError::NotSupported, QStringLiteral("no capabilities here"));
        return capabilities;
    }

    // QtDBus sends the return value first and then the non-const reference parameters as further
    // results, so the caller receives four strings.
    QString GetServerInformation(QString& vendor, QString& version, QString& protocolVersion) {
        vendor = QStringLiteral("test");
        version = QStringLiteral("1");
        protocolVersion = QStringLiteral("1.2");
        return QStringLiteral("fake-notifications");
    }

    // QtDBus derives the method's D-Bus signature from these parameter types. The unused
    // parameters must stay, or a standard Notify call would no longer match this slot.
    uint Notify(const QString& app, uint replacesId, const QString& icon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints, int timeout) {
        Q_UNUSED(replacesId);
        Q_UNUSED(icon);
        Q_UNUSED(hints);
        Q_UNUSED(timeout);
        // A refused call returns before anything is recorded, so the size of the list counts
        // accepted notifications only.
        if (failNotify) {
            sendErrorReply(QDBusError::Failed, QStringLiteral("display is busy"));
            return 0;
        }
        // The ids follow from the list: 100 for the first notification, 101 for the second. They
        // start again at 100 once init() has cleared the list, and they are never 0.
        const uint id = uint(shown.size()) + 100;
        shown.append({id, app, summary, body, actions});
        return id;
    }

    // In the notification specification, reason 3 stands for a notification closed by this very
    // call.
    void CloseNotification(uint id) { emit NotificationClosed(id, 3); }

signals:
    // The tests emit these directly on the fake. The object is registered with its signals
    // exported, so they travel over the bus and reach the notifier later, not within the emit.
    void ActionInvoked(uint id, const QString& actionKey);
    void NotificationClosed(uint id, uint reason);
};

// Runs the notification service against local HTTP servers on one side and the fake desktop on the
// other. A test usually picks a server with useServer(), connects with connectNotifier(), runs
// check() and then compares what reached m_fake.shown, m_opened, the server's request log and the
// stored last_notification_id. The servers, the fake and the bus connection last for the whole
// run, so init() has to clear what an earlier test left in them.
class TestNotificationService : public QObject {
    Q_OBJECT

    const QString m_busName = QStringLiteral("fake-notification-service");
    FakeNotifications m_fake;
    std::unique_ptr<DevServer> m_sample; // the sample data in the older shape: alerts with ids
    std::unique_ptr<DevServer> m_real;   // the sample data as the service answers today
    std::unique_ptr<DevServer> m_custom; // alerts written by each test, behind the token
    // Holds alerts/<language>.json for m_custom. Tests rewrite the file between two checks, so
    // they count on the server reading it again for each request. The files outlast a test, so
    // each test that uses m_custom writes its own first.
    QTemporaryDir m_customData;
    std::unique_ptr<QTemporaryDir> m_prefsDir;
    // Filled by the handler that initTestCase() installs, in place of opening a browser.
    QList<QUrl> m_opened;

    // Looks up the connection that initTestCase() opened under this name. Before that, or after
    // cleanupTestCase(), the result is a disconnected one.
    QDBusConnection fakeBus() const { return QDBusConnection(m_busName); }

    // Only the bus name comes and goes with each test, while the object stays registered. Giving
    // up the name is how a test gets a desktop without a notification service.
    bool registerFake() { return fakeBus().registerService(FreedesktopNotifier::serviceName); }
    void unregisterFake() { fakeBus().unregisterService(FreedesktopNotifier::serviceName); }

    // The variable holds for the whole process and the last call wins.
    // clickAfterCloseOpensNothing() changes it between two checks without connecting again, so the
    // origin has to be read at each check.
    void useServer(const DevServer& server) { qputenv("BRELTA_ALERTS_ORIGIN", server.origin().toUtf8()); }

    // The default "S" is the language the service asks for when none is stored. A test that stores
    // another language has to pass it here too, or the server has no such file to answer with.
    void writeCustomAlerts(const QByteArray& json, const QString& lang = QStringLiteral("S")) {
        QFile f(m_customData.filePath("alerts/" + lang + ".json"));
        // A failing QVERIFY leaves only this helper. The test is marked as failed, but the caller
        // still runs on. Truncating matters because a shorter list would otherwise keep the tail
        // of the longer one before it.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(json);
    }

    // The desktop side connected the way initialize() connects it, without its first check, so a
    // test runs each check itself.
    void connectNotifier() {
        // Ownership passes to the service, so the tests reach the object through notifier()
        // afterwards and must not keep a pointer to it beyond resetForTest().
        NotificationService::setNotifier(std::make_unique<FreedesktopNotifier>());
        // initialize() reports failure as a text, and an empty one means success. waitFor() runs
        // an event loop until the coroutine ends, which lets the fake, living on this same thread,
        // answer the D-Bus calls meanwhile.
        const QString error = QCoro::waitFor(
            NotificationService::notifier()->initialize(&NotificationService::_onNotificationClicked));
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // Returns only when the whole check has ended, so notifications and request counts can be
    // compared right after it. Clicks have no such end to wait for and need QTRY_ macros.
    static void check() { QCoro::waitFor(NotificationService::_checkJWNotifications()); }

    PreferencesStore* prefs() const { return PreferencesStore::open(); }

    // "default" is the action key a desktop sends when the notification itself is clicked. The
    // signal crosses the bus, so its effect shows up only after the event loop has run.
    void click(uint id) { emit m_fake.ActionInvoked(id, QStringLiteral("default")); }

private slots:
    void initTestCase() {
        // A named connection of its own makes the fake a separate peer on the bus, apart from the
        // connection that QDBusConnection::sessionBus() shares within the process.
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, m_busName);
        QVERIFY2(bus.isConnected(), "the test needs a session bus (run under dbus-run-session)");
        QVERIFY(bus.registerObject(FreedesktopNotifier::objectPath, &m_fake,
                                   QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));

        m_sample = std::make_unique<DevServer>(QStringLiteral(BRELTA_DEVSERVER_DATA));
        m_sample->setLegacyShapes(true);
        // Port 0 leaves the choice to the system, so the address is known only after listening and
        // is always taken from origin().
        QVERIFY(m_sample->listen(0));
        m_real = std::make_unique<DevServer>(QStringLiteral(BRELTA_DEVSERVER_DATA));
        QVERIFY(m_real->listen(0));
        QVERIFY(QDir(m_customData.path()).mkpath("alerts"));
        m_custom = std::make_unique<DevServer>(m_customData.path());
        QVERIFY(m_custom->listen(0));

        // Returning true reports the address as opened. The lambda holds this object, which is why
        // cleanupTestCase() takes the handler out again.
        UrlOpener::setHandlerForTest([this](const QUrl& url) {
            m_opened << url;
            return true;
        });
    }

    void cleanupTestCase() {
        UrlOpener::setHandlerForTest({});
        NotificationService::resetForTest();
        QDBusConnection::disconnectFromBus(m_busName);
    }

    void init() {
        // The service is reset before the preferences are replaced, so that nothing left from an
        // earlier test works on the new store.
        NotificationService::resetForTest();
        m_prefsDir = std::make_unique<QTemporaryDir>();
        // A new file has neither a stored id nor a language: the first check finds any alert new
        // and asks for language "S".
        PreferencesStore::openAt(m_prefsDir->filePath("preferences.json"));
        QVERIFY(registerFake());
        m_fake.shown.clear();
        m_fake.failNotify = false;
        m_fake.capabilities = QStringList{QStringLiteral("actions"), QStringLiteral("body")};
        m_fake.failCapabilities = false;
        m_opened.clear();
        // Without this, faults set by one test would hit the next, and the request counts, which
        // tests compare exactly, would include earlier requests.
        for (DevServer* server : {m_sample.get(), m_real.get(), m_custom.get()}) {
            server->clearFaults();
            server->clearLog();
        }
        // The default for tests that name no server of their own.
        useServer(*m_sample);
    }

    // Runs after a failed test as well. The clock has to be put back because tokenRenewal() moves
    // it by days, and the bus name is released so that init() can register it anew.
    void cleanup() {
        NotificationService::resetForTest();
        Clock::resetForTest();
        unregisterFake();
    }

    // Today's service: the token first, from the alerts origin; then the list, with the token as
    // the only header besides the User-Agent; an alert named by "guid" with an HTML "body".
    void realServiceNeedsItsToken() {
        useServer(*m_real);
        // Stored before the check, since the language becomes part of the list request and decides
        // which sample text comes back.
        QVERIFY(prefs()->setValueNow("app_language", QString("E")));
        connectNotifier();
        check();
        QCOMPARE(m_fake.shown.size(), 1);
        QCOMPARE(m_fake.shown.first().summary, QString("Sample catalogue updated"));
        QCOMPARE(m_fake.shown.first().body,
                 QString("New sample songs and videos were added to the demo catalogue. Read more \u203A"));
        // The size is compared exactly, so a request beyond the token and the list fails the test,
        // as does a change in their order.
        const QList<DevServerRequest> log = m_real->requests();
        QCOMPARE(log.size(), 2);
        QCOMPARE(log.at(0).target, QString("/tokens/jwl-public.jwt"));
        QCOMPARE(log.at(0).header("User-Agent"), HttpClient::userAgent);
        QVERIFY(!log.at(0).hasHeader("Authorization"));
        QCOMPARE(log.at(1).target, QString("/apis/alerts/list?type=news&lang=E&limit=5"));
        QCOMPARE(log.at(1).header("Authorization"), "Bearer " + m_real->token().toLatin1());
        QCOMPARE(log.at(1).header("User-Agent"), HttpClient::userAgent);
        const QString id = prefs()->getString("last_notification_id");
        QVERIFY(id.size() == 36 && id.count('-') == 4); // the guid
        // Clicked without a "url": the site itself.
        click(m_fake.shown.first().id);
        QTRY_COMPARE(m_opened.size(), 1);
        QCOMPARE(m_opened.first(), QUrl(kSite));

        // The token is kept: the next check asks for the list only, and shows nothing new.
        check();
        // Counts run from the clearLog() in init() and so cover both checks: one token request in
        // all, and one list request for each check.
        QCOMPARE(m_real->requestCount("/tokens/"), 1);
        QCOMPARE(m_real->requestCount("/apis/alerts/list"), 2);
        QCOMPARE(m_fake.shown.size(), 1);
    }

    // The request numbers are totals over two checks, and the first check always adds one token
    // and one list request. For "rotated" the second adds a refused list, a token and another
    // list, making 2 and 3. For "expired" it adds a token and one list, making 2 and 2. The
    // "shown" column counts the second check alone.
    void tokenRenewal_data() {
        QTest::addColumn<QString>("event");
        QTest::addColumn<int>("tokenRequests");
        QTest::addColumn<int>("listRequests");
        QTest::addColumn<int>("shown");
        // Replaced before its time: the list answers 401, one new token, one more try.
        QTest::newRow("rotated") << "rotate" << 2 << 3 << 1;
        // Its "exp" has passed: a new one before asking.
        QTest::newRow("expired") << "expire" << 2 << 2 << 1;
        // Refused even when new: no third try, nothing shown.
        QTest::newRow("always refused") << "refuse" << 2 << 3 << 0;
    }
    void tokenRenewal() {
        QFETCH(QString, event);
        QFETCH(int, tokenRequests);
        QFETCH(int, listRequests);
        QFETCH(int, shown);
        // The first check fetches and keeps a token, which the event below then spoils.
        writeCustomAlerts(q("{'alerts':[{'guid':'g1','title':'One','body':'<b>1</b>'}]}"));
        useServer(*m_custom);
        connectNotifier();
        check();
        QCOMPARE(m_fake.shown.size(), 1);
        // The second alert needs a new guid. With "g1" again nothing would be shown even after a
        // successful renewal, and the outcome could not be told from a refusal.
        writeCustomAlerts(q("{'alerts':[{'guid':'g2','title':'Two','body':'<b>2</b>'}]}"));
        // The clock moves by 8 days, 691,200,000 ms, which has to stay beyond the lifetime of the
        // server's tokens for the "expired" row to mean anything.
        if (event == "rotate")
            m_custom->rotateToken();
        else if (event == "expire")
            Clock::advanceForTest(8LL * 24 * 3600 * 1000);
        else
            m_custom->setStatus("/apis/alerts/list", 401);
        check();
        QCOMPARE(m_custom->requestCount("/tokens/jwl-public.jwt"), tokenRequests);
        QCOMPARE(m_custom->requestCount("/apis/alerts/list"), listRequests);
        // The 1 is the notification from the first check.
        QCOMPARE(m_fake.shown.size(), 1 + shown);
        if (shown)
            QCOMPARE(m_fake.shown.last().body, QString("2"));
    }

    // Each fault is set on the token's path only. The list would still answer, so a list count of
    // zero shows that it was not asked for.
    void tokenFailures_data() {
        QTest::addColumn<QString>("fault");
        QTest::newRow("status 500") << "500";
        QTest::newRow("not a token") << "malformed";
        QTest::newRow("no connection") << "drop";
    }
    // Without a token the list is not asked for; the check ends with one line.
    void tokenFailures() {
        QFETCH(QString, fault);
        useServer(*m_real);
        const QString path = QStringLiteral("/tokens/jwl-public.jwt");
        if (fault == "500")
            m_real->setStatus(path, 500);
        else if (fault == "malformed")
            m_real->setMalformed(path);
        else
            m_real->setDropConnection(path);
        connectNotifier();
        // Capturing starts after connecting, so the lines found come from the check.
        LogCapture log;
        check();
        QCOMPARE(m_fake.shown.size(), 0);
        QCOMPARE(m_real->requestCount("/apis/alerts/list"), 0);
        // Either wording is accepted in every row: no token could be had, or what came back was
        // not one.
        QVERIFY(log.containsPrefix("Error checking JW notifications: no alerts token") ||
                log.containsPrefix("Error checking JW notifications: the alerts token is not a JWT"));
        // Once the token can be had again, the next check shows the news.
        m_real->clearFaults();
        // The failed check stored no id, so the same alert still counts as new.
        check();
        QCOMPARE(m_fake.shown.size(), 1);
    }

    // The expected texts have each run of white space as one space and none at the ends. In the
    // first row the line break and the two spaces after "One" become a single space, and the
    // paragraph border keeps "two" and "three" apart.
    void htmlBodyAsPlainText_data() {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");
        QTest::newRow("tags and spaces") << "<p>One\n  <b>two</b></p><p>three</p>"
                                         << "One two three";
        // Both decimal and hexadecimal references are decoded: 8250 is 0x203A. The non-breaking
        // space merges with the plain space before it into one.
        QTest::newRow("entities") << "A &amp; B &lt;ok&gt; &quot;q&quot; &#39;s&#x27; &nbsp;&#8250;"
                                  << "A & B <ok> \"q\" 's' \u203A";
        // Tags must be removed before entities are decoded. In the other order the decoded <b>
        // would be taken for a tag and vanish from the text.
        QTest::newRow("escaped tag stays text") << "&lt;b&gt;bold&lt;/b&gt;"
                                                << "<b>bold</b>";
        // Code point 0 and the lone surrogate D800 are not usable characters, so their references
        // stay as written, like an unknown name or a bare ampersand.
        QTest::newRow("unknown or invalid entities stay") << "&bogus; &#0; &#xD800; & x"
                                                          << "&bogus; &#0; &#xD800; & x";
        // The contents of script and style go together with their tags, and what is left on either
        // side is still separated by a space.
        QTest::newRow("scripts, styles, comments")
            << "a<script>alert(1)</script><style>p{}</style><!-- c -->b"
            << "a b";
        QTest::newRow("line breaks") << "one<br>two<br/>three"
                                     << "one two three";
        QTest::newRow("plain text") << "just text"
                                    << "just text";
        QTest::newRow("empty") << ""
                               << "";
        // A "<" without a closing ">" is ordinary text, so the rest of the body is not swallowed.
        QTest::newRow("unclosed tag") << "text <a href="
                                      << "text <a href=";
    }
    void htmlBodyAsPlainText() {
        QFETCH(QString, html);
        QFETCH(QString, text);
        QCOMPARE(NotificationService::plainTextFromHtml(html), text);
    }

    void firstAlertShownOnce() {
        connectNotifier();
        check();
        QCOMPARE(m_fake.shown.size(), 1);
        // This reference points into the fake's list and must not be used after the next check,
        // because another Notify() would append and may move the elements.
        const auto& n = m_fake.shown.first();
        QCOMPARE(n.summary, QString("Catálogo de ejemplo actualizado"));
        QCOMPARE(n.body, QString("Se agregaron canciones y videos de ejemplo al catálogo de demostración."));
        // A desktop reports a click on the notification only if the "default" action was offered.
        QVERIFY(n.actions.contains("default"));
        QCOMPARE(prefs()->getString("last_notification_id"), QString("48214"));

        check();
        QCOMPARE(m_fake.shown.size(), 1);
        // Both checks asked for the news in the stored language with the program's one header.
        QCOMPARE(m_sample->requestCount("/apis/alerts/list?type=news&lang=S&limit=5"), 2);
        const DevServerRequest req = m_sample->requests().constLast();
        QCOMPARE(req.header("User-Agent"), HttpClient::userAgent);
    }

    // A null "stored" means that no language is written at all, which differs from storing an
    // empty one. The two samples have different ids, so the stored id also shows which list was
    // read.
    void languageOfTheRequest_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("id");
        QTest::newRow("absent: S") << QString() << "S"
                                   << "Catálogo de ejemplo actualizado"
                                   << "48214";
        QTest::newRow("E") << "E"
                           << "E"
                           << "Sample catalogue updated"
                           << "48213";
    }

    void languageOfTheRequest() {
        QFETCH(QString, stored);
        QFETCH(QString, lang);
        QFETCH(QString, summary);
        QFETCH(QString, id);
        if (!stored.isNull())
            QVERIFY(prefs()->setValueNow("app_language", stored));
        connectNotifier();
        check();
        QCOMPARE(m_sample->requestCount("/apis/alerts/list?type=news&lang=" + lang + "&limit=5"), 1);
        QCOMPARE(m_fake.shown.size(), 1);
        QCOMPARE(m_fake.shown.first().summary, summary);
        QCOMPARE(prefs()->getString("last_notification_id"), id);
    }

    // The English sample's first alert has the number 48213 as its id.
    void numericIdComparedAsText() {
        QVERIFY(prefs()->setValueNow("app_language", QString("E")));
        // The JSON number becomes the text "48213", equals the stored one, and the alert counts as
        // already shown.
        QVERIFY(prefs()->setValueNow("last_notification_id", QString("48213")));
        connectNotifier();
        check();
        QCOMPARE(m_fake.shown.size(), 0);

        // Equal as a number but not as text, so the alert is shown again and the stored value is
        // replaced by "48213".
        QVERIFY(prefs()->setValueNow("last_notification_id", QString("48213.0")));
        check();
        QCOMPARE(m_fake.shown.size(), 1);
        QCOMPARE(prefs()->getString("last_notification_id"), QString("48213"));
    }

    void alertShapes_data() {
        QTest::addColumn<QByteArray>("alert");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("opened");
        QTest::newRow("all members") << q("{'id':'a1','title':'T','description':'D','url':'/es/x/'}") << "T"
                                     << "D" << kSite + "/es/x/";
        // The expected title is taken from the service itself, so a change of its wording does not
        // break these rows.
        QTest::newRow("no title") << q("{'id':'a2','description':'D','url':'/p'}")
                                  << NotificationService::fallbackTitle() << "D" << kSite + "/p";
        QTest::newRow("no description") << q("{'id':'a3','title':'T','url':'/p'}") << "T"
                                        << "" << kSite + "/p";
        QTest::newRow("no url: the site itself") << q("{'id':'a4','title':'T','description':'D'}") << "T"
                                                 << "D" << kSite;
        // A null member counts as a missing one, unlike a member of the wrong type, which
        // failedChecks() expects to end the check.
        QTest::newRow("null members") << q("{'id':5,'title':null,'description':null,'url':null}")
                                      << NotificationService::fallbackTitle() << "" << kSite;
        QTest::newRow("guid and HTML body") << q("{'guid':'g1','title':'T','body':'<p>A &amp; B</p>'}") << "T"
                                            << "A & B" << kSite;
        QTest::newRow("description wins over body")
            << q("{'guid':'g2','title':'T','description':'D','body':'<p>B</p>'}") << "T"
            << "D" << kSite;
        QTest::newRow("id wins over guid") << q("{'id':'i3','guid':'g3','title':'T'}") << "T"
                                           << "" << kSite;
    }

    // What the notification shows, and which address its click opens.
    void alertShapes() {
        QFETCH(QByteArray, alert);
        QFETCH(QString, summary);
        QFETCH(QString, body);
        QFETCH(QString, opened);
        writeCustomAlerts("{\"alerts\":[" + alert + "]}");
        useServer(*m_custom);
        connectNotifier();
        check();
        QCOMPARE(m_fake.shown.size(), 1);
        QCOMPARE(m_fake.shown.first().summary, summary);
        QCOMPARE(m_fake.shown.first().body, body);

        click(m_fake.shown.first().id);
        QTRY_COMPARE(m_opened.size(), 1);
        QCOMPARE(m_opened.first(), QUrl(opened));
    }

    // The "service" column sets what the fake answers to GetCapabilities(): "markup" adds
    // body-markup, "plain" leaves it out, and "unknown" makes the call fail.
    void textsShownAsText_data() {
        QTest::addColumn<QString>("service");
        QTest::addColumn<QByteArray>("alert");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("body");
        // Several layers lie on top of each other: q() makes \" of the inner quotes, JSON reading
        // makes plain quotes of those, and decoding the body's entities yields a complete link as
        // text.
        const QByteArray link =
            q("{'guid':'l','title':'T','body':'&lt;a href=\\'file:///etc/hostname\\'&gt;open&lt;/a&gt;'}");
        // A body's escaped tag is decoded into its text: for a service that reads markup it goes
        // escaped again, else it would be a live link.
        QTest::newRow("decoded link, markup service")
            << "markup" << link << "T"
            << "&lt;a href=\"file:///etc/hostname\"&gt;open&lt;/a&gt;";
        // The title is not treated as HTML: its tags are kept and escaped, where a body's tags
        // would be removed.
        QTest::newRow("markup in the title")
            << "markup" << q("{'guid':'t','title':'<b>Big</b> & <i>news</i>'}")
            << "&lt;b&gt;Big&lt;/b&gt; &amp; &lt;i&gt;news&lt;/i&gt;"
            << "";
        QTest::newRow("tag in a description")
            << "markup"
            << q("{'id':'d','title':'T','description':'<img src=\\'http://127.0.0.1:9/b\\'> 1 > 0'}") << "T"
            << "&lt;img src=\"http://127.0.0.1:9/b\"&gt; 1 &gt; 0";
        // The title's bare ampersand is escaped once. The body's &amp; is first decoded to "&" and
        // then escaped, so it ends as &amp; and not as &amp;amp;.
        QTest::newRow("ampersand") << "markup" << q("{'guid':'a','title':'Q&A','body':'<p>A &amp; B</p>'}")
                                   << "Q&amp;A"
                                   << "A &amp; B";
        // Such a service shows text as it is, and would show the escapes too.
        QTest::newRow("service without markup") << "plain" << link << "T"
                                                << "<a href=\"file:///etc/hostname\">open</a>";
        // When the capabilities cannot be read, the service is taken for one that reads markup.
        // Visible escapes are accepted there rather than text turning into markup.
        QTest::newRow("service that does not say") << "unknown" << link << "T"
                                                   << "&lt;a href=\"file:///etc/hostname\"&gt;open&lt;/a&gt;";
    }
    // The alert's title and body reach the desktop as text, whatever markup they hold.
    void textsShownAsText() {
        QFETCH(QString, service);
        QFETCH(QByteArray, alert);
        QFETCH(QString, summary);
        QFETCH(QString, body);
        // Must be set before connectNotifier(): whether texts are escaped is already settled when
        // connecting, as the comparison before the check shows.
        if (service == "markup")
            m_fake.capabilities << QStringLiteral("body-markup");
        m_fake.failCapabilities = service == "unknown";
        writeCustomAlerts("{\"alerts\":[" + alert + "]}");
        useServer(*m_custom);
        connectNotifier();
        // The cast holds because connectNotifier() has just installed this very type.
        QCOMPARE(static_cast<FreedesktopNotifier*>(NotificationService::notifier())->sendsEscaped(),
                 service != "plain");
        check();
        QCOMPARE(m_fake.shown.size(), 1);
        QCOMPARE(m_fake.shown.first().summary, summary);
        QCOMPARE(m_fake.shown.first().body, body);
    }

    // The sample server's hostile news: an image in the title, a link written as references in
    // the body.
    void hostileNewsFromTheServer() {
        m_fake.capabilities << QStringLiteral("body-markup");
        useServer(*m_real);
        m_real->setHtmlText("/apis/alerts/*");
        QVERIFY(prefs()->setValueNow("app_language", QString("E")));
        connectNotifier();
        check();
        QCOMPARE(m_fake.shown.size(), 1);
        const QString image = QStringLiteral("img src=\"%1\"").arg(m_real->beaconUrl());
        // The image tag in the title survives as escaped text, since a title is not stripped of
        // tags.
        QCOMPARE(m_fake.shown.first().summary, "&lt;" + image + "&gt;Sample catalogue updated");
        QCOMPARE(
            m_fake.shown.first().body,
            QString("&lt;a href=\"file:///etc/hostname\"&gt;link&lt;/a&gt; New sample songs and videos were "
                    "added to the demo catalogue. Read more \u203A"));
    }

    // With "token" the check stops at its first request. With "alerts list" the token is had
    // normally, so the request redirected is the one that carries it.
    void alertsStayOnTheirHost_data() {
        QTest::addColumn<QString>("pattern");
        QTest::newRow("token") << "/tokens/*";
        QTest::newRow("alerts list") << "/apis/alerts/*";
        QTest::newRow("both") << "*";
    }
    // Redirected to another host (still loopback), neither the token request nor the list (which
    // carries the token) follows: nothing arrives there, nothing is shown, the check says why.
    void alertsStayOnTheirHost() {
        QFETCH(QString, pattern);
        useServer(*m_real);
        m_real->setOtherHostRedirect(pattern);
        // The other host has to be up, or its request count of zero would prove nothing.
        QVERIFY(!m_real->otherHostOrigin().isEmpty());
        connectNotifier();
        LogCapture log;
        check();
        QCOMPARE(m_real->otherHostRequestCount(), 0);
        QCOMPARE(m_fake.shown.size(), 0);
        QVERIFY(log.containsPrefix("Error checking JW notifications: "));
        m_real->clearFaults();
        check();
        QCOMPARE(m_fake.shown.size(), 1);
    }

    void clickAfterCloseOpensNothing() {
        connectNotifier();
        check();
        QCOMPARE(m_fake.shown.size(), 1);
        auto* notifier = static_cast<FreedesktopNotifier*>(NotificationService::notifier());
        // The notifier keeps one entry for each notification that can still be clicked.
        QCOMPARE(notifier->pendingCount(), 1);
        // An action other than "default" must not open the address, although the notification is
        // still pending at this point.
        emit m_fake.ActionInvoked(m_fake.shown.first().id, QStringLiteral("other-action"));
        emit m_fake.NotificationClosed(m_fake.shown.first().id, 2);
        // Waits until the close has arrived, so the click below meets an id that is no longer
        // known.
        QTRY_COMPARE(notifier->pendingCount(), 0);
        click(m_fake.shown.first().id);
        // Another program's click arrives later than ours would have; nothing was opened meanwhile.
        writeCustomAlerts(q("{'alerts':[{'id':'later','url':'/later'}]}"));
        useServer(*m_custom);
        // The fake's list still holds the first notification, so this one gets id 101 and the late
        // click on 100 cannot be mistaken for it.
        check();
        click(m_fake.shown.last().id);
        QTRY_COMPARE(m_opened.size(), 1);
        QCOMPARE(m_opened.first(), QUrl(kSite + "/later"));
    }

    // The values lack a leading slash and so run on from the host name when joined to the site.
    // "@evil.example/x" turns the site's name into user info and makes evil.example the host,
    // ".evil.example/x" lengthens the host name, and ":8443/x" changes the port.
    void unsafeAddressOpensNothing_data() {
        QTest::addColumn<QString>("url");
        QTest::newRow("user info moves the host") << "@evil.example/x";
        QTest::newRow("longer host name") << ".evil.example/x";
        QTest::newRow("other port") << ":8443/x";
    }

    void unsafeAddressOpensNothing() {
        QFETCH(QString, url);
        writeCustomAlerts("{\"alerts\":[{\"id\":\"u\",\"title\":\"T\",\"url\":\"" + url.toUtf8() + "\"}]}");
        useServer(*m_custom);
        connectNotifier();
        LogCapture log;
        check();
        // The address does not keep the notification from being shown. It is judged at the click.
        QCOMPARE(m_fake.shown.size(), 1);
        click(m_fake.shown.first().id);
        // An opening that does not happen cannot be waited for. The log line marks the moment the
        // click was handled, and only then does an empty m_opened mean something.
        QTRY_VERIFY(log.count("Notification address not opened: " + kSite + url) == 1);
        QCOMPARE(m_opened.size(), 0);
    }

    // Rows with a fault use the sample server, and rows with an answer use the custom one. A list
    // that answers 500, is empty or has no id ends quietly, while a lost connection, unreadable
    // JSON or a member of the wrong type writes the error line.
    void failedChecks_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("errorLine");
        QTest::newRow("answer is not JSON") << "malformed" << QByteArray() << true;
        QTest::newRow("status 500") << "500" << QByteArray() << false;
        QTest::newRow("no connection") << "drop" << QByteArray() << true;
        QTest::newRow("empty list") << "" << q("{'alerts':[]}") << false;
        QTest::newRow("no id") << "" << q("{'alerts':[{'title':'T'}]}") << false;
        QTest::newRow("title not text") << "" << q("{'alerts':[{'id':1,'title':5}]}") << true;
        QTest::newRow("description not text") << "" << q("{'alerts':[{'id':1,'description':[1]}]}") << true;
        QTest::newRow("alert not an object") << "" << q("{'alerts':['x']}") << true;
        QTest::newRow("body not text") << "" << q("{'alerts':[{'guid':'g','body':{'html':1}}]}") << true;
    }

    // Nothing is shown, the stored id stays, and only real failures write the line.
    void failedChecks() {
        QFETCH(QString, fault);
        QFETCH(QByteArray, answer);
        QFETCH(bool, errorLine);
        // No fixture has the id "old", so an alert accepted by mistake would replace it.
        QVERIFY(prefs()->setValueNow("last_notification_id", QString("old")));
        if (!answer.isEmpty()) {
            writeCustomAlerts(answer);
            useServer(*m_custom);
        }
        const QString path = QStringLiteral("/apis/alerts/list");
        if (fault == "malformed")
            m_sample->setMalformed(path);
        else if (fault == "500")
            m_sample->setStatus(path, 500);
        else if (fault == "drop")
            m_sample->setDropConnection(path);
        connectNotifier();
        LogCapture log;
        check();
        QCOMPARE(m_fake.shown.size(), 0);
        QCOMPARE(prefs()->getString("last_notification_id"), QString("old"));
        // Compared with the expected value rather than just verified, so the quiet rows fail if a
        // line does appear.
        QCOMPARE(log.containsPrefix("Error checking JW notifications: "), errorLine);
    }

    // A notification the desktop refused is tried again at the next check.
    void refusedNotificationIsRetried() {
        connectNotifier();
        m_fake.failNotify = true;
        LogCapture log;
        check();
        // The text after the prefix is the fake's own D-Bus error message, passed on by the
        // notifier.
        QCOMPARE(log.count("Error checking JW notifications: display is busy"), 1);
        // The id is stored only after the desktop has accepted the notification. Stored earlier,
        // the refused alert would count as shown and be lost.
        QVERIFY(!prefs()->contains("last_notification_id"));
        m_fake.failNotify = false;
        check();
        QCOMPARE(m_fake.shown.size(), 1);
        QCOMPARE(prefs()->getString("last_notification_id"), QString("48214"));
    }

    void noNotificationServiceGoesOn() {
        unregisterFake();
        LogCapture log;
        QCoro::waitFor(NotificationService::initialize());
        QVERIFY(log.containsPrefix("Error initializing notifications: "));
        // The line must be longer than its prefix, meaning that some reason follows it. first() is
        // valid because the check above has found such a line.
        QVERIFY(log.lines().filter("Error initializing notifications: ").first().size() >
                QString("Error initializing notifications: ").size());
        QVERIFY(!NotificationService::isPeriodicCheckRunning());
        // Without an argument all requests count: no token, list or other request was made.
        QCOMPARE(m_sample->requestCount(), 0);
    }

    // Without a shortened period the check repeats every 21,600 seconds, and keeps repeating.
    void periodIsSixHours() {
        QCoro::waitFor(NotificationService::initialize());
        QVERIFY(NotificationService::isPeriodicCheckRunning());
        QTRY_COMPARE(m_fake.shown.size(), 1); // the check at once
        QTimer* period = nullptr;
        // The timer is found as a direct child of the application object and by its exact interval
        // of 21,600,000 ms. The test depends on the service giving it that parent.
        for (QTimer* t : QCoreApplication::instance()->findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
            if (t->isActive() && t->interval() == 21600 * 1000)
                period = t;
        QVERIFY(period);
        QVERIFY(!period->isSingleShot());
        // The check stores the id after the desktop's answer; let it land in this test's store.
        QTRY_COMPARE(prefs()->getString("last_notification_id"), QString("48214"));
    }

    // initialize() checks at once and then on every tick of the (here shortened) period.
    void initializeStartsPeriodicCheck() {
        writeCustomAlerts(q("{'alerts':[{'id':'first','title':'One'}]}"));
        useServer(*m_custom);
        // Has to come before initialize(), which starts the periodic check.
        NotificationService::setCheckIntervalForTest(300);
        QCoro::waitFor(NotificationService::initialize());
        QVERIFY(NotificationService::isPeriodicCheckRunning());
        QTRY_COMPARE(m_fake.shown.size(), 1);
        QCOMPARE(m_fake.shown.first().app, QString("Brelta"));

        // The new alert goes ahead of the old one, because the check looks at the head of the
        // list.
        writeCustomAlerts(q("{'alerts':[{'id':'second','title':'Two'},{'id':'first','title':'One'}]}"));
        // Returns as soon as the second notification is there. The 20 seconds are only an upper
        // bound for a slow machine, far above the 300 ms period.
        QTRY_COMPARE_WITH_TIMEOUT(m_fake.shown.size(), 2, 20000);
        QCOMPARE(m_fake.shown.last().summary, QString("Two"));
        // The fake records the call before the reply reaches the service, which then stores the id.
        QTRY_COMPARE(prefs()->getString("last_notification_id"), QString("second"));
        QCOMPARE(NotificationService::checkIntervalMs(), 300);
        // Besides stopping the service, this brings back the normal period, so a shortened one
        // cannot leak into another test.
        NotificationService::resetForTest();
        QCOMPARE(NotificationService::checkIntervalMs(), 21600 * 1000);
    }
};

// Creates a QCoreApplication, which gives timers, sockets and D-Bus their event loop without
// needing a display.
QTEST_GUILESS_MAIN(TestNotificationService)
#include "tst_notificationservice.moc"
