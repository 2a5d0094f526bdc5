// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "devserver/DevServer.h"
#include "playback/SubtitleTrack.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The sample server's subtitle file shows "Brelta sample subtitle" from 0.5 s to 3.5 s.
class TestSubtitleTrack : public QObject {
    Q_OBJECT
    std::unique_ptr<DevServer> server;
    // Holds the subtitle files the tests write and is deleted with the test object.
    QTemporaryDir dir;

    // Returns the full path. The file is closed when f goes out of scope, so its contents are on
    // disk before the caller can open it.
    QString write(const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    }

private slots:
    void initTestCase() {
        server = std::make_unique<DevServer>(QStringLiteral(BRELTA_DEVSERVER_DATA));
        QVERIFY(server->listen(0));
    }

    void sources_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("textAt1s");
        // The cue covers 1 s, where sources() reads the text, and its bold tags must be gone from
        // the plain text.
        const QString local = write("local.vtt", "WEBVTT\n\n00:00.000 --> 00:02.000\nLocal <b>line</b>\n");
        QTest::newRow("web address") << server->origin() + "/media/sample.vtt" << int(SubtitleTrack::Ready)
                                     << "Brelta sample subtitle";
        QTest::newRow("local path") << local << int(SubtitleTrack::Ready) << "Local line";
        QTest::newRow("file address")
            << QUrl::fromLocalFile(local).toString() << int(SubtitleTrack::Ready) << "Local line";
        QTest::newRow("not found") << server->origin() + "/media/none.vtt" << int(SubtitleTrack::Failed)
                                   << "";
        QTest::newRow("missing file") << dir.filePath("none.vtt") << int(SubtitleTrack::Failed) << "";
        // Content that loads but holds no cues counts as Ready with no text; Failed is kept for
        // sources that cannot be read.
        QTest::newRow("not subtitles")
            << server->origin() + "/media/tone-a.mp3" << int(SubtitleTrack::Ready) << "";
    }
    void sources() {
        QFETCH(QString, source);
        QFETCH(int, status);
        QFETCH(QString, textAt1s);
        SubtitleTrack track;
        // The position is set before the source, so the cue for 1 s must show up on loading alone,
        // without another setPosition().
        track.setPosition(1000);
        track.setSource(source);
        // This relies on setSource() leaving the Empty state before it returns. Otherwise the wait
        // would end at once and the status comparison would fail.
        QTRY_VERIFY(track.status() != SubtitleTrack::Loading);
        QCOMPARE(int(track.status()), status);
        QCOMPARE(track.text(), textAt1s);
    }

    void textFollowsThePosition() {
        SubtitleTrack track;
        QSignalSpy text(&track, &SubtitleTrack::textChanged);
        track.setSource(server->origin() + "/media/sample.vtt");
        QTRY_COMPARE(track.status(), SubtitleTrack::Ready);
        QCOMPARE(track.cueCount(), 1);
        QCOMPARE(track.text(), QString());
        track.setPosition(600);
        QCOMPARE(track.text(), QString("Brelta sample subtitle"));
        track.setPosition(2000); // the same cue: no new notification
        // The end of a cue is exclusive: at exactly 3.5 s the text is already gone.
        track.setPosition(3500);
        QCOMPARE(track.text(), QString());
        // One notification for the text appearing at 600 and one for it vanishing at 3500; loading
        // at position 0 changed no text and sent none.
        QCOMPARE(text.count(), 2);
        track.setSource({});
        QCOMPARE(track.status(), SubtitleTrack::Empty);
        QCOMPARE(track.cueCount(), 0);
    }

    // The text for the screen comes as StyledText: the cue's <b> stays, its escaped image is text.
    void styledTextIsEscaped() {
        // Makes the shared server answer with a cue holding an escaped image tag and a real bold
        // tag. clearFaults() at the end restores the normal file for the next test.
        server->setHtmlText("/media/sample.vtt");
        SubtitleTrack track;
        track.setPosition(1000);
        track.setSource(server->origin() + "/media/sample.vtt");
        QTRY_COMPARE(track.status(), SubtitleTrack::Ready);
        const QString image = QStringLiteral("img src=\"%1\"").arg(server->beaconUrl());
        // Plain text has its entities decoded and its tags removed, so the image shows as literal
        // characters. The styled form keeps the entities, so a StyledText item draws those
        // characters and does not load the address.
        QCOMPARE(track.text(), "<" + image + "> Brelta sample subtitle");
        QCOMPARE(track.styledText(), "&lt;" + image + "&gt; <b>Brelta sample subtitle</b>");
        track.setPosition(3500);
        QCOMPARE(track.text(), QString());
        QCOMPARE(track.styledText(), QString());
        server->clearFaults();
    }

    void aLaterSourceWins() {
        // Position 1000 lies within both files' cues, so if the delayed answer were taken it would
        // replace "Other" and be noticed. The later wait of 500 outlasts the 300 delay.
        server->setDelay("/media/sample.vtt", 300);
        SubtitleTrack track;
        track.setPosition(1000);
        track.setSource(server->origin() + "/media/sample.vtt");
        track.setSource(write("other.vtt", "WEBVTT\n\n00:00.000 --> 00:05.000\nOther\n"));
        QTRY_COMPARE(track.status(), SubtitleTrack::Ready);
        QTest::qWait(500); // the slow answer arrives and is dropped
        QCOMPARE(track.text(), QString("Other"));
        server->clearFaults();
    }
};

// The waits above need the application object made here, whose event loop delivers the network
// answers.
QTEST_MAIN(TestSubtitleTrack)
#include "tst_subtitletrack.moc"
