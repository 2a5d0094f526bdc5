#pragma once

#include <QList>
#include <QObject>
#include <QString>

// The table of interface labels that follow the user's language, by key. It holds the Spanish
// texts, the program's own; their translations are in the catalogues of i18n/ (context
// "AppTranslations"), like every other text the program shows.
class AppTranslations : public QObject {
    Q_OBJECT
public:
    struct Entry {
        const char* key;
        const char* spanish;
    };

    using QObject::QObject;

    // The text of key in the interface language now installed; the key itself when the table does
    // not hold it.
    static QString text(const QString& key);
    // The text of key in the language of a content language code (Spanish for "S", English for a
    // language without a catalogue); the key itself when the table does not hold it.
    Q_INVOKABLE static QString get(const QString& key, const QString& languageCode);
    Q_INVOKABLE QString tr(const QString& key) const { return text(key); }
    Q_INVOKABLE QString tr(const QString& key, const QString& languageCode) const {
        return get(key, languageCode);
    }

    // The name of the language of a catalogue locale ("de", "pt-BR", "zh-Hans") in the interface
    // language of a content language code ("S" Spanish, "E" English ...; any other code English),
    // from ICU's locale data, its first letter in capitals: ("de", "S") -> "Alemán". "" when the
    // locale is not a plain language tag or ICU has no name for it.
    Q_INVOKABLE static QString languageName(const QString& locale, const QString& languageCode);
    // The interface locale of a content language code: "es", "en", "pt_BR", "fr", "it" or "de".
    Q_INVOKABLE static QString interfaceLocale(const QString& languageCode);

    // The entries in table order.
    static const QList<Entry>& entries();
};
