// The HTML body of an alert turned into the one line of a desktop notification.
#include "FuzzSupport.h"
#include "FuzzTargets.h"

#include "notifications/NotificationService.h"

#include <QHash>
#include <QRegularExpression>

namespace {
// The first version of the reader, all regular expressions: the reference for what the text
// should be. Its step for script and style takes time in the square of the length, so it is only
// asked about short inputs.
QString referencePlainText(const QString& html) {
    QString text = html;
    // What a browser would not show, then every tag; a tag ends a word.
    static const QRegularExpression hidden(QStringLiteral("<(script|style)\\b[^>]*>.*?</\\1\\s*>"),
                                           QRegularExpression::CaseInsensitiveOption |
                                               QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression comment(QStringLiteral("<!--.*?-->"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    text.replace(hidden, QStringLiteral(" "))
        .replace(comment, QStringLiteral(" "))
        .replace(tag, QStringLiteral(" "));
    // Entities after the tags, so that "&lt;b&gt;" stays visible text.
    static const QRegularExpression entity(
        QStringLiteral("&(#[0-9]{1,7}|#[xX][0-9A-Fa-f]{1,6}|[A-Za-z][A-Za-z0-9]{1,31});"));
    static const QHash<QString, QString> named{
        {QStringLiteral("amp"), QStringLiteral("&")},    {QStringLiteral("lt"), QStringLiteral("<")},
        {QStringLiteral("gt"), QStringLiteral(">")},     {QStringLiteral("quot"), QStringLiteral("\"")},
        {QStringLiteral("apos"), QStringLiteral("'")},   {QStringLiteral("nbsp"), QStringLiteral(" ")},
        {QStringLiteral("ndash"), QStringLiteral("–")},  {QStringLiteral("mdash"), QStringLiteral("—")},
        {QStringLiteral("hellip"), QStringLiteral("…")}, {QStringLiteral("rsquo"), QStringLiteral("’")},
        {QStringLiteral("lsquo"), QStringLiteral("‘")},  {QStringLiteral("rdquo"), QStringLiteral("”")},
        {QStringLiteral("ldquo"), QStringLiteral("“")},  {QStringLiteral("laquo"), QStringLiteral("«")},
        {QStringLiteral("raquo"), QStringLiteral("»")},  {QStringLiteral("copy"), QStringLiteral("©")},
    };
    QString out;
    out.reserve(text.size());
    qsizetype last = 0;
    for (auto it = entity.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(text).mid(last, m.capturedStart() - last);
        const QString name = m.captured(1);
        QString replacement = m.captured(0); // unknown names stay as written
        if (name.startsWith(u'#')) {
            bool ok = false;
            const uint code = name.startsWith(QStringLiteral("#x"), Qt::CaseInsensitive)
                                  ? name.mid(2).toUInt(&ok, 16)
                                  : name.mid(1).toUInt(&ok, 10);
            if (ok && code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF)) {
                const char32_t c = code;
                replacement = QString::fromUcs4(&c, 1);
            }
        } else if (const auto n = named.constFind(name); n != named.constEnd()) {
            replacement = *n;
        }
        out += replacement;
        last = m.capturedEnd();
    }
    out += QStringView(text).mid(last);
    return out.simplified();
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
