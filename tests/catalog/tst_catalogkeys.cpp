// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue's fixed keys, and the sample server built from the same lists.
#include "catalog/CatalogKeys.h"
#include "devserver/SyntheticCatalog.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QtTest>

// Checks the key lists themselves, then that the generated catalogue and the sample files on disk
// follow them. A key added to a list must reach those places as well.
class TestCatalogKeys : public QObject {
    Q_OBJECT
private slots:
    void listsHoldEachKeyOnce_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("root"); // a key the list must not hold, or ""
        QTest::addColumn<int>("size");
        // The sizes are written out on purpose of comparison: adding or removing a key fails here
        // until the number is changed with it.
        QTest::newRow("audio fallbacks") << CatalogKeys::audioFallbacks() << CatalogKeys::audioRoot() << 17;
        QTest::newRow("video fallbacks") << CatalogKeys::videoFallbacks() << CatalogKeys::videoRoot() << 12;
        QTest::newRow("main keys") << CatalogKeys::mainKeys() << CatalogKeys::featured() << 21;
        QTest::newRow("audio main keys") << CatalogKeys::audioMainKeys() << CatalogKeys::videoRoot() << 10;
    }
    void listsHoldEachKeyOnce() {
        QFETCH(QStringList, keys);
        QFETCH(QString, root);
        QFETCH(int, size);
        QCOMPARE(keys.size(), size);
        // A set drops repeated keys, so equal sizes mean that no key occurs twice.
        QCOMPARE(QSet<QString>(keys.cbegin(), keys.cend()).size(), keys.size());
        QVERIFY(!keys.contains(root));
        // Keys become part of a request path and of a file name, where a slash or a question mark
        // would change what is asked for.
        for (const QString& key : keys)
            QVERIFY2(!key.isEmpty() && !key.contains(u'/') && !key.contains(u'?'), qPrintable(key));
    }

    void audioMainKeysAreMainKeys() {
        const QStringList main = CatalogKeys::mainKeys();
        QCOMPARE(main.first(), CatalogKeys::videoRoot());
        QCOMPARE(main.at(1), CatalogKeys::audioRoot());
        for (const QString& key : CatalogKeys::audioMainKeys())
            QVERIFY2(main.contains(key), qPrintable(key));
    }

    // The generated catalogue lists the main keys first, in order, then Home's two lists; its audio
    // sections have square artwork only.
    void syntheticCatalogueUsesTheKeys() {
        const QStringList main = CatalogKeys::mainKeys();
        // The first argument equals the number of main keys, so the generated list holds exactly
        // those before Home's two.
        const SyntheticCatalog catalog(int(main.size()), 1, 1);
        const QStringList keys = catalog.keys();
        QCOMPARE(keys.mid(0, main.size()), main);
        QCOMPARE(keys.mid(keys.size() - 2), (QStringList{CatalogKeys::featured(), CatalogKeys::latest()}));
        const QStringList audio = CatalogKeys::audioMainKeys();
        for (const QString& key : main) {
            const QJsonObject category =
                QJsonDocument::fromJson(catalog.answer("E", key, "http://127.0.0.1:1"))
                    .object()
                    .value("category")
                    .toObject();
            QCOMPARE(category.value("key").toString(), key);
            const bool wide = category.value("images").toObject().contains("lss");
            // Exactly one of the two must hold for each main key: it has wide "lss" artwork, or it
            // is an audio key.
            QVERIFY2(wide != audio.contains(key), qPrintable(key));
        }
    }

    // The sample data answers every key a full update fetches, and both roots, in both languages.
    void sampleDataHasEveryMainKey_data() {
        QTest::addColumn<QString>("lang");
        QTest::newRow("Spanish") << "S";
        QTest::newRow("English") << "E";
    }
    void sampleDataHasEveryMainKey() {
        QFETCH(QString, lang);
        QStringList keys = CatalogKeys::mainKeys();
        // With the two Home lists added to the 21 main keys, 23 files are opened for each
        // language.
        keys << CatalogKeys::featured() << CatalogKeys::latest();
        // std::as_const keeps the range loop from detaching the shared list.
        for (const QString& key : std::as_const(keys)) {
            // BRELTA_DEVSERVER_DATA must be a string literal, since it is joined to "/catalog/" at
            // compile time.
            QFile f(QStringLiteral(BRELTA_DEVSERVER_DATA "/catalog/") + lang + u'/' + key +
                    QStringLiteral(".json"));
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
            const QJsonObject category =
                QJsonDocument::fromJson(f.readAll()).object().value("category").toObject();
            // A file that does not parse gives an empty key, so this catches broken JSON as well
            // as an answer stored under the wrong name.
            QCOMPARE(category.value("key").toString(), key);
        }
    }
};

QTEST_GUILESS_MAIN(TestCatalogKeys)
#include "tst_catalogkeys.moc"
