// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>
#include <functional>

// Opens web addresses in the desktop's browser and copies text to the clipboard. Tests install a
// recorder in place of the browser.
class UrlOpener {
public:
    using Handler = std::function<bool(const QUrl&)>;

    static bool open(const QUrl& url);
    static void setHandlerForTest(Handler handler); // empty handler restores the desktop's opener

    static void copyToClipboard(const QString& text);
};
