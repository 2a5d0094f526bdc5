// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the downloads page's stored list with 100 and with 1000 records: the model reads the
// index's records, stats each file, sorts, and a window reads its first screenful of rows. The
// median and the slowest of 30 openings, per size and sort order.
#include "offline/OfflineFiles.h"
#include "offline/OfflineManager.h"
#include "platform/Clock.h"
#include "search/StoredDownloads.h"
#include "settings/PreferencesStore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>

namespace {
// Fills a temporary application folder with n made-up downloads and times how long a
// StoredDownloads model takes to open on it, first read directly, then through a ListView in a
// window. In measure() the order matters: environment variable, preferences and files come before
// the OfflineManager, and its index must be loaded before a clock starts, so that loading stays
// out of the figures. One manager serves all runs of a size, while each run builds a fresh model.
// writeFile() makes the parent folders first, because QFile does not create them.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

// The index and files a user with n downloads has.
void store(const QString& media, int n) {
    QJsonArray records;
    for (int i = 0; i < n; ++i) {
        // Every third record is a video, 34 of 100, and the folder and extension follow the type.
        const bool video = i % 3 == 0;
        const QString id = QStringLiteral("item%1").arg(i);
        writeFile(media + (video ? QStringLiteral("/Movies/") + id + QStringLiteral(".mp4")
                                 : QStringLiteral("/Audio/") + id + QStringLiteral(".mp3")),
                  QByteArray(100 + i, 'x'));
        // Multiplying by 7919, which shares no factor with 100 or 1000, gives each record its own
        // title in scrambled order: with n = 100 the first are Item 0, 19, 38 and 57. Dates go
        // back an hour per record.
        records.append(
            QJsonObject{{QStringLiteral("guid"), id},
                        {QStringLiteral("title"), QStringLiteral("Item %1").arg((i * 7919) % n)},
                        {QStringLiteral("type"), video ? QStringLiteral("video") : QStringLiteral("audio")},
                        {QStringLiteral("duration"), 100 + i},
                        {QStringLiteral("downloadDate"),
                         OfflineFiles::formatTimeStamp(Clock::now().addSecs(-i * 3600))}});
    }
    writeFile(media + QStringLiteral("/downloaded_items.json"), QJsonDocument(records).toJson());
}

void measure(int n) {
    QTemporaryDir dir;
    qputenv("LOCALAPPDATA", (dir.path() + QStringLiteral("/appdata")).toUtf8());
    PreferencesStore::openAt(dir.path() + QStringLiteral("/prefs.json"));
    store(dir.path() + QStringLiteral("/appdata/JWLibrary/Media"), n);
    OfflineManager offline;
    offline.initializeAsync();
    // The index is loaded asynchronously, so events are handled here until it is ready; there is
    // no time limit.
    while (!offline.downloadIndex().isLoaded())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Fetched once from a throwaway model, so this lookup is not timed.
    const QHash<int, QByteArray> names = StoredDownloads().roleNames();
    for (const char* order : {"date", "size", "name"}) {
        QList<double> ms;
        for (int run = 0; run < 30; ++run) {
            QElapsedTimer t;
            t.start();
            StoredDownloads model;
            model.setSortOrder(QString::fromLatin1(order));
            model.setOffline(&offline);
            // A window shows about 12 rows; it reads every role of each.
            for (int r = 0; r < std::min(12, model.count()); ++r) {
                for (auto it = names.cbegin(); it != names.cend(); ++it)
                    (void)model.index(r).data(it.key());
            }
            // Taken while the model still exists, so its destruction is not counted.
            ms.append(double(t.nsecsElapsed()) / 1e6);
        }
        // Once sorted, index 15 of 30 is the upper of the two middle values and the last is the
        // slowest.
        std::sort(ms.begin(), ms.end());
        std::printf("stored downloads, %4d records, sorted by %-4s: open median %.2f ms, slowest %.2f ms\n",
                    n, order, ms.at(ms.size() / 2), ms.last());
    }

    // The same list in a window: a ListView over the model with rows that take its roles, from
    // its creation to its first frame.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // A required property is filled from the model role of the same name, and a row cannot be
    // created without it. At 76 high, 12 rows reach into the view's 900, as many as are read
    // directly above.
    component.setData(R"(
        import QtQuick
        ListView {
            width: 800; height: 900
            delegate: Item {
                required property string itemId
                required property string title
                required property string detailText
                required property string sizeText
                required property bool selected
                width: ListView.view.width; height: 76
                Text { text: parent.title + " " + parent.detailText + " " + parent.sizeText }
            }
        })",
                      QUrl());
    QList<double> ms;
    for (int run = 0; run < 20; ++run) {
        QQuickWindow window;
        window.resize(800, 900);
        QElapsedTimer t;
        t.start();
        StoredDownloads model;
        model.setOffline(&offline);
        QObject* made =
            component.createWithInitialProperties({{QStringLiteral("model"), QVariant::fromValue(&model)}});
        auto* view = qobject_cast<QQuickItem*>(made);
        if (!view) {
            std::printf("the list did not load: %s\n", qPrintable(component.errorString()));
            return;
        }
        view->setParentItem(window.contentItem());
        bool drawn = false;
        // With the window as context the lambda runs on the window's thread even if another thread
        // renders, so a plain bool is enough.
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&drawn] { drawn = true; });
        window.show();
        while (!drawn)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        ms.append(double(t.nsecsElapsed()) / 1e6);
        // The window takes the item only as a visual child, so it is deleted by hand, before the
        // model it points to goes out of scope.
        delete made;
    }
    std::sort(ms.begin(), ms.end());
    std::printf("stored downloads, %4d records, in a window: first frame median %.2f ms, slowest %.2f ms\n",
                n, ms.at(ms.size() / 2), ms.last());
}
} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    for (int n : {100, 1000})
        measure(n);
    return 0;
}
