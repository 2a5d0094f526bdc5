.pragma library

// What an icon-only button does, said in words for screen readers and keyboard users when the
// button gives no name of its own. Spanish for "S", English for every other language code.
const meanings = {
    "add": ["Agregar", "Add"],
    "arrow_back": ["Atrás", "Back"],
    "check": ["Listo", "Done"],
    "close": ["Cerrar", "Close"],
    "delete": ["Eliminar", "Delete"],
    "delete_outline": ["Eliminar", "Delete"],
    "download": ["Descargar", "Download"],
    "download_done": ["Descargado", "Downloaded"],
    "download_for_offline": ["Descargar", "Download"],
    "edit": ["Editar", "Edit"],
    "favorite": ["Quitar de favoritos", "Remove from favourites"],
    "favorite_border": ["Agregar a favoritos", "Add to favourites"],
    "folder_special": ["Carpeta", "Folder"],
    "fullscreen": ["Pantalla completa", "Full screen"],
    "fullscreen_exit": ["Salir de pantalla completa", "Leave full screen"],
    "info_outline": ["Información", "Information"],
    "keyboard_arrow_down": ["Minimizar", "Minimise"],
    "more_vert": ["Más opciones", "More options"],
    "open_in_full": ["Abrir reproductor", "Open player"],
    "pause": ["Pausar", "Pause"],
    "play_arrow": ["Reproducir", "Play"],
    "playlist_add": ["Agregar a playlist", "Add to playlist"],
    "refresh": ["Reintentar", "Retry"],
    "replay_10": ["Retroceder 10 segundos", "Back 10 seconds"],
    "forward_10": ["Adelantar 10 segundos", "Forward 10 seconds"],
    "search": ["Buscar", "Search"],
    "select_all": ["Seleccionar todo", "Select all"],
    "settings": ["Ajustes", "Settings"],
    "shuffle": ["Aleatorio", "Shuffle"],
    "skip_next": ["Siguiente", "Next"],
    "skip_previous": ["Anterior", "Previous"],
    "speed": ["Velocidad", "Speed"],
    "stop": ["Detener", "Stop"],
    "push_pin": ["Fijar en Inicio", "Pin to Home"],
    "cancel": ["Cancelar", "Cancel"],
    "repeat": ["Repetir", "Repeat"],
    "volume_off": ["Activar sonido", "Unmute"],
    "volume_up": ["Silenciar", "Mute"],
    "headset": ["Audio", "Audio"],
    "home": ["Inicio", "Home"],
    "playlist_play": ["Reproducir playlist", "Play playlist"],
    "drag_handle": ["Mover", "Move"],
    "wifi_off": ["Sin conexión", "No connection"]
}

function meaning(icon, languageCode) {
    const m = meanings[icon]
    if (!m)
        return ""
    return languageCode === "S" ? m[0] : m[1]
}
