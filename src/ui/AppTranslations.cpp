// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AppTranslations.h"

#include "ui/InterfaceLanguage.h"

#include <QRegularExpression>
#include <QTranslator>

#include <unicode/locid.h>
#include <unicode/unistr.h>

// Answers for a content language code passed by the caller, and keeps no state but one compiled
// pattern. textIn() falls back to the source text both without a catalogue and on an empty
// translation. languageName() uses interfaceLocale() to pick the language ICU writes the name in.
QString AppTranslations::textIn(const QString& context, const QString& source, const QString& languageCode) {
    // Spanish is the sources' own language; the others read their catalogue.
    const QTranslator* catalogue = InterfaceLanguage::catalogueOf(languageCode);
    const QString translated =
        catalogue ? catalogue->translate(context.toUtf8().constData(), source.toUtf8().constData())
                  : QString();
    return translated.isEmpty() ? source : translated;
}

QString AppTranslations::interfaceLocale(const QString& languageCode) {
    const QString catalogue = InterfaceLanguage::catalogueFor(languageCode);
    return catalogue.isEmpty() ? QStringLiteral("es") : catalogue;
}

QString AppTranslations::languageName(const QString& locale, const QString& languageCode) {
    // A tag from the catalogue: letters, digits and separators, short.
    static const QRegularExpression tag(QStringLiteral("^[A-Za-z]{2,3}([-_][A-Za-z0-9]{1,8}){0,3}$"));
    if (locale.size() > 32 || !tag.match(locale).hasMatch())
        return {};
    const QString catalogue = interfaceLocale(languageCode);
    UErrorCode status = U_ZERO_ERROR;
    // Language tags are joined with hyphens, so "pt_BR" is passed as "pt-BR".
    const icu::Locale language =
        icu::Locale::forLanguageTag(QString(locale).replace(u'_', u'-').toStdString(), status);
    if (U_FAILURE(status) || language.isBogus())
        return {};
    const icu::Locale in(catalogue.toLatin1().constData());
    icu::UnicodeString out;
    language.getDisplayName(in, out);
    // Both sides hold UTF-16, and the characters are copied, so the name outlives ICU's buffer.
    QString name = QString(reinterpret_cast<const QChar*>(out.getBuffer()), out.length());
    // ICU answers the tag itself when it knows no name.
    const QString bare = QString(locale).replace(u'-', u'_');
    if (name.isEmpty() || name.compare(bare, Qt::CaseInsensitive) == 0 ||
        name.compare(locale, Qt::CaseInsensitive) == 0)
        return {};
    // The check above has ruled out an empty name, so the first character exists.
    name[0] = name.at(0).toUpper();
    return name;
}
