// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/InterfaceLanguage.h"

#include <QCoreApplication>
#include <QHash>
#include <QLoggingCategory>
#include <QQmlEngine>
#include <QTranslator>

namespace {
// Maps a content language code to an embedded catalogue and swaps the application's translator for
// it. apply() drops the old translator, loads and installs the new one, then retranslates the
// registered engines and emits changed(). catalogueOf() keeps a separate table of translators that
// are loaded but not installed, so reading a text in another language leaves the interface as it
// is.
Q_LOGGING_CATEGORY(lcLanguage, "brelta.ui")
} // namespace

InterfaceLanguage::InterfaceLanguage(QObject* parent) : QObject(parent) {}

InterfaceLanguage::~InterfaceLanguage() {
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
}

QString InterfaceLanguage::catalogueFor(const QString& languageCode) {
    static const QHash<QString, QString> catalogues = {
        {QStringLiteral("S"), QString()},
        {QStringLiteral("E"), QStringLiteral("en")},
        {QStringLiteral("T"), QStringLiteral("pt_BR")},
        {QStringLiteral("F"), QStringLiteral("fr")},
        {QStringLiteral("I"), QStringLiteral("it")},
        {QStringLiteral("X"), QStringLiteral("de")},
    };
    return catalogues.value(languageCode, QStringLiteral("en"));
}

QString InterfaceLanguage::cataloguePath(const QString& catalogue) {
    return QStringLiteral(":/i18n/brelta_%1.qm").arg(catalogue);
}

const QTranslator* InterfaceLanguage::catalogueOf(const QString& languageCode) {
    const QString catalogue = catalogueFor(languageCode);
    if (catalogue.isEmpty())
        return nullptr;
    // A handful of catalogues at most, read once: their texts stay in the embedded resource.
    static QHash<QString, std::shared_ptr<QTranslator>> loaded;
    auto it = loaded.constFind(catalogue);
    if (it == loaded.constEnd()) {
        auto translator = std::make_shared<QTranslator>();
        // A failed load is stored as null, so later calls for that catalogue return null without
        // reading the resource again.
        if (!translator->load(cataloguePath(catalogue)))
            translator.reset();
        it = loaded.insert(catalogue, translator);
    }
    return it->get();
}

void InterfaceLanguage::addEngine(QQmlEngine* engine) {
    if (engine && !m_engines.contains(engine))
        m_engines.append(engine);
}

bool InterfaceLanguage::apply(const QString& languageCode) {
    const QString catalogue = catalogueFor(languageCode);
    // An empty name needs no translator, so "S" on a fresh object returns here with no signal.
    // After a failed load m_catalogue is empty, so asking for "F" again does not match and retries
    // the load.
    if (catalogue == m_catalogue && (catalogue.isEmpty() || m_translator))
        return true;
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    m_catalogue.clear();
    bool ok = true;
    if (!catalogue.isEmpty()) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(cataloguePath(catalogue))) {
            QCoreApplication::installTranslator(translator.get());
            m_translator = std::move(translator);
            m_catalogue = catalogue;
        } else {
            qCWarning(lcLanguage) << "No interface texts for" << catalogue << "- the Spanish ones show";
            ok = false;
        }
    }
    // Runs after a failed load too, since the previous translator is already gone by then.
    retranslate();
    emit changed();
    return ok;
}

void InterfaceLanguage::retranslate() {
    // A destroyed engine leaves a null QPointer, which the loop below would dereference.
    m_engines.removeAll(nullptr);
    for (const QPointer<QQmlEngine>& engine : std::as_const(m_engines))
        engine->retranslate();
}
