<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="es">
<context>
    <name>AddToPlaylistDialog</name>
    <message>
        <source>Agregar a Playlist</source>
        <translation>Zur Playlist hinzufügen</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Nueva Playlist</source>
        <translation>Neue Playlist</translation>
    </message>
    <message>
        <source>Nombre de la playlist</source>
        <translation>Name der Playlist</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Crear</source>
        <translation>Erstellen</translation>
    </message>
</context>
<context>
    <name>AudioCategoryListScreen</name>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
</context>
<context>
    <name>AudioListTile</name>
    <message>
        <source>¿Borrar?</source>
        <translation>Löschen?</translation>
    </message>
    <message>
        <source>Se borrará el archivo.</source>
        <translation>Die Datei wird gelöscht.</translation>
    </message>
</context>
<context>
    <name>CategoryCard</name>
    <message>
        <source>✓ Categoría removida de Inicio</source>
        <translation>✓ Kategorie von Start entfernt</translation>
    </message>
    <message>
        <source>✓ Categoría agregada a Inicio</source>
        <translation>✓ Kategorie zu Start hinzugefügt</translation>
    </message>
    <message>
        <source>Fijada en Inicio</source>
        <translation>An Start angeheftet</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
</context>
<context>
    <name>CategoryGrid</name>
    <message>
        <source>Sin conexión. Ve a &apos;Colección&apos; &gt; &apos;Descargas&apos;</source>
        <translation>Keine Verbindung. Gehe zu „Sammlung“ &gt; „Downloads“</translation>
    </message>
    <message>
        <source>Reintentar</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>CategoryListPage</name>
    <message>
        <source>Buscar</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Buscar (Ctrl+F)</source>
        <translation>Suchen (Strg+F)</translation>
    </message>
</context>
<context>
    <name>CategoryMenu</name>
    <message>
        <source>Quitar de Mis Playlists</source>
        <translation>Aus Meine Playlists entfernen</translation>
    </message>
    <message>
        <source>Quitar de Inicio</source>
        <translation>Von Start entfernen</translation>
    </message>
    <message>
        <source>Categoría removida</source>
        <translation>Kategorie entfernt</translation>
    </message>
    <message>
        <source>Categoría removida de Inicio</source>
        <translation>Kategorie von Start entfernt</translation>
    </message>
    <message>
        <source>Categoría favorita</source>
        <translation>Lieblingskategorie</translation>
    </message>
</context>
<context>
    <name>CollectionActions</name>
    <message>
        <source>¿Eliminar Playlist?</source>
        <translation>Playlist löschen?</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Eliminar Playlist</source>
        <translation>Playlist löschen</translation>
    </message>
</context>
<context>
    <name>CollectionLogic</name>
    <message>
        <source>Sin nombre</source>
        <translation>Ohne Namen</translation>
    </message>
    <message>
        <source>%1 ítem</source>
        <translation>%1 Element</translation>
    </message>
    <message>
        <source>%1 ítems</source>
        <translation>%1 Elemente</translation>
    </message>
    <message>
        <source>%1 seleccionados</source>
        <translation>%1 ausgewählt</translation>
    </message>
    <message>
        <source>¿Deseas eliminar %1 descarga?</source>
        <translation>Möchtest du %1 Download löschen?</translation>
    </message>
    <message>
        <source>¿Deseas eliminar %1 descargas?</source>
        <translation>Möchtest du %1 Downloads löschen?</translation>
    </message>
    <message>
        <source>¿Estás seguro de eliminar &quot;%1&quot;?</source>
        <translation>Möchtest du „%1“ wirklich löschen?</translation>
    </message>
    <message>
        <source>¿Deseas eliminar &quot;%1&quot;?
Esta acción no se puede deshacer.</source>
        <translation>Möchtest du „%1“ löschen?
Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Favoritos (sistema)</source>
        <translation>Favoriten (System)</translation>
    </message>
    <message>
        <source>Personalizada</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Categoría Audio</source>
        <translation>Audio-Kategorie</translation>
    </message>
    <message>
        <source>Categoría Video</source>
        <translation>Video-Kategorie</translation>
    </message>
    <message>
        <source>Favoritos</source>
        <translation>Favoriten</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>DownloadDesktopStatus</name>
    <message numerus="yes">
        <source>%n descarga completada</source>
        <translation>
            <numerusform>%n Download abgeschlossen</numerusform>
            <numerusform>%n Downloads abgeschlossen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n descargas completadas</source>
        <translation>
            <numerusform>%n Download abgeschlossen</numerusform>
            <numerusform>%n Downloads abgeschlossen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n con error</source>
        <translation>
            <numerusform>, %n mit Fehler</numerusform>
            <numerusform>, %n mit Fehlern</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadJobRow</name>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 Std. %2 Min.</translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>quedan %1</source>
        <translation>noch %1</translation>
    </message>
    <message>
        <source>En cola</source>
        <translation>In der Warteschlange</translation>
    </message>
    <message>
        <source>En pausa</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Esperando</source>
        <translation>Wartet</translation>
    </message>
    <message>
        <source>Verificando</source>
        <translation>Wird geprüft</translation>
    </message>
    <message>
        <source>Completada</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Progreso de %1</source>
        <translation>Fortschritt von %1</translation>
    </message>
    <message>
        <source>Pausar</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Reanudar</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Reintentar</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Cancelar descarga</source>
        <translation>Download abbrechen</translation>
    </message>
</context>
<context>
    <name>DownloadQueue</name>
    <message>
        <source>Esperando la conexión</source>
        <translation>Warten auf die Verbindung</translation>
    </message>
    <message>
        <source>Esperando espacio en el disco</source>
        <translation>Warten auf Speicherplatz</translation>
    </message>
    <message>
        <source>Esperando una conexión sin límite de datos</source>
        <translation>Warten auf eine Verbindung ohne Datenlimit</translation>
    </message>
    <message>
        <source>Elemento sin identificador</source>
        <translation>Element ohne Kennung</translation>
    </message>
    <message>
        <source>Archivo dañado</source>
        <translation>Beschädigte Datei</translation>
    </message>
    <message>
        <source>Sin conexión con el servidor</source>
        <translation>Keine Verbindung zum Server</translation>
    </message>
    <message>
        <source>No se pudo descargar</source>
        <translation>Download fehlgeschlagen</translation>
    </message>
    <message>
        <source>Sin conexión</source>
        <translation>Keine Verbindung</translation>
    </message>
    <message>
        <source>Elemento no válido</source>
        <translation>Ungültiges Element</translation>
    </message>
    <message>
        <source>Sin archivo para descargar</source>
        <translation>Keine Datei zum Herunterladen</translation>
    </message>
    <message>
        <source>No queda espacio en el disco</source>
        <translation>Der Datenträger ist voll</translation>
    </message>
    <message>
        <source>El archivo es más grande de lo anunciado</source>
        <translation>Die Datei ist größer als angegeben</translation>
    </message>
    <message>
        <source>Se cortó la conexión</source>
        <translation>Die Verbindung wurde unterbrochen</translation>
    </message>
    <message>
        <source>El servidor respondió %1</source>
        <translation>Der Server antwortete %1</translation>
    </message>
</context>
<context>
    <name>FavoritesScreen</name>
    <message>
        <source>Colección</source>
        <translation>Sammlung</translation>
    </message>
    <message>
        <source>¿Eliminar descargas?</source>
        <translation>Downloads löschen?</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Descargas eliminadas</source>
        <translation>Downloads gelöscht</translation>
    </message>
    <message>
        <source>Terminar edición</source>
        <translation>Bearbeitung beenden</translation>
    </message>
    <message>
        <source>Editar orden</source>
        <translation>Reihenfolge bearbeiten</translation>
    </message>
    <message>
        <source>Nueva Playlist</source>
        <translation>Neue Playlist</translation>
    </message>
    <message>
        <source>Seleccionar descargas</source>
        <translation>Downloads auswählen</translation>
    </message>
    <message>
        <source>Eliminar seleccionadas</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Playlists</translation>
    </message>
    <message>
        <source>Descargas</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>No hay playlists ni categorías</source>
        <translation>Keine Playlists oder Kategorien</translation>
    </message>
    <message>
        <source>Toca el + para crear una playlist</source>
        <translation>Tippe auf +, um eine Playlist zu erstellen</translation>
    </message>
    <message>
        <source>No hay descargas</source>
        <translation>Keine Downloads</translation>
    </message>
    <message>
        <source>Música (%1)</source>
        <translation>Musik (%1)</translation>
    </message>
    <message>
        <source>Videos (%1)</source>
        <translation>Videos (%1)</translation>
    </message>
    <message>
        <source>No hay música descargada</source>
        <translation>Keine heruntergeladene Musik</translation>
    </message>
    <message>
        <source>No hay videos descargados</source>
        <translation>Keine heruntergeladenen Videos</translation>
    </message>
    <message>
        <source>No hay descargas que eliminar</source>
        <translation>Keine Downloads zum Löschen</translation>
    </message>
    <message>
        <source>¿Eliminar descargas de más de %1 días?</source>
        <translation>Downloads löschen, die älter als %1 Tage sind?</translation>
    </message>
    <message>
        <source>Música: %1 · Videos: %2 · Libre: %3</source>
        <translation>Musik: %1 · Videos: %2 · Frei: %3</translation>
    </message>
    <message>
        <source>desconocido</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Ordenar por</source>
        <translation>Sortieren nach</translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Eliminar videos vistos</source>
        <translation>Angesehene Videos löschen</translation>
    </message>
    <message>
        <source>¿Eliminar videos vistos?</source>
        <translation>Angesehene Videos löschen?</translation>
    </message>
    <message>
        <source>Eliminar descargas antiguas</source>
        <translation>Alte Downloads löschen</translation>
    </message>
    <message>
        <source>De más de 7 días</source>
        <translation>Älter als 7 Tage</translation>
    </message>
    <message>
        <source>De más de 30 días</source>
        <translation>Älter als 30 Tage</translation>
    </message>
    <message>
        <source>De más de 90 días</source>
        <translation>Älter als 90 Tage</translation>
    </message>
    <message>
        <source>Cola de descargas (%1)</source>
        <translation>Download-Warteschlange (%1)</translation>
    </message>
    <message>
        <source>Pausar todo</source>
        <translation>Alle anhalten</translation>
    </message>
    <message>
        <source>Reanudar todo</source>
        <translation>Alle fortsetzen</translation>
    </message>
    <message>
        <source>Quitar terminadas</source>
        <translation>Fertige entfernen</translation>
    </message>
</context>
<context>
    <name>FolderDetailScreen</name>
    <message>
        <source>Descarga cancelada</source>
        <translation>Download abgebrochen</translation>
    </message>
    <message>
        <source>Proceso finalizado</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Categoría removida de Inicio</source>
        <translation>Kategorie von Start entfernt</translation>
    </message>
    <message>
        <source>✓ Categoría agregada a Inicio</source>
        <translation>✓ Kategorie zu Start hinzugefügt</translation>
    </message>
    <message>
        <source>Carpeta vacía o sin conexión</source>
        <translation>Leerer Ordner oder keine Verbindung</translation>
    </message>
    <message>
        <source>Reproducir</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Reproducir en aleatorio</source>
        <translation>Zufällig abspielen</translation>
    </message>
    <message>
        <source>Cancelar descargas</source>
        <translation>Downloads abbrechen</translation>
    </message>
    <message>
        <source>Descargar todo</source>
        <translation>Alle herunterladen</translation>
    </message>
    <message>
        <source>Quitar de Inicio</source>
        <translation>Von Start entfernen</translation>
    </message>
    <message>
        <source>Agregar a Inicio</source>
        <translation>Zu Start hinzufügen</translation>
    </message>
    <message>
        <source>Fijar en Inicio</source>
        <translation>Auf Start anheften</translation>
    </message>
</context>
<context>
    <name>FollowingVideosList</name>
    <message>
        <source>Es el último video de la lista</source>
        <translation>Das ist das letzte Video der Liste</translation>
    </message>
    <message>
        <source>Fin de la lista</source>
        <translation>Ende der Liste</translation>
    </message>
</context>
<context>
    <name>FullScreenAudioPlayer</name>
    <message>
        <source>REPRODUCIENDO</source>
        <translation>LÄUFT GERADE</translation>
    </message>
    <message>
        <source>Posición del audio</source>
        <translation>Audioposition</translation>
    </message>
    <message>
        <source>Pausar</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Reproducir</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>EN PAUSA</source>
        <translation>PAUSIERT</translation>
    </message>
    <message>
        <source>DETENIDO</source>
        <translation>GESTOPPT</translation>
    </message>
    <message>
        <source>TERMINADO</source>
        <translation>BEENDET</translation>
    </message>
    <message>
        <source>Reproductor de audio</source>
        <translation>Audioplayer</translation>
    </message>
    <message>
        <source>Favorito</source>
        <translation>Favorit</translation>
    </message>
</context>
<context>
    <name>HomeHero</name>
    <message>
        <source>RECOMENDADO</source>
        <translation>EMPFOHLEN</translation>
    </message>
    <message>
        <source>Reproducir</source>
        <translation>Abspielen</translation>
    </message>
</context>
<context>
    <name>HomeTab</name>
    <message>
        <source>Modo offline activado. Desactívalo en Configuración para actualizar.</source>
        <translation>Offline-Modus ist aktiv. Schalte ihn in den Einstellungen aus, um zu aktualisieren.</translation>
    </message>
    <message>
        <source>❌ Sin conexión a internet. Verifica tu conexión.</source>
        <translation>❌ Keine Internetverbindung. Prüfe deine Verbindung.</translation>
    </message>
    <message>
        <source>✓ Contenido actualizado</source>
        <translation>✓ Inhalte aktualisiert</translation>
    </message>
    <message>
        <source>Mis Playlists</source>
        <translation>Meine Playlists</translation>
    </message>
    <message>
        <source>Lo nuevo</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Descargas</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Terminar edición</source>
        <translation>Bearbeitung beenden</translation>
    </message>
    <message>
        <source>Editar orden</source>
        <translation>Reihenfolge bearbeiten</translation>
    </message>
    <message>
        <source>Términos y Condiciones</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>Configuración</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Ir a Configuración</source>
        <translation>Zu den Einstellungen</translation>
    </message>
    <message>
        <source>Modo Offline</source>
        <translation>Offline-Modus</translation>
    </message>
    <message>
        <source>Contenido descargado</source>
        <translation>Heruntergeladene Inhalte</translation>
    </message>
    <message>
        <source>No hay descargas disponibles</source>
        <translation>Keine Downloads verfügbar</translation>
    </message>
    <message>
        <source>Audio (%1)</source>
        <translation>Audio (%1)</translation>
    </message>
    <message>
        <source>Video (%1)</source>
        <translation>Video (%1)</translation>
    </message>
    <message>
        <source>No hay audio descargado</source>
        <translation>Kein heruntergeladenes Audio</translation>
    </message>
    <message>
        <source>No hay videos descargados</source>
        <translation>Keine heruntergeladenen Videos</translation>
    </message>
    <message>
        <source>Ver todas las descargas en Colección</source>
        <translation>Alle Downloads in Sammlung ansehen</translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>IconMeaning</name>
    <message>
        <source>Agregar</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Descargar</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Descargado</source>
        <translation>Heruntergeladen</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Quitar de favoritos</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>Agregar a favoritos</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Carpeta</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Pantalla completa</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Salir de pantalla completa</source>
        <translation>Vollbild beenden</translation>
    </message>
    <message>
        <source>Información</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Minimizar</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Más opciones</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>Abrir reproductor</source>
        <translation>Player öffnen</translation>
    </message>
    <message>
        <source>Pausar</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Reproducir</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Agregar a playlist</source>
        <translation>Zur Playlist hinzufügen</translation>
    </message>
    <message>
        <source>Reintentar</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Retroceder 10 segundos</source>
        <translation>10 Sekunden zurück</translation>
    </message>
    <message>
        <source>Adelantar 10 segundos</source>
        <translation>10 Sekunden vor</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Seleccionar todo</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Ajustes</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Aleatorio</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Siguiente</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Velocidad</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Fijar en Inicio</source>
        <translation>An Start anheften</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Repetir</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Activar sonido</source>
        <translation>Ton einschalten</translation>
    </message>
    <message>
        <source>Silenciar</source>
        <translation>Stummschalten</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Reproducir playlist</source>
        <translation>Playlist abspielen</translation>
    </message>
    <message>
        <source>Mover</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Sin conexión</source>
        <translation>Keine Verbindung</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsDialog</name>
    <message>
        <source>Atajos de teclado</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>LegalDisclaimerDialog</name>
    <message>
        <source>Aviso</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Brelta es una aplicación NO OFICIAL que accede al contenido del sitio web jw.org a través de sus APIs públicas. Al continuar, aceptas lo siguiente:</source>
        <translation>Brelta ist eine INOFFIZIELLE App, die über die öffentlichen APIs auf die Inhalte der Website jw.org zugreift. Wenn du fortfährst, akzeptierst du Folgendes:</translation>
    </message>
    <message>
        <source>Que Brelta no está afiliada a Watchtower</source>
        <translation>Dass Brelta nicht mit der Watchtower verbunden ist</translation>
    </message>
    <message>
        <source>Que usarás la app solo para fines personales</source>
        <translation>Dass du die App nur für persönliche Zwecke nutzt</translation>
    </message>
    <message>
        <source>Que comprendes los riesgos de interrupción</source>
        <translation>Dass du das Risiko von Unterbrechungen verstehst</translation>
    </message>
    <message>
        <source>Nuestros Términos y Política de Privacidad</source>
        <translation>Unsere Bedingungen und Datenschutzerklärung</translation>
    </message>
    <message>
        <source>Ver términos</source>
        <translation>Bedingungen ansehen</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Aceptar y continuar</source>
        <translation>Akzeptieren und fortfahren</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>No hay espacio suficiente</source>
        <translation>Nicht genügend Speicherplatz</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>Inicio</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Colección</source>
        <translation>Sammlung</translation>
    </message>
</context>
<context>
    <name>MediaActions</name>
    <message>
        <source>¿Borrar descarga?</source>
        <translation>Download löschen?</translation>
    </message>
    <message>
        <source>Se eliminará el archivo de tu dispositivo.</source>
        <translation>Die Datei wird von deinem Gerät entfernt.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>No se pudo descargar</source>
        <translation>Download fehlgeschlagen</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Sin descripción</source>
        <translation>Keine Beschreibung</translation>
    </message>
    <message>
        <source>Removido de %1</source>
        <translation>Aus %1 entfernt</translation>
    </message>
    <message>
        <source>Agregado a %1</source>
        <translation>Zu %1 hinzugefügt</translation>
    </message>
    <message>
        <source>💙 Eliminado de favoritos</source>
        <translation>💙 Aus Favoriten entfernt</translation>
    </message>
    <message>
        <source>💙 Agregado a favoritos</source>
        <translation>💙 Zu Favoriten hinzugefügt</translation>
    </message>
    <message>
        <source>Descarga completada: %1</source>
        <translation>Download abgeschlossen: %1</translation>
    </message>
    <message>
        <source>Favoritos</source>
        <translation>Favoriten</translation>
    </message>
</context>
<context>
    <name>MediaContextMenu</name>
    <message>
        <source>Removido de Favoritos</source>
        <translation>Aus Favoriten entfernt</translation>
    </message>
    <message>
        <source>Agregado a Favoritos 💙</source>
        <translation>Zu Favoriten hinzugefügt 💙</translation>
    </message>
    <message>
        <source>¿Borrar descarga?</source>
        <translation>Download löschen?</translation>
    </message>
    <message>
        <source>Se eliminará el archivo de tu dispositivo.</source>
        <translation>Die Datei wird von deinem Gerät entfernt.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Archivo eliminado</source>
        <translation>Datei gelöscht</translation>
    </message>
    <message>
        <source>Descarga iniciada</source>
        <translation>Download gestartet</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Información</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Quitar de Favoritos</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>Agregar a Favoritos</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Agregar a Playlist</source>
        <translation>Zur Playlist hinzufügen</translation>
    </message>
    <message>
        <source>Eliminar descarga</source>
        <translation>Download löschen</translation>
    </message>
    <message>
        <source>Descargar</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Removido de la playlist</source>
        <translation>Aus der Playlist entfernt</translation>
    </message>
    <message>
        <source>Quitar de la playlist</source>
        <translation>Aus der Playlist entfernen</translation>
    </message>
</context>
<context>
    <name>MediaInfoDialog</name>
    <message>
        <source>Información</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Duración</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>MediaSwipeTile</name>
    <message>
        <source>¿Borrar descarga?</source>
        <translation>Download löschen?</translation>
    </message>
    <message>
        <source>Se eliminará el archivo de tu dispositivo.</source>
        <translation>Die Datei wird von deinem Gerät entfernt.</translation>
    </message>
</context>
<context>
    <name>MediaTileWithRemove</name>
    <message>
        <source>Removido de la playlist</source>
        <translation>Aus der Playlist entfernt</translation>
    </message>
</context>
<context>
    <name>MiniPlayerWidget</name>
    <message>
        <source>Abrir reproductor: %1</source>
        <translation>Player öffnen: %1</translation>
    </message>
    <message>
        <source>En pausa</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Detenido</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>Terminado</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Reproduciendo ahora</source>
        <translation>Läuft gerade</translation>
    </message>
</context>
<context>
    <name>MiniVideoPlayer</name>
    <message>
        <source>Abrir video: %1</source>
        <translation>Video öffnen: %1</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
</context>
<context>
    <name>NoInternetDialog</name>
    <message>
        <source>Sin Conexión</source>
        <translation>Keine Verbindung</translation>
    </message>
    <message>
        <source>No tienes conexión a internet y este contenido no está descargado.

Descárgalo primero para verlo sin conexión.</source>
        <translation>Du hast keine Internetverbindung und dieser Inhalt ist nicht heruntergeladen.

Lade ihn zuerst herunter, um ihn offline anzusehen.</translation>
    </message>
    <message>
        <source>Entendido</source>
        <translation>Verstanden</translation>
    </message>
</context>
<context>
    <name>NotificationService</name>
    <message>
        <source>Nueva notificación de jw.org</source>
        <translation>Neue Benachrichtigung von jw.org</translation>
    </message>
</context>
<context>
    <name>OfflineManager</name>
    <message>
        <source>Obteniendo el catálogo de JW</source>
        <translation>JW-Katalog wird abgerufen</translation>
    </message>
    <message>
        <source>¡Catálogo actualizado! ✓</source>
        <translation>Katalog aktualisiert! ✓</translation>
    </message>
</context>
<context>
    <name>PlaybackKeys</name>
    <message>
        <source>Espacio, K</source>
        <translation>Leertaste, K</translation>
    </message>
    <message>
        <source>Reproducir o pausar</source>
        <translation>Abspielen oder pausieren</translation>
    </message>
    <message>
        <source>Retroceder 10 segundos</source>
        <translation>10 Sekunden zurück</translation>
    </message>
    <message>
        <source>Avanzar 10 segundos</source>
        <translation>10 Sekunden vor</translation>
    </message>
    <message>
        <source>Subir o bajar el volumen</source>
        <translation>Lautstärke erhöhen oder verringern</translation>
    </message>
    <message>
        <source>Silenciar</source>
        <translation>Stummschalten</translation>
    </message>
    <message>
        <source>Pantalla completa (video)</source>
        <translation>Vollbild (Video)</translation>
    </message>
    <message>
        <source>Salir de pantalla completa</source>
        <translation>Vollbild beenden</translation>
    </message>
    <message>
        <source>Siguiente o anterior</source>
        <translation>Weiter oder zurück</translation>
    </message>
    <message>
        <source>Inicio, Fin</source>
        <translation>Pos1, Ende</translation>
    </message>
    <message>
        <source>Ir al principio o al final</source>
        <translation>Zum Anfang oder Ende springen</translation>
    </message>
    <message>
        <source>Ir al 0 – 90 %</source>
        <translation>Zu 0 – 90 % springen</translation>
    </message>
    <message>
        <source>Mostrar estos atajos</source>
        <translation>Diese Kürzel anzeigen</translation>
    </message>
    <message>
        <source>Volumen %1 %</source>
        <translation>Lautstärke %1 %</translation>
    </message>
    <message>
        <source>Silenciado</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Sonido activado</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>Reproduciendo</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>En pausa</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Abrir la configuración</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Menú, Mayús+F10</source>
        <translation>Menü, Umschalt+F10</translation>
    </message>
    <message>
        <source>Abrir el menú del elemento</source>
        <translation>Das Menü des Elements öffnen</translation>
    </message>
</context>
<context>
    <name>PlaylistDetailScreen</name>
    <message>
        <source>Reordenar items</source>
        <translation>Elemente neu anordnen</translation>
    </message>
    <message>
        <source>Playlist vacía
Agrega ítems desde cualquier lista</source>
        <translation>Leere Playlist
Füge Elemente aus jeder Liste hinzu</translation>
    </message>
    <message>
        <source>Descarga cancelada</source>
        <translation>Download abgebrochen</translation>
    </message>
    <message>
        <source>Descarga completada</source>
        <translation>Download abgeschlossen</translation>
    </message>
    <message>
        <source>¿Eliminar Playlist?</source>
        <translation>Playlist löschen?</translation>
    </message>
    <message>
        <source>Esta acción no se puede deshacer.</source>
        <translation>Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Reordenar</source>
        <translation>Neu anordnen</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Reproducir</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Reproducir en aleatorio</source>
        <translation>Zufällig abspielen</translation>
    </message>
    <message>
        <source>Cancelar descargas</source>
        <translation>Downloads abbrechen</translation>
    </message>
    <message>
        <source>Descargar todo</source>
        <translation>Alle herunterladen</translation>
    </message>
    <message>
        <source>No tienes favoritos aún
Pulsa el corazón de un ítem, o abre su menú con clic derecho, para agregarlo</source>
        <translation>Noch keine Favoriten
Klicke auf das Herz eines Eintrags oder öffne sein Menü mit einem Rechtsklick, um ihn hinzuzufügen</translation>
    </message>
</context>
<context>
    <name>PlaylistInfoDialog</name>
    <message>
        <source>Información</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Cantidad de ítems</source>
        <translation>Anzahl der Elemente</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>PlaylistMenu</name>
    <message>
        <source>Información</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>PlaylistNameDialog</name>
    <message>
        <source>Nueva Playlist</source>
        <translation>Neue Playlist</translation>
    </message>
    <message>
        <source>Renombrar Playlist</source>
        <translation>Playlist umbenennen</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Nombre de la playlist</source>
        <translation>Name der Playlist</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Crear</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Búsqueda</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Preparando la búsqueda…</source>
        <translation>Suche wird vorbereitet…</translation>
    </message>
    <message>
        <source>Busca por título, descripción o categoría, también sin conexión.</source>
        <translation>Suche nach Titel, Beschreibung oder Kategorie, auch offline.</translation>
    </message>
    <message>
        <source>Sin resultados para «%1»</source>
        <translation>Keine Ergebnisse für „%1“</translation>
    </message>
    <message>
        <source>Buscar música y videos</source>
        <translation>Musik und Videos suchen</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Sin resultados</source>
        <translation>Keine Ergebnisse</translation>
    </message>
    <message>
        <source>1 resultado</source>
        <translation>1 Ergebnis</translation>
    </message>
    <message>
        <source>%1 resultados</source>
        <translation>%1 Ergebnisse</translation>
    </message>
</context>
<context>
    <name>SettingsButton</name>
    <message>
        <source>Configuración</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Configuración (Ctrl+,)</source>
        <translation>Einstellungen (Ctrl+,)</translation>
    </message>
</context>
<context>
    <name>SettingsLogic</name>
    <message>
        <source>Seleccionar idioma</source>
        <translation>Sprache auswählen</translation>
    </message>
    <message>
        <source>Buscar idioma...</source>
        <translation>Sprache suchen...</translation>
    </message>
    <message>
        <source>No se encontraron idiomas</source>
        <translation>Keine Sprachen gefunden</translation>
    </message>
    <message>
        <source>Selecciona la carpeta para videos</source>
        <translation>Ordner für Videos auswählen</translation>
    </message>
    <message>
        <source>Selecciona la carpeta para audios</source>
        <translation>Ordner für Audio auswählen</translation>
    </message>
    <message>
        <source>La carpeta de videos ha sido actualizada.

¿Deseas reiniciar la aplicación para aplicar los cambios?</source>
        <translation>Der Video-Ordner wurde aktualisiert.

Möchtest du die App neu starten, um die Änderungen zu übernehmen?</translation>
    </message>
    <message>
        <source>La carpeta de audios ha sido actualizada.

¿Deseas reiniciar la aplicación para aplicar los cambios?</source>
        <translation>Der Audio-Ordner wurde aktualisiert.

Möchtest du die App neu starten, um die Änderungen zu übernehmen?</translation>
    </message>
    <message>
        <source>Modo offline activado</source>
        <translation>Offline-Modus aktiviert</translation>
    </message>
    <message>
        <source>Modo online activado</source>
        <translation>Online-Modus aktiviert</translation>
    </message>
    <message numerus="yes">
        <source>%n idioma disponible</source>
        <translation>
            <numerusform>%n Sprache verfügbar</numerusform>
            <numerusform>%n Sprachen verfügbar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n idiomas disponibles</source>
        <translation>
            <numerusform>%n Sprache verfügbar</numerusform>
            <numerusform>%n Sprachen verfügbar</numerusform>
        </translation>
    </message>
    <message>
        <source>Sin límite</source>
        <translation>Keine Begrenzung</translation>
    </message>
    <message>
        <source>0,5 MB/s</source>
        <translation>0,5 MB/s</translation>
    </message>
    <message>
        <source>1 MB/s</source>
        <translation>1 MB/s</translation>
    </message>
    <message>
        <source>2 MB/s</source>
        <translation>2 MB/s</translation>
    </message>
    <message>
        <source>5 MB/s</source>
        <translation>5 MB/s</translation>
    </message>
    <message>
        <source>10 MB/s</source>
        <translation>10 MB/s</translation>
    </message>
    <message>
        <source>Comprobando %1 de %2</source>
        <translation>Prüfe %1 von %2</translation>
    </message>
    <message>
        <source>Comprueba que los archivos descargados estén completos</source>
        <translation>Prüft, ob die heruntergeladenen Dateien vollständig sind</translation>
    </message>
    <message numerus="yes">
        <source>%n archivo dañado</source>
        <translation>
            <numerusform>%n beschädigte Datei</numerusform>
            <numerusform>%n beschädigte Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n archivos dañados</source>
        <translation>
            <numerusform>%n beschädigte Datei</numerusform>
            <numerusform>%n beschädigte Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>Todas las descargas están bien</source>
        <translation>Alle Downloads sind in Ordnung</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Borrar historial</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>¿Estás seguro de que quieres borrar todo el historial de reproducción y progreso?

Nota: Esto no borrará tus playlists creadas.</source>
        <translation>Möchtest du wirklich den gesamten Wiedergabeverlauf und Fortschritt löschen?

Hinweis: Deine erstellten Playlists bleiben erhalten.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Historial borrado exitosamente</source>
        <translation>Verlauf gelöscht</translation>
    </message>
    <message>
        <source>Error al seleccionar carpeta</source>
        <translation>Fehler beim Auswählen des Ordners</translation>
    </message>
    <message>
        <source>Carpeta actualizada</source>
        <translation>Ordner aktualisiert</translation>
    </message>
    <message>
        <source>Más tarde</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Reiniciar</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>IA Tobrin</source>
        <translation>Tobrin KI</translation>
    </message>
    <message>
        <source>Sitio Web</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Términos y Condiciones</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>Actualizaciones y Novedades</source>
        <translation>Updates und Neuigkeiten</translation>
    </message>
    <message>
        <source>Canal de WhatsApp</source>
        <translation>WhatsApp-Kanal</translation>
    </message>
    <message>
        <source>Configuración</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Automática</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Aplicación No Oficial</source>
        <translation>Inoffizielle App</translation>
    </message>
    <message>
        <source>Esta aplicación no está afiliada ni respaldada por Watchtower Bible and Tract Society of Pennsylvania. Todo el contenido multimedia pertenece a sus respectivos propietarios.</source>
        <translation>Diese App ist weder mit der Watchtower Bible and Tract Society of Pennsylvania verbunden noch von ihr unterstützt. Alle Medieninhalte gehören ihren jeweiligen Eigentümern.</translation>
    </message>
    <message>
        <source>Idioma / Language</source>
        <translation>Sprache / Language</translation>
    </message>
    <message>
        <source>Idioma de contenido</source>
        <translation>Sprache der Inhalte</translation>
    </message>
    <message>
        <source>Privacidad y Datos</source>
        <translation>Datenschutz und Daten</translation>
    </message>
    <message>
        <source>Elimina todo el historial de reproducción y progreso</source>
        <translation>Löscht den gesamten Wiedergabeverlauf und Fortschritt</translation>
    </message>
    <message>
        <source>Almacenamiento</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Carpeta de audios</source>
        <translation>Audio-Ordner</translation>
    </message>
    <message>
        <source>Ubicación predeterminada</source>
        <translation>Standardort</translation>
    </message>
    <message>
        <source>Carpeta de videos</source>
        <translation>Video-Ordner</translation>
    </message>
    <message>
        <source>Modo de Uso</source>
        <translation>Nutzungsmodus</translation>
    </message>
    <message>
        <source>Modo Offline</source>
        <translation>Offline-Modus</translation>
    </message>
    <message>
        <source>Solo muestra contenido descargado</source>
        <translation>Zeigt nur heruntergeladene Inhalte</translation>
    </message>
    <message>
        <source>Reproducción</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Calidad de video</source>
        <translation>Videoqualität</translation>
    </message>
    <message>
        <source>Atajos de teclado</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Teclas del reproductor (pulsa ?)</source>
        <translation>Player-Tasten (drücke ?)</translation>
    </message>
    <message>
        <source>Acerca de</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Versión</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Inteligencia Artificial</source>
        <translation>Künstliche Intelligenz</translation>
    </message>
    <message>
        <source>Descargas</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Descargas simultáneas</source>
        <translation>Gleichzeitige Downloads</translation>
    </message>
    <message>
        <source>Límite de velocidad</source>
        <translation>Geschwindigkeitsbegrenzung</translation>
    </message>
    <message>
        <source>Descargar con conexión medida</source>
        <translation>Bei getakteter Verbindung herunterladen</translation>
    </message>
    <message>
        <source>Si no, las descargas esperan a una conexión sin límite de datos</source>
        <translation>Sonst warten Downloads auf eine Verbindung ohne Datenlimit</translation>
    </message>
    <message>
        <source>Verificar descargas</source>
        <translation>Downloads prüfen</translation>
    </message>
    <message>
        <source>Descargar de nuevo</source>
        <translation>Erneut herunterladen</translation>
    </message>
    <message>
        <source>Descargando de nuevo los archivos dañados</source>
        <translation>Beschädigte Dateien werden erneut heruntergeladen</translation>
    </message>
</context>
<context>
    <name>TileButtons</name>
    <message>
        <source>Agregar a favoritos</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Quitar de favoritos</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>Borrar descarga</source>
        <translation>Download löschen</translation>
    </message>
    <message>
        <source>Descargar</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Descargando %1 %</source>
        <translation>Download läuft: %1 %</translation>
    </message>
    <message>
        <source>Más opciones</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>Favorito</source>
        <translation>Favorit</translation>
    </message>
</context>
<context>
    <name>TimeSlider</name>
    <message>
        <source>%1 de %2</source>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>UiHelpers</name>
    <message>
        <source>Visita: %1</source>
        <translation>Besuche: %1</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>VideoCategoryListScreen</name>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
</context>
<context>
    <name>VideoControls</name>
    <message>
        <source>Posición del video</source>
        <translation>Videoposition</translation>
    </message>
    <message>
        <source>Subtítulos</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>Velocidad</source>
        <translation>Geschwindigkeit</translation>
    </message>
</context>
<context>
    <name>VideoPlayerScreen</name>
    <message>
        <source>No se pudo reproducir el video</source>
        <translation>Das Video konnte nicht abgespielt werden</translation>
    </message>
    <message>
        <source>Agregar a Playlist</source>
        <translation>Zur Playlist hinzufügen</translation>
    </message>
    <message>
        <source>Siguientes Videos</source>
        <translation>Nächste Videos</translation>
    </message>
    <message>
        <source>Reproductor de video: %1</source>
        <translation>Videoplayer: %1</translation>
    </message>
</context>
<context>
    <name>VolumeControl</name>
    <message>
        <source>Silenciar</source>
        <translation>Stummschalten</translation>
    </message>
    <message>
        <source>Volumen</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
</context>
</TS>
