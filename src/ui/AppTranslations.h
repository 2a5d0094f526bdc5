#pragma once

#include <QObject>
#include <QString>

// The table of interface labels that follow the user's language.
class AppTranslations : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    static QString get(const QString& key, const QString& languageCode);
    Q_INVOKABLE QString tr(const QString& key, const QString& languageCode) const { return get(key, languageCode); }
};
