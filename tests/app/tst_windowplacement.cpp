// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window opens: the first start fits the screen, a stored place comes back cut to its
// screen, and hostile or lost stored values give the first-start place. The last case runs the
// real preferences file and a real window.
#include "app/WindowPlacement.h"
#include "settings/PreferencesStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using WindowPlacement::Placement;

namespace {
const QRect kLaptop(0, 0, 1366, 768 - 32); // a 1366x768 screen with a 32 px panel at the bottom
const QRect kLarge(0, 0, 1920, 1080);
const QRect kRight(1920, 0, 1280, 1024); // a second screen right of the large one

QJsonValue json(const char* text) {
    const QByteArray wrapped = QByteArray("[") + text + "]";
    return QJsonDocument::fromJson(wrapped).array().at(0);
}
} // namespace

class TestWindowPlacement : public QObject {
    Q_OBJECT
private slots:
    void restore_data() {
        QTest::addColumn<QJsonValue>("stored");
        QTest::addColumn<QList<QRect>>("areas");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("maximized");

        // First starts: the preferred size where it fits, else the available area, centred.
        QTest::newRow("first start, large screen")
            << QJsonValue() << QList<QRect>{kLarge} << QRect(360, 140, 1200, 800) << false;
        QTest::newRow("first start, 1366x768")
            << QJsonValue() << QList<QRect>{kLaptop} << QRect(83, 0, 1200, 736) << false;
        QTest::newRow("no screen known") << QJsonValue() << QList<QRect>{} << QRect(0, 0, 1200, 800) << false;
        // A stored place comes back as it was.
        QTest::newRow("stored")
            << json(R"({"x": 100, "y": 50, "width": 900, "height": 600, "maximized": false})")
            << QList<QRect>{kLarge} << QRect(100, 50, 900, 600) << false;
        QTest::newRow("stored maximised")
            << json(R"({"x": 10, "y": 20, "width": 1000, "height": 700, "maximized": true})")
            << QList<QRect>{kLarge} << QRect(10, 20, 1000, 700) << true;
        QTest::newRow("on the second screen")
            << json(R"({"x": 2000, "y": 100, "width": 800, "height": 600})") << QList<QRect>{kLarge, kRight}
            << QRect(2000, 100, 800, 600) << false;
        // Stored on a larger screen: cut to this one and moved inside it.
        QTest::newRow("larger than the screen")
            << json(R"({"x": 300, "y": 200, "width": 1800, "height": 1000})") << QList<QRect>{kLaptop}
            << QRect(0, 0, 1366, 736) << false;
        QTest::newRow("hanging over the edge")
            << json(R"({"x": 1000, "y": 500, "width": 800, "height": 600})") << QList<QRect>{kLaptop}
            << QRect(566, 136, 800, 600) << false;
        QTest::newRow("below the minimum") << json(R"({"x": 10, "y": 10, "width": 300, "height": 200})")
                                           << QList<QRect>{kLarge} << QRect(10, 10, 360, 560) << false;
        // Off every screen (a screen that is gone): the first-start place, the state kept.
        QTest::newRow("off every screen")
            << json(R"({"x": 5000, "y": 5000, "width": 800, "height": 600, "maximized": true})")
            << QList<QRect>{kLarge} << QRect(360, 140, 1200, 800) << true;
        QTest::newRow("a corner left on screen")
            << json(R"({"x": -790, "y": -590, "width": 800, "height": 600})") << QList<QRect>{kLarge}
            << QRect(360, 140, 1200, 800) << false;
        QTest::newRow("second screen gone") << json(R"({"x": 2000, "y": 100, "width": 800, "height": 600})")
                                            << QList<QRect>{kLarge} << QRect(360, 140, 1200, 800) << false;
        // Hostile values: the first-start place.
        QTest::newRow("not an object")
            << json(R"("1200x800")") << QList<QRect>{kLarge} << QRect(360, 140, 1200, 800) << false;
        QTest::newRow("an array") << json("[1, 2, 3, 4]") << QList<QRect>{kLarge}
                                  << QRect(360, 140, 1200, 800) << false;
        QTest::newRow("text numbers") << json(R"({"x": "1", "y": "2", "width": "800", "height": "600"})")
                                      << QList<QRect>{kLarge} << QRect(360, 140, 1200, 800) << false;
        QTest::newRow("a field missing") << json(R"({"x": 1, "y": 2, "width": 800})") << QList<QRect>{kLarge}
                                         << QRect(360, 140, 1200, 800) << false;
        QTest::newRow("huge") << json(R"({"x": 0, "y": 0, "width": 1e300, "height": 1e300})")
                              << QList<QRect>{kLarge} << QRect(360, 140, 1200, 800) << false;
        QTest::newRow("negative size") << json(R"({"x": 0, "y": 0, "width": -800, "height": 600})")
                                       << QList<QRect>{kLarge} << QRect(360, 140, 1200, 800) << false;
        QTest::newRow("far away")
            << json(R"({"x": -2147483648, "y": 2147483647, "width": 800, "height": 600})")
            << QList<QRect>{kLarge} << QRect(360, 140, 1200, 800) << false;
        QTest::newRow("maximised as text")
            << json(R"({"x": 10, "y": 20, "width": 800, "height": 600, "maximized": "yes"})")
            << QList<QRect>{kLarge} << QRect(10, 20, 800, 600) << false;
    }
    void restore() {
        QFETCH(QJsonValue, stored);
        QFETCH(QList<QRect>, areas);
        QFETCH(QRect, geometry);
        QFETCH(bool, maximized);
        const Placement p = WindowPlacement::restore(stored, areas);
        QCOMPARE(p.geometry, geometry);
        QCOMPARE(p.maximized, maximized);
    }

    // What is recorded comes back unchanged.
    void recordRoundTrip() {
        const QRect g(40, 30, 1000, 700);
        const Placement p = WindowPlacement::restore(WindowPlacement::record(g, true), {kLarge});
        QCOMPARE(p.geometry, g);
        QVERIFY(p.maximized);
    }

    // A real window writes its place into the real preferences file as it moves and closes.
    void aWindowIsRemembered() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("preferences.json"));
        {
            PreferencesStore prefs(path);
            QQuickWindow window;
            window.setGeometry(50, 60, 700, 600);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            WindowPlacement::remember(&window, &prefs);
            window.setGeometry(80, 90, 640, 580);
            QTRY_COMPARE(prefs.value(QLatin1String(WindowPlacement::preferencesKey))
                             .toObject()
                             .value(QStringLiteral("width"))
                             .toInt(),
                         640);
            window.resize(720, 610);
            window.close();
        }
        PreferencesStore again(path);
        const QJsonObject stored = again.value(QLatin1String(WindowPlacement::preferencesKey)).toObject();
        QCOMPARE(stored.value(QStringLiteral("width")).toInt(), 720);
        QCOMPARE(stored.value(QStringLiteral("height")).toInt(), 610);
        QCOMPARE(stored.value(QStringLiteral("maximized")).toBool(true), false);
    }
};

QTEST_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
