// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/UrlOpener.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>

namespace {
// Sends a URL to an installed handler, or to the desktop when none is set; the handler is one
// static, empty at first, shared by open() and setHandlerForTest().
UrlOpener::Handler& handler() {
    static UrlOpener::Handler h;
    return h;
}
} // namespace

bool UrlOpener::open(const QUrl& url) {
    if (handler())
        return handler()(url);
    return QDesktopServices::openUrl(url);
}

void UrlOpener::setHandlerForTest(Handler h) {
    handler() = std::move(h);
}

void UrlOpener::copyToClipboard(const QString& text) {
    // Without a QGuiApplication there is no clipboard, and the text is dropped.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        app->clipboard()->setText(text);
}
