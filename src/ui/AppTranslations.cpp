#include "ui/AppTranslations.h"

#include "ui/InterfaceLanguage.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QTranslator>

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace {
const QList<AppTranslations::Entry> kEntries = {
    {"settings", QT_TRANSLATE_NOOP("AppTranslations", "Configuración")},
    {"language", QT_TRANSLATE_NOOP("AppTranslations", "Idioma / Language")},
    {"content_language", QT_TRANSLATE_NOOP("AppTranslations", "Idioma de contenido")},
    {"privacy_data", QT_TRANSLATE_NOOP("AppTranslations", "Privacidad y Datos")},
    {"clear_history", QT_TRANSLATE_NOOP("AppTranslations", "Borrar historial")},
    {"clear_history_desc",
     QT_TRANSLATE_NOOP("AppTranslations", "Elimina todo el historial de reproducción y progreso")},
    {"storage", QT_TRANSLATE_NOOP("AppTranslations", "Almacenamiento")},
    {"audio_folder", QT_TRANSLATE_NOOP("AppTranslations", "Carpeta de audios")},
    {"video_folder", QT_TRANSLATE_NOOP("AppTranslations", "Carpeta de videos")},
    {"default_location", QT_TRANSLATE_NOOP("AppTranslations", "Ubicación predeterminada")},
    {"usage_mode", QT_TRANSLATE_NOOP("AppTranslations", "Modo de Uso")},
    {"offline_mode", QT_TRANSLATE_NOOP("AppTranslations", "Modo Offline")},
    {"offline_mode_desc", QT_TRANSLATE_NOOP("AppTranslations", "Solo muestra contenido descargado")},
    {"playback", QT_TRANSLATE_NOOP("AppTranslations", "Reproducción")},
    {"video_quality", QT_TRANSLATE_NOOP("AppTranslations", "Calidad de video")},
    {"quality_auto", QT_TRANSLATE_NOOP("AppTranslations", "Automática")},
    {"keyboard_shortcuts", QT_TRANSLATE_NOOP("AppTranslations", "Atajos de teclado")},
    {"keyboard_shortcuts_desc", QT_TRANSLATE_NOOP("AppTranslations", "Teclas del reproductor (pulsa ?)")},
    {"about", QT_TRANSLATE_NOOP("AppTranslations", "Acerca de")},
    {"version", QT_TRANSLATE_NOOP("AppTranslations", "Versión")},
    {"website", QT_TRANSLATE_NOOP("AppTranslations", "Sitio Web")},
    {"terms_conditions", QT_TRANSLATE_NOOP("AppTranslations", "Términos y Condiciones")},
    {"updates_news", QT_TRANSLATE_NOOP("AppTranslations", "Actualizaciones y Novedades")},
    {"whatsapp_channel", QT_TRANSLATE_NOOP("AppTranslations", "Canal de WhatsApp")},
    {"unofficial_app", QT_TRANSLATE_NOOP("AppTranslations", "Aplicación No Oficial")},
    {"unofficial_disclaimer",
     QT_TRANSLATE_NOOP("AppTranslations",
                       "Esta aplicación no está afiliada ni respaldada por Watchtower Bible and Tract "
                       "Society of Pennsylvania. "
                       "Todo el contenido multimedia pertenece a sus respectivos propietarios.")},
    {"select_language", QT_TRANSLATE_NOOP("AppTranslations", "Seleccionar idioma")},
    {"cancel", QT_TRANSLATE_NOOP("AppTranslations", "Cancelar")},
    {"delete", QT_TRANSLATE_NOOP("AppTranslations", "Borrar")},
    {"confirm_clear_history",
     QT_TRANSLATE_NOOP("AppTranslations",
                       "¿Estás seguro de que quieres borrar todo el historial de reproducción y progreso?\n\n"
                       "Nota: Esto no borrará tus playlists creadas.")},
    {"history_cleared", QT_TRANSLATE_NOOP("AppTranslations", "Historial borrado exitosamente")},
    {"offline_activated", QT_TRANSLATE_NOOP("AppTranslations", "Modo offline activado")},
    {"online_activated", QT_TRANSLATE_NOOP("AppTranslations", "Modo online activado")},
    {"language_changed", QT_TRANSLATE_NOOP("AppTranslations", "Idioma cambiado a")},
    {"folder_updated", QT_TRANSLATE_NOOP("AppTranslations", "Carpeta actualizada")},
    {"restart_app",
     QT_TRANSLATE_NOOP("AppTranslations", "¿Deseas reiniciar la aplicación para aplicar los cambios?")},
    {"later", QT_TRANSLATE_NOOP("AppTranslations", "Más tarde")},
    {"restart", QT_TRANSLATE_NOOP("AppTranslations", "Reiniciar")},
    {"ai_assistant", QT_TRANSLATE_NOOP("AppTranslations", "Inteligencia Artificial")},
    {"home", QT_TRANSLATE_NOOP("AppTranslations", "Inicio")},
    {"audio", QT_TRANSLATE_NOOP("AppTranslations", "Audio")},
    {"video", QT_TRANSLATE_NOOP("AppTranslations", "Video")},
    {"collection", QT_TRANSLATE_NOOP("AppTranslations", "Colección")},
    {"now_playing", QT_TRANSLATE_NOOP("AppTranslations", "Reproduciendo ahora")},
    {"play", QT_TRANSLATE_NOOP("AppTranslations", "Reproducir")},
    {"shuffle", QT_TRANSLATE_NOOP("AppTranslations", "Aleatorio")},
    {"my_playlists", QT_TRANSLATE_NOOP("AppTranslations", "Mis Playlists")},
    {"favorites", QT_TRANSLATE_NOOP("AppTranslations", "Favoritos")},
    {"downloads", QT_TRANSLATE_NOOP("AppTranslations", "Descargas")},
    {"the_new", QT_TRANSLATE_NOOP("AppTranslations", "Lo nuevo")},
};

const QHash<QString, const AppTranslations::Entry*>& index() {
    static const QHash<QString, const AppTranslations::Entry*> table = [] {
        QHash<QString, const AppTranslations::Entry*> h;
        for (const auto& e : kEntries)
            h.insert(QString::fromUtf8(e.key), &e);
        return h;
    }();
    return table;
}
} // namespace

const QList<AppTranslations::Entry>& AppTranslations::entries() {
    return kEntries;
}

QString AppTranslations::text(const QString& key) {
    const auto* entry = index().value(key, nullptr);
    if (!entry)
        return key;
    return QCoreApplication::translate("AppTranslations", entry->spanish);
}

QString AppTranslations::get(const QString& key, const QString& languageCode) {
    const auto* entry = index().value(key, nullptr);
    if (!entry)
        return key;
    // Spanish is the table's own language; the others read their catalogue.
    const QTranslator* catalogue = InterfaceLanguage::catalogueOf(languageCode);
    const QString translated =
        catalogue ? catalogue->translate("AppTranslations", entry->spanish) : QString();
    return translated.isEmpty() ? QString::fromUtf8(entry->spanish) : translated;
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
    const icu::Locale language =
        icu::Locale::forLanguageTag(QString(locale).replace(u'_', u'-').toStdString(), status);
    if (U_FAILURE(status) || language.isBogus())
        return {};
    const icu::Locale in(catalogue.toLatin1().constData());
    icu::UnicodeString out;
    language.getDisplayName(in, out);
    QString name = QString(reinterpret_cast<const QChar*>(out.getBuffer()), out.length());
    // ICU answers the tag itself when it knows no name.
    const QString bare = QString(locale).replace(u'-', u'_');
    if (name.isEmpty() || name.compare(bare, Qt::CaseInsensitive) == 0 ||
        name.compare(locale, Qt::CaseInsensitive) == 0)
        return {};
    name[0] = name.at(0).toUpper();
    return name;
}
