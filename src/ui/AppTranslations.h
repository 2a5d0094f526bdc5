#pragma once

#include <QList>
#include <QObject>
#include <QString>

// The table of interface labels that follow the user's language: Spanish under "S", English
// under "E" and for every other language code.
class AppTranslations : public QObject {
    Q_OBJECT
public:
    struct Entry {
        const char* key;
        const char* spanish;
        const char* english;
    };

    using QObject::QObject;

    // The text of key in languageCode; English when the language has none; the key itself when
    // the table does not hold it.
    Q_INVOKABLE static QString get(const QString& key, const QString& languageCode);
    Q_INVOKABLE QString tr(const QString& key, const QString& languageCode) const {
        return get(key, languageCode);
    }

    // The entries in table order.
    static const QList<Entry>& entries();
};
