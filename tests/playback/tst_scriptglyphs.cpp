// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/QmlModules.h"
#include "app/QmlRegistration.h"
#include "app/ServiceRegistry.h"
#include "settings/PreferencesStore.h"

#include <QDir>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QtTest>
#include <memory>

// Titles in the catalogue's scripts, shown by the real video and audio tiles on a real screen:
// every character gets a glyph from the installed fonts (no empty boxes), and right-to-left titles
// read and align right to left. The screen is saved as script-glyphs.png for a person to look at.
namespace {
// One row of the shared table: the script becomes the test row's name, and the UTF-8 text is both
// what the tiles show and what the test looks for, so the two cannot drift apart.
struct Title {
    const char* script;
    const char* text;
    bool rightToLeft;
};
const Title kTitles[] = {
    {"Japanese", "夕べの光と静かな歌", false},
    {"Korean", "저녁의 빛과 조용한 노래", false},
    {"Chinese", "晚上的光和安静的歌", false},
    {"Arabic", "نور المساء وأغنية هادئة", true},
    {"Hebrew", "אור הערב ושיר שקט", true},
    {"Hindi", "शाम की रोशनी और शांत गीत", false},
    {"Thai", "แสงยามเย็นและเพลงเงียบ", false},
    {"Russian", "Вечерний свет и тихая песня", false},
    {"Greek", "Βραδινό φως και ήσυχο τραγούδι", false},
};

// Walks the visual tree through childItems(), because items made by a Repeater are found there.
// Matching with inherits() also accepts types derived from QQuickText, such as a Controls Label.
// The whole text property must be equal, and the search goes on below a match.
void findTexts(QQuickItem* root, const QString& text, QList<QQuickItem*>* found) {
    if (root->inherits("QQuickText") && root->property("text").toString() == text)
        found->append(root);
    for (QQuickItem* child : root->childItems())
        findTexts(child, text, found);
}
} // namespace

class TestScriptGlyphs : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Declared before the window so that it is destroyed after it: QML objects must not outlive
    // their engine.
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;

private slots:
    // Builds the one window that every title is checked in. The preferences are opened in the
    // temporary directory and handed to the registry before any QML object is created, so the
    // tiles find them in place.
    void initTestCase() {
        PreferencesStore::openAt(m_dir.filePath("preferences.json"));
        ServiceRegistry::instance().setPreferences(PreferencesStore::open());
        registerBreltaTypes();
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/"));
        QVariantList titles;
        for (const Title& t : kTitles)
            titles << QString::fromUtf8(t.text);
        // Must be set before create(), because both Repeaters read it as their model while the
        // window is being built.
        m_engine->rootContext()->setContextProperty("titles", titles);
        QQmlComponent component(m_engine.get());
        // Each title appears once per column, and the two 440 wide columns with the 12 between
        // them take 892 of the window's 900, so a title can lie wholly inside it.
        component.setData(R"(
import QtQuick
import QtQuick.Controls
import Brelta.Ui
import Brelta.Playback
ApplicationWindow {
    width: 900; height: 880; visible: true
    color: Theme.background
    Row {
        spacing: 12
        Column {
            width: 440
            Repeater {
                model: titles
                VideoListTile { required property string modelData; width: 440
                                media: ({ guid: "v" + modelData, title: modelData, type: "video" }) }
            }
        }
        Column {
            width: 440
            Repeater {
                model: titles
                AudioListTile { required property string modelData; width: 440
                                 media: ({ guid: "a" + modelData, title: modelData, type: "audio" }) }
            }
        }
    }
})",
                          QUrl());
        QObject* root = component.create();
        QVERIFY2(root, qPrintable(component.errorString()));
        // create() leaves ownership with the caller, so the window is kept in the unique_ptr.
        m_window.reset(qobject_cast<QQuickWindow*>(root));
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // qWait() keeps the event loop running, which lets pending layout and drawing happen
        // before the picture is taken.
        QTest::qWait(300);
        const QImage shot = m_window->grabWindow();
        QVERIFY(!shot.isNull());
        // The result of save() is not checked, so a picture that cannot be written does not fail
        // the test.
        shot.save(QStringLiteral(QT_TESTCASE_BUILDDIR "/script-glyphs.png"));
    }
    void cleanupTestCase() {
        // The window goes first, then its engine, and the services last, once no QML object is
        // left to use them.
        m_window.reset();
        m_engine.reset();
        ServiceRegistry::instance().dispose();
    }

    void titleIsReadable_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("rightToLeft");
        for (const Title& t : kTitles)
            QTest::newRow(t.script) << QString::fromUtf8(t.text) << t.rightToLeft;
    }
    void titleIsReadable() {
        QFETCH(QString, title);
        QFETCH(bool, rightToLeft);
        QList<QQuickItem*> labels;
        findTexts(m_window->contentItem(), title, &labels);
        QCOMPARE(labels.size(), 2); // the video tile's and the audio tile's
        for (QQuickItem* label : std::as_const(labels)) {
            checkLabel(label, title, rightToLeft);
            // A failed QVERIFY or QCOMPARE only returns from checkLabel(), so the loop has to ask
            // for the failure itself to stop at the first bad label.
            if (QTest::currentTestFailed())
                return;
        }
    }

private:
    void checkLabel(QQuickItem* label, const QString& title, bool rightToLeft) {
        QVERIFY(label->width() > 0 && label->height() > 0);
        // The label's position is relative to its parent, so it is mapped to the scene before
        // being compared with the window. The whole rectangle must fit; a title cut off by an edge
        // fails.
        const QRectF inScene = label->mapRectToScene(QRectF(0, 0, label->width(), label->height()));
        QVERIFY2(QRectF(0, 0, m_window->width(), m_window->height()).contains(inScene),
                 "the title is off screen");

        // Each character has a real glyph in the font the label uses or in a fallback font.
        QTextLayout layout(title, label->property("font").value<QFont>());
        // The title is laid out again here because the label does not expose its glyphs. Lines can
        // be created only between beginLayout() and endLayout(), and without a line there would be
        // no glyph runs.
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        int glyphs = 0;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            // Glyph index 0 is the font's missing-glyph symbol. Text that needs fallback fonts is
            // split into one run per font, so the message can name the font at fault.
            for (const quint32 index : run.glyphIndexes())
                QVERIFY2(index != 0, qPrintable("an empty box in font " + run.rawFont().familyName()));
            glyphs += int(run.glyphIndexes().size());
            // Only right-to-left titles have their run direction tested; the others are covered by
            // the alignment check below.
            if (rightToLeft)
                QVERIFY(run.isRightToLeft());
        }
        QVERIFY(glyphs > 0);

        // Right-to-left titles start at the right edge of their row.
        const int alignment = label->property("effectiveHorizontalAlignment").toInt();
        QCOMPARE(alignment & Qt::AlignHorizontal_Mask,
                 rightToLeft ? int(Qt::AlignRight) : int(Qt::AlignLeft));

        // Something is drawn where the label is: ink differs from the row's background.
        const QImage shot = m_window->grabWindow();
        const QRectF box = label->mapRectToScene(QRectF(0, 0, label->width(), label->height()));
        // The picture is in device pixels and the label in logical ones. At a ratio of 2, a box at
        // x 100 and 300 wide covers 600 pixels from pixel 200. Intersecting with the picture keeps
        // pixel() within range after rounding.
        const qreal dpr = shot.devicePixelRatio();
        const QRect area =
            QRect(int(box.x() * dpr), int(box.y() * dpr), int(box.width() * dpr), int(box.height() * dpr)) &
            shot.rect();
        // Counts light pixels, which presumes light text on a dark row. QRect's bottom() and
        // right() are the last pixels inside, hence the <= in the loops; an empty area gives 0 and
        // fails.
        int bright = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qGray(shot.pixel(x, y)) > 160)
                    ++bright;
        QVERIFY2(bright > 20, "no text drawn in the title's box");
    }
};

int main(int argc, char** argv) {
    // The style has to be chosen before any QML that imports Qt Quick Controls is loaded, which
    // happens in initTestCase().
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QGuiApplication app(argc, argv);
    TestScriptGlyphs test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_scriptglyphs.moc"
