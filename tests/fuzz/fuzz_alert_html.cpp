// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The HTML body of an alert turned into the one line of a desktop notification.
#include "FuzzSupport.h"
#include "FuzzTargets.h"

#include "notifications/NotificationService.h"

#include <QRegularExpression>

namespace {
// The first version of the reader's step for script and style, a regular expression: the
// reference for what the text should be. It takes time in the square of the length, so it is
// only asked about short inputs.
QString referencePlainText(const QString& html) {
    QString text = html;
    static const QRegularExpression hidden(QStringLiteral("<(script|style)\\b[^>]*>.*?</\\1\\s*>"),
                                           QRegularExpression::CaseInsensitiveOption |
                                               QRegularExpression::DotMatchesEverythingOption);
    return NotificationService::plainTextOfShownHtml(text.replace(hidden, QStringLiteral(" ")));
}
} // namespace

namespace fuzz::alert_html {
int fuzzOne(const uint8_t* data, size_t size) {
    const QString html = QString::fromUtf8(bytes(data, size));
    const QString text = NotificationService::plainTextFromHtml(html);
    FUZZ_CHECK(text == text.simplified());
    FUZZ_CHECK(!text.contains(u'\n'));
    if (size <= 8192)
        FUZZ_CHECK(text == referencePlainText(html));
    return 0;
}
} // namespace fuzz::alert_html
