// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QQmlEngine;
class QTranslator;

// The language of the program's own texts. It follows the content language: Spanish, the language
// the texts are written in, needs no catalogue; English, Portuguese (Brazil), French, Italian and
// German have theirs (i18n/, embedded under :/i18n); every other language reads English. Applying
// a language installs its catalogue and refreshes every translated binding of the engines it
// serves at once, so the window changes language without a restart.
class InterfaceLanguage : public QObject {
    Q_OBJECT
public:
    explicit InterfaceLanguage(QObject* parent = nullptr);
    ~InterfaceLanguage() override;

    // The catalogue of a content language code: "" for Spanish ("S"), else "en", "pt_BR", "fr",
    // "it" or "de"; "en" for any other code.
    static QString catalogueFor(const QString& languageCode);
    // Where a catalogue is embedded: ":/i18n/brelta_<catalogue>.qm".
    static QString cataloguePath(const QString& catalogue);
    // The loaded catalogue of a content language code, shared by the process and never installed
    // (for a text asked for in a given language); null for Spanish, or when it cannot be read.
    static const QTranslator* catalogueOf(const QString& languageCode);

    // Engines whose bindings are refreshed on every change; one that is destroyed is forgotten.
    void addEngine(QQmlEngine* engine);

    // Installs the catalogue of a content language code (removes it for Spanish) and refreshes the
    // engines. False when the catalogue cannot be read; the source texts show then.
    bool apply(const QString& languageCode);

    // The catalogue in use ("" while the texts show in Spanish).
    QString catalogue() const { return m_catalogue; }

signals:
    void changed();

private:
    void retranslate();

    std::unique_ptr<QTranslator> m_translator;
    QString m_catalogue;
    QList<QPointer<QQmlEngine>> m_engines;
};
