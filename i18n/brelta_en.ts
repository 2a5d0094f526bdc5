<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>AddToPlaylistDialog</name>
    <message>
        <source>Agregar a Playlist</source>
        <translation>Add to Playlist</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Nueva Playlist</source>
        <translation>New Playlist</translation>
    </message>
    <message>
        <source>Nombre de la playlist</source>
        <translation>Playlist name</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Crear</source>
        <translation>Create</translation>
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
        <translation>Delete?</translation>
    </message>
    <message>
        <source>Se borrará el archivo.</source>
        <translation>The file will be deleted.</translation>
    </message>
</context>
<context>
    <name>CategoryCard</name>
    <message>
        <source>✓ Categoría removida de Inicio</source>
        <translation>✓ Category removed from Home</translation>
    </message>
    <message>
        <source>✓ Categoría agregada a Inicio</source>
        <translation>✓ Category added to Home</translation>
    </message>
    <message>
        <source>Fijada en Inicio</source>
        <translation>Pinned to Home</translation>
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
        <translation>No connection. Go to &apos;Collection&apos; &gt; &apos;Downloads&apos;</translation>
    </message>
    <message>
        <source>Reintentar</source>
        <translation>Retry</translation>
    </message>
</context>
<context>
    <name>CategoryListPage</name>
    <message>
        <source>Buscar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Buscar (Ctrl+F)</source>
        <translation>Search (Ctrl+F)</translation>
    </message>
</context>
<context>
    <name>CategoryMenu</name>
    <message>
        <source>Quitar de Mis Playlists</source>
        <translation>Remove from My Playlists</translation>
    </message>
    <message>
        <source>Quitar de Inicio</source>
        <translation>Remove from Home</translation>
    </message>
    <message>
        <source>Categoría removida</source>
        <translation>Category removed</translation>
    </message>
    <message>
        <source>Categoría removida de Inicio</source>
        <translation>Category removed from Home</translation>
    </message>
    <message>
        <source>Categoría favorita</source>
        <translation>Favorite category</translation>
    </message>
</context>
<context>
    <name>CollectionActions</name>
    <message>
        <source>¿Eliminar Playlist?</source>
        <translation>Delete Playlist?</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Eliminar Playlist</source>
        <translation>Delete Playlist</translation>
    </message>
</context>
<context>
    <name>CollectionLogic</name>
    <message>
        <source>Sin nombre</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>%1 ítem</source>
        <translation>%1 item</translation>
    </message>
    <message>
        <source>%1 ítems</source>
        <translation>%1 items</translation>
    </message>
    <message>
        <source>%1 seleccionados</source>
        <translation>%1 selected</translation>
    </message>
    <message>
        <source>¿Deseas eliminar %1 descarga?</source>
        <translation>Delete %1 download?</translation>
    </message>
    <message>
        <source>¿Deseas eliminar %1 descargas?</source>
        <translation>Delete %1 downloads?</translation>
    </message>
    <message>
        <source>¿Estás seguro de eliminar &quot;%1&quot;?</source>
        <translation>Are you sure you want to delete &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>¿Deseas eliminar &quot;%1&quot;?
Esta acción no se puede deshacer.</source>
        <translation>Delete &quot;%1&quot;?
This cannot be undone.</translation>
    </message>
    <message>
        <source>Favoritos (sistema)</source>
        <translation>Favorites (system)</translation>
    </message>
    <message>
        <source>Personalizada</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Categoría Audio</source>
        <translation>Audio category</translation>
    </message>
    <message>
        <source>Categoría Video</source>
        <translation>Video category</translation>
    </message>
    <message>
        <source>Favoritos</source>
        <translation>Favorites</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>DownloadDesktopStatus</name>
    <message numerus="yes">
        <source>%n descarga completada</source>
        <translation>
            <numerusform>%n download completed</numerusform>
            <numerusform>%n downloads completed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n descargas completadas</source>
        <translation>
            <numerusform>%n download completed</numerusform>
            <numerusform>%n downloads completed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n con error</source>
        <translation>
            <numerusform>, %n with an error</numerusform>
            <numerusform>, %n with errors</numerusform>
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
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>quedan %1</source>
        <translation>%1 left</translation>
    </message>
    <message>
        <source>En cola</source>
        <translation>Queued</translation>
    </message>
    <message>
        <source>En pausa</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Esperando</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>Verificando</source>
        <translation>Verifying</translation>
    </message>
    <message>
        <source>Completada</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Progreso de %1</source>
        <translation>Progress of %1</translation>
    </message>
    <message>
        <source>Pausar</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Reanudar</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Reintentar</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Cancelar descarga</source>
        <translation>Cancel download</translation>
    </message>
</context>
<context>
    <name>DownloadQueue</name>
    <message>
        <source>Esperando la conexión</source>
        <translation>Waiting for the connection</translation>
    </message>
    <message>
        <source>Esperando espacio en el disco</source>
        <translation>Waiting for disk space</translation>
    </message>
    <message>
        <source>Esperando una conexión sin límite de datos</source>
        <translation>Waiting for an unmetered connection</translation>
    </message>
    <message>
        <source>Elemento sin identificador</source>
        <translation>Item without an identifier</translation>
    </message>
    <message>
        <source>Archivo dañado</source>
        <translation>Damaged file</translation>
    </message>
    <message>
        <source>Sin conexión con el servidor</source>
        <translation>No connection to the server</translation>
    </message>
    <message>
        <source>No se pudo descargar</source>
        <translation>Download failed</translation>
    </message>
    <message>
        <source>Sin conexión</source>
        <translation>No connection</translation>
    </message>
    <message>
        <source>Elemento no válido</source>
        <translation>Invalid item</translation>
    </message>
    <message>
        <source>Sin archivo para descargar</source>
        <translation>No file to download</translation>
    </message>
    <message>
        <source>No queda espacio en el disco</source>
        <translation>The disk is full</translation>
    </message>
    <message>
        <source>El archivo es más grande de lo anunciado</source>
        <translation>The file is larger than announced</translation>
    </message>
    <message>
        <source>Se cortó la conexión</source>
        <translation>The connection was lost</translation>
    </message>
    <message>
        <source>El servidor respondió %1</source>
        <translation>The server answered %1</translation>
    </message>
</context>
<context>
    <name>FavoritesScreen</name>
    <message>
        <source>Colección</source>
        <translation>Collection</translation>
    </message>
    <message>
        <source>¿Eliminar descargas?</source>
        <translation>Delete downloads?</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Descargas eliminadas</source>
        <translation>Downloads deleted</translation>
    </message>
    <message>
        <source>Terminar edición</source>
        <translation>Finish editing</translation>
    </message>
    <message>
        <source>Editar orden</source>
        <translation>Edit order</translation>
    </message>
    <message>
        <source>Nueva Playlist</source>
        <translation>New Playlist</translation>
    </message>
    <message>
        <source>Seleccionar descargas</source>
        <translation>Select downloads</translation>
    </message>
    <message>
        <source>Eliminar seleccionadas</source>
        <translation>Delete selected</translation>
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
        <translation>No playlists or categories</translation>
    </message>
    <message>
        <source>Toca el + para crear una playlist</source>
        <translation>Tap + to create a playlist</translation>
    </message>
    <message>
        <source>No hay descargas</source>
        <translation>No downloads</translation>
    </message>
    <message>
        <source>Música (%1)</source>
        <translation>Music (%1)</translation>
    </message>
    <message>
        <source>Videos (%1)</source>
        <translation>Videos (%1)</translation>
    </message>
    <message>
        <source>No hay música descargada</source>
        <translation>No downloaded music</translation>
    </message>
    <message>
        <source>No hay videos descargados</source>
        <translation>No downloaded videos</translation>
    </message>
    <message>
        <source>No hay descargas que eliminar</source>
        <translation>No downloads to delete</translation>
    </message>
    <message>
        <source>¿Eliminar descargas de más de %1 días?</source>
        <translation>Delete downloads older than %1 days?</translation>
    </message>
    <message>
        <source>Música: %1 · Videos: %2 · Libre: %3</source>
        <translation>Music: %1 · Videos: %2 · Free: %3</translation>
    </message>
    <message>
        <source>desconocido</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Ordenar por</source>
        <translation>Sort by</translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Eliminar videos vistos</source>
        <translation>Delete watched videos</translation>
    </message>
    <message>
        <source>¿Eliminar videos vistos?</source>
        <translation>Delete watched videos?</translation>
    </message>
    <message>
        <source>Eliminar descargas antiguas</source>
        <translation>Delete old downloads</translation>
    </message>
    <message>
        <source>De más de 7 días</source>
        <translation>Older than 7 days</translation>
    </message>
    <message>
        <source>De más de 30 días</source>
        <translation>Older than 30 days</translation>
    </message>
    <message>
        <source>De más de 90 días</source>
        <translation>Older than 90 days</translation>
    </message>
    <message>
        <source>Cola de descargas (%1)</source>
        <translation>Download queue (%1)</translation>
    </message>
    <message>
        <source>Pausar todo</source>
        <translation>Pause all</translation>
    </message>
    <message>
        <source>Reanudar todo</source>
        <translation>Resume all</translation>
    </message>
    <message>
        <source>Quitar terminadas</source>
        <translation>Clear finished</translation>
    </message>
</context>
<context>
    <name>FolderDetailScreen</name>
    <message>
        <source>Descarga cancelada</source>
        <translation>Download cancelled</translation>
    </message>
    <message>
        <source>Proceso finalizado</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>Categoría removida de Inicio</source>
        <translation>Category removed from Home</translation>
    </message>
    <message>
        <source>✓ Categoría agregada a Inicio</source>
        <translation>✓ Category added to Home</translation>
    </message>
    <message>
        <source>Carpeta vacía o sin conexión</source>
        <translation>Empty folder or no connection</translation>
    </message>
    <message>
        <source>Reproducir</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Reproducir en aleatorio</source>
        <translation>Shuffle play</translation>
    </message>
    <message>
        <source>Cancelar descargas</source>
        <translation>Cancel downloads</translation>
    </message>
    <message>
        <source>Descargar todo</source>
        <translation>Download all</translation>
    </message>
    <message>
        <source>Quitar de Inicio</source>
        <translation>Remove from Home</translation>
    </message>
    <message>
        <source>Agregar a Inicio</source>
        <translation>Add to Home</translation>
    </message>
    <message>
        <source>Fijar en Inicio</source>
        <translation>Pin to Home</translation>
    </message>
</context>
<context>
    <name>FollowingVideosList</name>
    <message>
        <source>Es el último video de la lista</source>
        <translation>This is the last video of the list</translation>
    </message>
    <message>
        <source>Fin de la lista</source>
        <translation>End of the list</translation>
    </message>
</context>
<context>
    <name>FullScreenAudioPlayer</name>
    <message>
        <source>REPRODUCIENDO</source>
        <translation>NOW PLAYING</translation>
    </message>
    <message>
        <source>Posición del audio</source>
        <translation>Audio position</translation>
    </message>
    <message>
        <source>Pausar</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Reproducir</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>EN PAUSA</source>
        <translation>PAUSED</translation>
    </message>
    <message>
        <source>DETENIDO</source>
        <translation>STOPPED</translation>
    </message>
    <message>
        <source>TERMINADO</source>
        <translation>ENDED</translation>
    </message>
    <message>
        <source>Reproductor de audio</source>
        <translation>Audio player</translation>
    </message>
    <message>
        <source>Favorito</source>
        <translation>Favourite</translation>
    </message>
</context>
<context>
    <name>HomeHero</name>
    <message>
        <source>RECOMENDADO</source>
        <translation>RECOMMENDED</translation>
    </message>
    <message>
        <source>Reproducir</source>
        <translation>Play</translation>
    </message>
</context>
<context>
    <name>HomeTab</name>
    <message>
        <source>Modo offline activado. Desactívalo en Configuración para actualizar.</source>
        <translation>Offline mode is on. Turn it off in Settings to update.</translation>
    </message>
    <message>
        <source>❌ Sin conexión a internet. Verifica tu conexión.</source>
        <translation>❌ No internet connection. Check your connection.</translation>
    </message>
    <message>
        <source>✓ Contenido actualizado</source>
        <translation>✓ Content updated</translation>
    </message>
    <message>
        <source>Mis Playlists</source>
        <translation>My Playlists</translation>
    </message>
    <message>
        <source>Lo nuevo</source>
        <translation>What&apos;s New</translation>
    </message>
    <message>
        <source>Descargas</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Terminar edición</source>
        <translation>Finish editing</translation>
    </message>
    <message>
        <source>Editar orden</source>
        <translation>Edit order</translation>
    </message>
    <message>
        <source>Términos y Condiciones</source>
        <translation>Terms &amp; Conditions</translation>
    </message>
    <message>
        <source>Configuración</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Ir a Configuración</source>
        <translation>Go to Settings</translation>
    </message>
    <message>
        <source>Modo Offline</source>
        <translation>Offline Mode</translation>
    </message>
    <message>
        <source>Contenido descargado</source>
        <translation>Downloaded content</translation>
    </message>
    <message>
        <source>No hay descargas disponibles</source>
        <translation>No downloads available</translation>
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
        <translation>No downloaded audio</translation>
    </message>
    <message>
        <source>No hay videos descargados</source>
        <translation>No downloaded videos</translation>
    </message>
    <message>
        <source>Ver todas las descargas en Colección</source>
        <translation>See all downloads in Collection</translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>Home</translation>
    </message>
</context>
<context>
    <name>IconMeaning</name>
    <message>
        <source>Agregar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Descargar</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Descargado</source>
        <translation>Downloaded</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Quitar de favoritos</source>
        <translation>Remove from favourites</translation>
    </message>
    <message>
        <source>Agregar a favoritos</source>
        <translation>Add to favourites</translation>
    </message>
    <message>
        <source>Carpeta</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Pantalla completa</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Salir de pantalla completa</source>
        <translation>Leave full screen</translation>
    </message>
    <message>
        <source>Información</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Minimizar</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <source>Más opciones</source>
        <translation>More options</translation>
    </message>
    <message>
        <source>Abrir reproductor</source>
        <translation>Open player</translation>
    </message>
    <message>
        <source>Pausar</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Reproducir</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Agregar a playlist</source>
        <translation>Add to playlist</translation>
    </message>
    <message>
        <source>Reintentar</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Retroceder 10 segundos</source>
        <translation>Back 10 seconds</translation>
    </message>
    <message>
        <source>Adelantar 10 segundos</source>
        <translation>Forward 10 seconds</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Seleccionar todo</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Ajustes</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Aleatorio</source>
        <translation>Shuffle</translation>
    </message>
    <message>
        <source>Siguiente</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Velocidad</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Fijar en Inicio</source>
        <translation>Pin to Home</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Repetir</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>Activar sonido</source>
        <translation>Unmute</translation>
    </message>
    <message>
        <source>Silenciar</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Reproducir playlist</source>
        <translation>Play playlist</translation>
    </message>
    <message>
        <source>Mover</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Sin conexión</source>
        <translation>No connection</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsDialog</name>
    <message>
        <source>Atajos de teclado</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>LegalDisclaimerDialog</name>
    <message>
        <source>Aviso</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Brelta es una aplicación NO OFICIAL que accede al contenido del sitio web jw.org a través de sus APIs públicas. Al continuar, aceptas lo siguiente:</source>
        <translation>Brelta is an UNOFFICIAL app that reaches the content of the jw.org website through its public APIs. By continuing, you accept the following:</translation>
    </message>
    <message>
        <source>Que Brelta no está afiliada a Watchtower</source>
        <translation>That Brelta is not affiliated with Watchtower</translation>
    </message>
    <message>
        <source>Que usarás la app solo para fines personales</source>
        <translation>That you will use the app for personal purposes only</translation>
    </message>
    <message>
        <source>Que comprendes los riesgos de interrupción</source>
        <translation>That you understand the service may be interrupted</translation>
    </message>
    <message>
        <source>Nuestros Términos y Política de Privacidad</source>
        <translation>Our Terms and Privacy Policy</translation>
    </message>
    <message>
        <source>Ver términos</source>
        <translation>View terms</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Aceptar y continuar</source>
        <translation>Accept and continue</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>No hay espacio suficiente</source>
        <translation>Not enough disk space</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>Inicio</source>
        <translation>Home</translation>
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
        <translation>Collection</translation>
    </message>
</context>
<context>
    <name>MediaActions</name>
    <message>
        <source>¿Borrar descarga?</source>
        <translation>Delete download?</translation>
    </message>
    <message>
        <source>Se eliminará el archivo de tu dispositivo.</source>
        <translation>The file will be removed from your device.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>No se pudo descargar</source>
        <translation>Download failed</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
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
        <translation>No description</translation>
    </message>
    <message>
        <source>Removido de %1</source>
        <translation>Removed from %1</translation>
    </message>
    <message>
        <source>Agregado a %1</source>
        <translation>Added to %1</translation>
    </message>
    <message>
        <source>💙 Eliminado de favoritos</source>
        <translation>💙 Removed from favourites</translation>
    </message>
    <message>
        <source>💙 Agregado a favoritos</source>
        <translation>💙 Added to favourites</translation>
    </message>
    <message>
        <source>Descarga completada: %1</source>
        <translation>Download finished: %1</translation>
    </message>
    <message>
        <source>Favoritos</source>
        <translation>Favorites</translation>
    </message>
</context>
<context>
    <name>MediaContextMenu</name>
    <message>
        <source>Removido de Favoritos</source>
        <translation>Removed from Favorites</translation>
    </message>
    <message>
        <source>Agregado a Favoritos 💙</source>
        <translation>Added to Favorites 💙</translation>
    </message>
    <message>
        <source>¿Borrar descarga?</source>
        <translation>Delete download?</translation>
    </message>
    <message>
        <source>Se eliminará el archivo de tu dispositivo.</source>
        <translation>The file will be removed from your device.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Archivo eliminado</source>
        <translation>File deleted</translation>
    </message>
    <message>
        <source>Descarga iniciada</source>
        <translation>Download started</translation>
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
        <translation>Information</translation>
    </message>
    <message>
        <source>Quitar de Favoritos</source>
        <translation>Remove from Favorites</translation>
    </message>
    <message>
        <source>Agregar a Favoritos</source>
        <translation>Add to Favorites</translation>
    </message>
    <message>
        <source>Agregar a Playlist</source>
        <translation>Add to Playlist</translation>
    </message>
    <message>
        <source>Eliminar descarga</source>
        <translation>Delete download</translation>
    </message>
    <message>
        <source>Descargar</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Removido de la playlist</source>
        <translation>Removed from the playlist</translation>
    </message>
    <message>
        <source>Quitar de la playlist</source>
        <translation>Remove from the playlist</translation>
    </message>
</context>
<context>
    <name>MediaInfoDialog</name>
    <message>
        <source>Información</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Duración</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>MediaSwipeTile</name>
    <message>
        <source>¿Borrar descarga?</source>
        <translation>Delete download?</translation>
    </message>
    <message>
        <source>Se eliminará el archivo de tu dispositivo.</source>
        <translation>The file will be removed from your device.</translation>
    </message>
</context>
<context>
    <name>MediaTileWithRemove</name>
    <message>
        <source>Removido de la playlist</source>
        <translation>Removed from the playlist</translation>
    </message>
</context>
<context>
    <name>MiniPlayerWidget</name>
    <message>
        <source>Abrir reproductor: %1</source>
        <translation>Open player: %1</translation>
    </message>
    <message>
        <source>En pausa</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Detenido</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>Terminado</source>
        <translation>Ended</translation>
    </message>
    <message>
        <source>Reproduciendo ahora</source>
        <translation>Now playing</translation>
    </message>
</context>
<context>
    <name>MiniVideoPlayer</name>
    <message>
        <source>Abrir video: %1</source>
        <translation>Open video: %1</translation>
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
        <translation>No Connection</translation>
    </message>
    <message>
        <source>No tienes conexión a internet y este contenido no está descargado.

Descárgalo primero para verlo sin conexión.</source>
        <translation>You have no internet connection and this content is not downloaded.

Download it first to watch it offline.</translation>
    </message>
    <message>
        <source>Entendido</source>
        <translation>Got it</translation>
    </message>
</context>
<context>
    <name>NotificationService</name>
    <message>
        <source>Nueva notificación de jw.org</source>
        <translation>New notification from jw.org</translation>
    </message>
</context>
<context>
    <name>OfflineManager</name>
    <message>
        <source>Obteniendo el catálogo de JW</source>
        <translation>Fetching the JW catalogue</translation>
    </message>
    <message>
        <source>¡Catálogo actualizado! ✓</source>
        <translation>Catalogue updated! ✓</translation>
    </message>
</context>
<context>
    <name>PlaybackKeys</name>
    <message>
        <source>Espacio, K</source>
        <translation>Space, K</translation>
    </message>
    <message>
        <source>Reproducir o pausar</source>
        <translation>Play or pause</translation>
    </message>
    <message>
        <source>Retroceder 10 segundos</source>
        <translation>Back 10 seconds</translation>
    </message>
    <message>
        <source>Avanzar 10 segundos</source>
        <translation>Forward 10 seconds</translation>
    </message>
    <message>
        <source>Subir o bajar el volumen</source>
        <translation>Volume up or down</translation>
    </message>
    <message>
        <source>Silenciar</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>Pantalla completa (video)</source>
        <translation>Full screen (video)</translation>
    </message>
    <message>
        <source>Salir de pantalla completa</source>
        <translation>Leave full screen</translation>
    </message>
    <message>
        <source>Siguiente o anterior</source>
        <translation>Next or previous</translation>
    </message>
    <message>
        <source>Inicio, Fin</source>
        <translation>Home, End</translation>
    </message>
    <message>
        <source>Ir al principio o al final</source>
        <translation>Go to start or end</translation>
    </message>
    <message>
        <source>Ir al 0 – 90 %</source>
        <translation>Jump to 0 – 90 %</translation>
    </message>
    <message>
        <source>Mostrar estos atajos</source>
        <translation>Show these shortcuts</translation>
    </message>
    <message>
        <source>Volumen %1 %</source>
        <translation>Volume %1 %</translation>
    </message>
    <message>
        <source>Silenciado</source>
        <translation>Muted</translation>
    </message>
    <message>
        <source>Sonido activado</source>
        <translation>Sound on</translation>
    </message>
    <message>
        <source>Reproduciendo</source>
        <translation>Playing</translation>
    </message>
    <message>
        <source>En pausa</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Abrir la configuración</source>
        <translation>Open the settings</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Menú, Mayús+F10</source>
        <translation>Menu, Shift+F10</translation>
    </message>
    <message>
        <source>Abrir el menú del elemento</source>
        <translation>Open the item&apos;s menu</translation>
    </message>
</context>
<context>
    <name>PlaylistDetailScreen</name>
    <message>
        <source>Reordenar items</source>
        <translation>Reorder items</translation>
    </message>
    <message>
        <source>Playlist vacía
Agrega ítems desde cualquier lista</source>
        <translation>Empty playlist
Add items from any list</translation>
    </message>
    <message>
        <source>Descarga cancelada</source>
        <translation>Download cancelled</translation>
    </message>
    <message>
        <source>Descarga completada</source>
        <translation>Download complete</translation>
    </message>
    <message>
        <source>¿Eliminar Playlist?</source>
        <translation>Delete Playlist?</translation>
    </message>
    <message>
        <source>Esta acción no se puede deshacer.</source>
        <translation>This cannot be undone.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Reordenar</source>
        <translation>Reorder</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Reproducir</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Reproducir en aleatorio</source>
        <translation>Shuffle play</translation>
    </message>
    <message>
        <source>Cancelar descargas</source>
        <translation>Cancel downloads</translation>
    </message>
    <message>
        <source>Descargar todo</source>
        <translation>Download all</translation>
    </message>
    <message>
        <source>No tienes favoritos aún
Pulsa el corazón de un ítem, o abre su menú con clic derecho, para agregarlo</source>
        <translation>No favourites yet
Press an item&apos;s heart, or open its menu with a right click, to add it</translation>
    </message>
</context>
<context>
    <name>PlaylistInfoDialog</name>
    <message>
        <source>Información</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Cantidad de ítems</source>
        <translation>Number of items</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>PlaylistMenu</name>
    <message>
        <source>Información</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>PlaylistNameDialog</name>
    <message>
        <source>Nueva Playlist</source>
        <translation>New Playlist</translation>
    </message>
    <message>
        <source>Renombrar Playlist</source>
        <translation>Rename Playlist</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Nombre de la playlist</source>
        <translation>Playlist name</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Crear</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Búsqueda</source>
        <translation>Search</translation>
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
        <translation>Getting search ready…</translation>
    </message>
    <message>
        <source>Busca por título, descripción o categoría, también sin conexión.</source>
        <translation>Search by title, description or category, even offline.</translation>
    </message>
    <message>
        <source>Sin resultados para «%1»</source>
        <translation>No results for “%1”</translation>
    </message>
    <message>
        <source>Buscar música y videos</source>
        <translation>Search music and videos</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Sin resultados</source>
        <translation>No results</translation>
    </message>
    <message>
        <source>1 resultado</source>
        <translation>1 result</translation>
    </message>
    <message>
        <source>%1 resultados</source>
        <translation>%1 results</translation>
    </message>
</context>
<context>
    <name>SettingsButton</name>
    <message>
        <source>Configuración</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Configuración (Ctrl+,)</source>
        <translation>Settings (Ctrl+,)</translation>
    </message>
</context>
<context>
    <name>SettingsLogic</name>
    <message>
        <source>Seleccionar idioma</source>
        <translation>Select language</translation>
    </message>
    <message>
        <source>Buscar idioma...</source>
        <translation>Search language...</translation>
    </message>
    <message>
        <source>No se encontraron idiomas</source>
        <translation>No languages found</translation>
    </message>
    <message>
        <source>Selecciona la carpeta para videos</source>
        <translation>Choose the folder for videos</translation>
    </message>
    <message>
        <source>Selecciona la carpeta para audios</source>
        <translation>Choose the folder for audio</translation>
    </message>
    <message>
        <source>La carpeta de videos ha sido actualizada.

¿Deseas reiniciar la aplicación para aplicar los cambios?</source>
        <translation>The video folder has been updated.

Do you want to restart the app to apply changes?</translation>
    </message>
    <message>
        <source>La carpeta de audios ha sido actualizada.

¿Deseas reiniciar la aplicación para aplicar los cambios?</source>
        <translation>The audio folder has been updated.

Do you want to restart the app to apply changes?</translation>
    </message>
    <message>
        <source>Modo offline activado</source>
        <translation>Offline mode activated</translation>
    </message>
    <message>
        <source>Modo online activado</source>
        <translation>Online mode activated</translation>
    </message>
    <message numerus="yes">
        <source>%n idioma disponible</source>
        <translation>
            <numerusform>%n language available</numerusform>
            <numerusform>%n languages available</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n idiomas disponibles</source>
        <translation>
            <numerusform>%n language available</numerusform>
            <numerusform>%n languages available</numerusform>
        </translation>
    </message>
    <message>
        <source>Sin límite</source>
        <translation>No limit</translation>
    </message>
    <message>
        <source>0,5 MB/s</source>
        <translation>0.5 MB/s</translation>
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
        <translation>Checking %1 of %2</translation>
    </message>
    <message>
        <source>Comprueba que los archivos descargados estén completos</source>
        <translation>Checks that the downloaded files are complete</translation>
    </message>
    <message numerus="yes">
        <source>%n archivo dañado</source>
        <translation>
            <numerusform>%n damaged file</numerusform>
            <numerusform>%n damaged files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n archivos dañados</source>
        <translation>
            <numerusform>%n damaged file</numerusform>
            <numerusform>%n damaged files</numerusform>
        </translation>
    </message>
    <message>
        <source>Todas las descargas están bien</source>
        <translation>All downloads are fine</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Borrar historial</source>
        <translation>Clear history</translation>
    </message>
    <message>
        <source>¿Estás seguro de que quieres borrar todo el historial de reproducción y progreso?

Nota: Esto no borrará tus playlists creadas.</source>
        <translation>Are you sure you want to clear all playback history and progress?

Note: This will not delete your created playlists.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Historial borrado exitosamente</source>
        <translation>History cleared successfully</translation>
    </message>
    <message>
        <source>Error al seleccionar carpeta</source>
        <translation>Could not choose the folder</translation>
    </message>
    <message>
        <source>Carpeta actualizada</source>
        <translation>Folder updated</translation>
    </message>
    <message>
        <source>Más tarde</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Reiniciar</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>IA Tobrin</source>
        <translation>Tobrin AI</translation>
    </message>
    <message>
        <source>Sitio Web</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Términos y Condiciones</source>
        <translation>Terms &amp; Conditions</translation>
    </message>
    <message>
        <source>Actualizaciones y Novedades</source>
        <translation>Updates &amp; News</translation>
    </message>
    <message>
        <source>Canal de WhatsApp</source>
        <translation>WhatsApp Channel</translation>
    </message>
    <message>
        <source>Configuración</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Automática</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Aplicación No Oficial</source>
        <translation>Unofficial App</translation>
    </message>
    <message>
        <source>Esta aplicación no está afiliada ni respaldada por Watchtower Bible and Tract Society of Pennsylvania. Todo el contenido multimedia pertenece a sus respectivos propietarios.</source>
        <translation>This app is not affiliated with or endorsed by Watchtower Bible and Tract Society of Pennsylvania. All media content belongs to its respective owners.</translation>
    </message>
    <message>
        <source>Idioma / Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Idioma de contenido</source>
        <translation>Content language</translation>
    </message>
    <message>
        <source>Privacidad y Datos</source>
        <translation>Privacy &amp; Data</translation>
    </message>
    <message>
        <source>Elimina todo el historial de reproducción y progreso</source>
        <translation>Delete all playback history and progress</translation>
    </message>
    <message>
        <source>Almacenamiento</source>
        <translation>Storage</translation>
    </message>
    <message>
        <source>Carpeta de audios</source>
        <translation>Audio folder</translation>
    </message>
    <message>
        <source>Ubicación predeterminada</source>
        <translation>Default location</translation>
    </message>
    <message>
        <source>Carpeta de videos</source>
        <translation>Video folder</translation>
    </message>
    <message>
        <source>Modo de Uso</source>
        <translation>Usage Mode</translation>
    </message>
    <message>
        <source>Modo Offline</source>
        <translation>Offline Mode</translation>
    </message>
    <message>
        <source>Solo muestra contenido descargado</source>
        <translation>Only shows downloaded content</translation>
    </message>
    <message>
        <source>Reproducción</source>
        <translation>Playback</translation>
    </message>
    <message>
        <source>Calidad de video</source>
        <translation>Video quality</translation>
    </message>
    <message>
        <source>Atajos de teclado</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>Teclas del reproductor (pulsa ?)</source>
        <translation>Player keys (press ?)</translation>
    </message>
    <message>
        <source>Acerca de</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Versión</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Inteligencia Artificial</source>
        <translation>Artificial Intelligence</translation>
    </message>
    <message>
        <source>Descargas</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Descargas simultáneas</source>
        <translation>Simultaneous downloads</translation>
    </message>
    <message>
        <source>Límite de velocidad</source>
        <translation>Speed limit</translation>
    </message>
    <message>
        <source>Descargar con conexión medida</source>
        <translation>Download on metered connections</translation>
    </message>
    <message>
        <source>Si no, las descargas esperan a una conexión sin límite de datos</source>
        <translation>Otherwise downloads wait for a connection without a data limit</translation>
    </message>
    <message>
        <source>Verificar descargas</source>
        <translation>Check downloads</translation>
    </message>
    <message>
        <source>Descargar de nuevo</source>
        <translation>Download again</translation>
    </message>
    <message>
        <source>Descargando de nuevo los archivos dañados</source>
        <translation>Downloading the damaged files again</translation>
    </message>
</context>
<context>
    <name>TileButtons</name>
    <message>
        <source>Agregar a favoritos</source>
        <translation>Add to favourites</translation>
    </message>
    <message>
        <source>Quitar de favoritos</source>
        <translation>Remove from favourites</translation>
    </message>
    <message>
        <source>Borrar descarga</source>
        <translation>Delete download</translation>
    </message>
    <message>
        <source>Descargar</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Descargando %1 %</source>
        <translation>Downloading %1 %</translation>
    </message>
    <message>
        <source>Más opciones</source>
        <translation>More options</translation>
    </message>
    <message>
        <source>Favorito</source>
        <translation>Favourite</translation>
    </message>
</context>
<context>
    <name>TimeSlider</name>
    <message>
        <source>%1 de %2</source>
        <translation>%1 of %2</translation>
    </message>
</context>
<context>
    <name>UiHelpers</name>
    <message>
        <source>Visita: %1</source>
        <translation>Visit: %1</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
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
        <translation>Video position</translation>
    </message>
    <message>
        <source>Subtítulos</source>
        <translation>Subtitles</translation>
    </message>
    <message>
        <source>Velocidad</source>
        <translation>Speed</translation>
    </message>
</context>
<context>
    <name>VideoPlayerScreen</name>
    <message>
        <source>No se pudo reproducir el video</source>
        <translation>The video could not be played</translation>
    </message>
    <message>
        <source>Agregar a Playlist</source>
        <translation>Add to Playlist</translation>
    </message>
    <message>
        <source>Siguientes Videos</source>
        <translation>Up Next</translation>
    </message>
    <message>
        <source>Reproductor de video: %1</source>
        <translation>Video player: %1</translation>
    </message>
</context>
<context>
    <name>VolumeControl</name>
    <message>
        <source>Silenciar</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>Volumen</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
</context>
</TS>
