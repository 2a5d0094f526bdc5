#include "ui/AppTranslations.h"

#include <QHash>

namespace {
const QList<AppTranslations::Entry> kEntries = {
    {"settings", "Configuración", "Settings"},
    {"language", "Idioma / Language", "Language"},
    {"content_language", "Idioma de contenido", "Content language"},
    {"privacy_data", "Privacidad y Datos", "Privacy & Data"},
    {"clear_history", "Borrar historial", "Clear history"},
    {"clear_history_desc", "Elimina todo el historial de reproducción y progreso",
     "Delete all playback history and progress"},
    {"storage", "Almacenamiento", "Storage"},
    {"audio_folder", "Carpeta de audios", "Audio folder"},
    {"video_folder", "Carpeta de videos", "Video folder"},
    {"default_location", "Ubicación predeterminada", "Default location"},
    {"usage_mode", "Modo de Uso", "Usage Mode"},
    {"offline_mode", "Modo Offline", "Offline Mode"},
    {"offline_mode_desc", "Solo muestra contenido descargado", "Only shows downloaded content"},
    {"playback", "Reproducción", "Playback"},
    {"video_quality", "Calidad de video", "Video quality"},
    {"quality_auto", "Automática", "Automatic"},
    {"keyboard_shortcuts", "Atajos de teclado", "Keyboard shortcuts"},
    {"keyboard_shortcuts_desc", "Teclas del reproductor (pulsa ?)", "Player keys (press ?)"},
    {"about", "Acerca de", "About"},
    {"version", "Versión", "Version"},
    {"website", "Sitio Web", "Website"},
    {"terms_conditions", "Términos y Condiciones", "Terms & Conditions"},
    {"updates_news", "Actualizaciones y Novedades", "Updates & News"},
    {"whatsapp_channel", "Canal de WhatsApp", "WhatsApp Channel"},
    {"unofficial_app", "Aplicación No Oficial", "Unofficial App"},
    {"unofficial_disclaimer",
     "Esta aplicación no está afiliada ni respaldada por Watchtower Bible and Tract Society of Pennsylvania. "
     "Todo el contenido multimedia pertenece a sus respectivos propietarios.",
     "This app is not affiliated with or endorsed by Watchtower Bible and Tract Society of Pennsylvania. "
     "All media content belongs to its respective owners."},
    {"select_language", "Seleccionar idioma", "Select language"},
    {"cancel", "Cancelar", "Cancel"},
    {"delete", "Borrar", "Delete"},
    {"confirm_clear_history",
     "¿Estás seguro de que quieres borrar todo el historial de reproducción y progreso?\n\n"
     "Nota: Esto no borrará tus playlists creadas.",
     "Are you sure you want to clear all playback history and progress?\n\n"
     "Note: This will not delete your created playlists."},
    {"history_cleared", "Historial borrado exitosamente", "History cleared successfully"},
    {"offline_activated", "Modo offline activado", "Offline mode activated"},
    {"online_activated", "Modo online activado", "Online mode activated"},
    {"language_changed", "Idioma cambiado a", "Language changed to"},
    {"folder_updated", "Carpeta actualizada", "Folder updated"},
    {"restart_app", "¿Deseas reiniciar la aplicación para aplicar los cambios?",
     "Do you want to restart the app to apply changes?"},
    {"later", "Más tarde", "Later"},
    {"restart", "Reiniciar", "Restart"},
    {"ai_assistant", "Inteligencia Artificial", "Artificial Intelligence"},
    {"home", "Inicio", "Home"},
    {"audio", "Audio", "Audio"},
    {"video", "Video", "Video"},
    {"collection", "Colección", "Collection"},
    {"now_playing", "Reproduciendo ahora", "Now playing"},
    {"play", "Reproducir", "Play"},
    {"shuffle", "Aleatorio", "Shuffle"},
    {"my_playlists", "Mis Playlists", "My Playlists"},
    {"favorites", "Favoritos", "Favorites"},
    {"downloads", "Descargas", "Downloads"},
    {"the_new", "Lo nuevo", "What's New"},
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

QString AppTranslations::get(const QString& key, const QString& languageCode) {
    const auto* entry = index().value(key, nullptr);
    if (!entry)
        return key;
    // Every entry holds exactly "S" and "E"; any other code reads the English text.
    if (languageCode == QLatin1String("S"))
        return QString::fromUtf8(entry->spanish);
    return QString::fromUtf8(entry->english);
}
