// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

// Texts in a language other than the installed one. The program's texts are qsTr() texts in the
// catalogues of i18n/ like any other; the few that follow a content language code of their own (the
// tab labels, for one, follow the chosen language before the window is rebuilt) mark their Spanish
// text with QT_TR_NOOP() and ask for it here. Also the names of languages, from ICU.
class AppTranslations : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The translation of a qsTr() source text of context (a QML file's name) in the language of a
    // content language code: the source itself for Spanish ("S"), English for a language without
    // a catalogue, and the source when the catalogue has no translation for it.
    Q_INVOKABLE static QString textIn(const QString& context, const QString& source,
                                      const QString& languageCode);

    // The name of the language of a catalogue locale ("de", "pt-BR", "zh-Hans") in the interface
    // language of a content language code ("S" Spanish, "E" English ...; any other code English),
    // from ICU's locale data, its first letter in capitals: ("de", "S") -> "Alemán". "" when the
    // locale is not a plain language tag or ICU has no name for it.
    Q_INVOKABLE static QString languageName(const QString& locale, const QString& languageCode);
    // The interface locale of a content language code: "es", "en", "pt_BR", "fr", "it" or "de".
    Q_INVOKABLE static QString interfaceLocale(const QString& languageCode);
};
