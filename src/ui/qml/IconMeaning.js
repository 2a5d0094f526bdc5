// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
.pragma library

// What an icon-only button does, said in words for screen readers and keyboard users when the
// button gives no name of its own, in the interface language.
const meanings = {
    "add": QT_TR_NOOP("Agregar"),
    "arrow_back": QT_TR_NOOP("Atrás"),
    "check": QT_TR_NOOP("Listo"),
    "close": QT_TR_NOOP("Cerrar"),
    "delete": QT_TR_NOOP("Eliminar"),
    "delete_outline": QT_TR_NOOP("Eliminar"),
    "download": QT_TR_NOOP("Descargar"),
    "download_done": QT_TR_NOOP("Descargado"),
    "download_for_offline": QT_TR_NOOP("Descargar"),
    "edit": QT_TR_NOOP("Editar"),
    "favorite": QT_TR_NOOP("Quitar de favoritos"),
    "favorite_border": QT_TR_NOOP("Agregar a favoritos"),
    "folder_special": QT_TR_NOOP("Carpeta"),
    "fullscreen": QT_TR_NOOP("Pantalla completa"),
    "fullscreen_exit": QT_TR_NOOP("Salir de pantalla completa"),
    "info_outline": QT_TR_NOOP("Información"),
    "keyboard_arrow_down": QT_TR_NOOP("Minimizar"),
    "more_vert": QT_TR_NOOP("Más opciones"),
    "open_in_full": QT_TR_NOOP("Abrir reproductor"),
    "pause": QT_TR_NOOP("Pausar"),
    "play_arrow": QT_TR_NOOP("Reproducir"),
    "playlist_add": QT_TR_NOOP("Agregar a playlist"),
    "refresh": QT_TR_NOOP("Reintentar"),
    "replay_10": QT_TR_NOOP("Retroceder 10 segundos"),
    "forward_10": QT_TR_NOOP("Adelantar 10 segundos"),
    "search": QT_TR_NOOP("Buscar"),
    "select_all": QT_TR_NOOP("Seleccionar todo"),
    "settings": QT_TR_NOOP("Ajustes"),
    "shuffle": QT_TR_NOOP("Aleatorio"),
    "skip_next": QT_TR_NOOP("Siguiente"),
    "skip_previous": QT_TR_NOOP("Anterior"),
    "speed": QT_TR_NOOP("Velocidad"),
    "stop": QT_TR_NOOP("Detener"),
    "push_pin": QT_TR_NOOP("Fijar en Inicio"),
    "cancel": QT_TR_NOOP("Cancelar"),
    "repeat": QT_TR_NOOP("Repetir"),
    "volume_off": QT_TR_NOOP("Activar sonido"),
    "volume_up": QT_TR_NOOP("Silenciar"),
    "headset": QT_TR_NOOP("Audio"),
    "home": QT_TR_NOOP("Inicio"),
    "playlist_play": QT_TR_NOOP("Reproducir playlist"),
    "drag_handle": QT_TR_NOOP("Mover"),
    "wifi_off": QT_TR_NOOP("Sin conexión")
}

function meaning(icon) {
    const m = meanings[icon]
    return m ? qsTr(m) : ""
}
