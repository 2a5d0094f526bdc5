// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// MediaItem as QML sees it: a value type of the module BreltaCore.
#include "app/QmlRegistration.h"
#include "catalog/MediaItem.h"

#include <QJsonDocument>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>
#include <memory>

// Runs MediaItem through a real QML engine in both directions. A small component holds an item in
// a property and joins what it reads into one text, which is compared with a table; objects made
// by JavaScript then go back to C++ through fromVariant(). The import on this line keeps the
// module's plugin linked in when it is built statically, and initTestCase() registers the types
// before a test creates its engine.
Q_IMPORT_QML_PLUGIN(BreltaCorePlugin)

class TestMediaItemQml : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        qputenv("BRELTA_ARTWORK_ORIGIN", "https://art.example");
        registerBreltaTypes();
    }

    // The expected text holds six fields parted by bars: id, title, duration text, isVideo, number
    // of files, and the label of the first file.
    void readsPropertiesInQml_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("expected"); // what the component's "shown" reads
        // 65 seconds read 1:05, and the first label is the first in the source's order.
        QTest::newRow("video") << QByteArray(R"({"guid":"g","title":"T","type":"video","duration":65,)"
                                             R"("files":[{"label":"720p"},{"label":"360p"}]})")
                               << "g|T|1:05|true|2|720p";
        // The title serves as the id, the missing duration leaves the third field empty, and the
        // audio mimetype alone makes isVideo false.
        QTest::newRow("audio without a guid")
            << QByteArray(R"({"title":"Song","files":[{"mimetype":"audio/mpeg","label":"64kbps"}]})")
            << "Song|Song||false|1|64kbps";
        QTest::newRow("empty") << QByteArray("{}") << "|||true|0|";
    }
    void readsPropertiesInQml() {
        QFETCH(QByteArray, json);
        QFETCH(QString, expected);
        QQmlEngine engine;
        // Lets the engine look for modules among the compiled-in resources. It has to come before
        // setData(), which resolves the imports.
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        // "shown" and "original" are bindings on item, so they are worked out again when the test
        // sets it. The label is read only if there is a file, since reading it from a missing
        // entry would raise an error.
        component.setData("import QtQml\nimport BreltaCore\n"
                          "QtObject {\n"
                          "  property mediaItem item\n"
                          "  readonly property string shown: [item.id, item.title, item.durationText,\n"
                          "      item.isVideo, item.files.length,\n"
                          "      item.files.length > 0 ? item.files[0].label : ''].join('|')\n"
                          "  readonly property string original: JSON.stringify(item.json)\n"
                          "}",
                          QUrl());
        // The caller owns what create() returns. Declared after the engine and the component, the
        // pointer is destroyed before them.
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        const QJsonObject object = QJsonDocument::fromJson(json).object();
        // setProperty() returns true only for a declared property that takes the value, so this
        // also proves that the QML type and the C++ type match.
        QVERIFY(root->setProperty("item", QVariant::fromValue(MediaItem(object))));
        QCOMPARE(root->property("shown").toString(), expected);
        // Parsed again before comparing, so the spacing and member order of JSON.stringify do not
        // matter.
        QCOMPARE(QJsonDocument::fromJson(root->property("original").toString().toUtf8()).object(), object);
        QCOMPARE(root->property("item").value<MediaItem>(), MediaItem(object));
    }

    // What a JavaScript function hands to C++ as a QVariant: a map, or the script value itself.
    void takesWhatJavaScriptHandsOver() {
        QQmlEngine engine;
        // The parentheses make JavaScript read the braces as an object and not as a block.
        const QJSValue object = engine.evaluate(QStringLiteral("({guid: 'x', title: 'T', n: 2})"));
        QVERIFY(object.isObject());
        const QJsonObject expected{{"guid", "x"}, {"title", "T"}, {"n", 2}};
        QCOMPARE(MediaItem::fromVariant(QVariant::fromValue(object)).toJson(), expected);
        QCOMPARE(MediaItem::fromVariant(object.toVariant()).toJson(), expected);
        // A JavaScript array is an object too, so being an object is not enough for fromVariant()
        // to accept a value.
        QVERIFY(MediaItem::fromVariant(QVariant::fromValue(engine.evaluate("[1, 2]"))).isEmpty());
        QVERIFY(MediaItem::fromVariant(QVariant::fromValue(engine.evaluate("'text'"))).isEmpty());
    }
};

QTEST_MAIN(TestMediaItemQml)
#include "tst_mediaitem_qml.moc"
