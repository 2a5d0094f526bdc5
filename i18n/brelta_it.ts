<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="es">
<context>
    <name>AddToPlaylistDialog</name>
    <message>
        <source>Agregar a Playlist</source>
        <translation>Aggiungi a playlist</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Nueva Playlist</source>
        <translation>Nuova playlist</translation>
    </message>
    <message>
        <source>Nombre de la playlist</source>
        <translation>Nome della playlist</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Crear</source>
        <translation>Crea</translation>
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
        <translation>Eliminare?</translation>
    </message>
    <message>
        <source>Se borrará el archivo.</source>
        <translation>Il file verrà eliminato.</translation>
    </message>
</context>
<context>
    <name>CategoryCard</name>
    <message>
        <source>✓ Categoría removida de Inicio</source>
        <translation>✓ Categoria rimossa dalla Home</translation>
    </message>
    <message>
        <source>✓ Categoría agregada a Inicio</source>
        <translation>✓ Categoria aggiunta alla Home</translation>
    </message>
    <message>
        <source>Fijada en Inicio</source>
        <translation>Fissata nella Home</translation>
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
        <translation>Nessuna connessione. Vai a &apos;Raccolta&apos; &gt; &apos;Download&apos;</translation>
    </message>
    <message>
        <source>Reintentar</source>
        <translation>Riprova</translation>
    </message>
</context>
<context>
    <name>CategoryListPage</name>
    <message>
        <source>Buscar</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Buscar (Ctrl+F)</source>
        <translation>Cerca (Ctrl+F)</translation>
    </message>
</context>
<context>
    <name>CategoryMenu</name>
    <message>
        <source>Quitar de Mis Playlists</source>
        <translation>Rimuovi da Le mie playlist</translation>
    </message>
    <message>
        <source>Quitar de Inicio</source>
        <translation>Rimuovi dalla Home</translation>
    </message>
    <message>
        <source>Categoría removida</source>
        <translation>Categoria rimossa</translation>
    </message>
    <message>
        <source>Categoría removida de Inicio</source>
        <translation>Categoria rimossa dalla Home</translation>
    </message>
    <message>
        <source>Categoría favorita</source>
        <translation>Categoria preferita</translation>
    </message>
</context>
<context>
    <name>CollectionActions</name>
    <message>
        <source>¿Eliminar Playlist?</source>
        <translation>Eliminare la playlist?</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Eliminar Playlist</source>
        <translation>Elimina playlist</translation>
    </message>
</context>
<context>
    <name>CollectionLogic</name>
    <message>
        <source>Sin nombre</source>
        <translation>Senza nome</translation>
    </message>
    <message>
        <source>%1 ítem</source>
        <translation>%1 elemento</translation>
    </message>
    <message>
        <source>%1 ítems</source>
        <translation>%1 elementi</translation>
    </message>
    <message>
        <source>%1 seleccionados</source>
        <translation>%1 selezionati</translation>
    </message>
    <message>
        <source>¿Deseas eliminar %1 descarga?</source>
        <translation>Vuoi eliminare %1 download?</translation>
    </message>
    <message>
        <source>¿Deseas eliminar %1 descargas?</source>
        <translation>Vuoi eliminare %1 download?</translation>
    </message>
    <message>
        <source>¿Estás seguro de eliminar &quot;%1&quot;?</source>
        <translation>Vuoi davvero eliminare &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>¿Deseas eliminar &quot;%1&quot;?
Esta acción no se puede deshacer.</source>
        <translation>Vuoi eliminare &quot;%1&quot;?
Questa azione non può essere annullata.</translation>
    </message>
    <message>
        <source>Favoritos (sistema)</source>
        <translation>Preferiti (sistema)</translation>
    </message>
    <message>
        <source>Personalizada</source>
        <translation>Personalizzata</translation>
    </message>
    <message>
        <source>Categoría Audio</source>
        <translation>Categoria audio</translation>
    </message>
    <message>
        <source>Categoría Video</source>
        <translation>Categoria video</translation>
    </message>
    <message>
        <source>Favoritos</source>
        <translation>Preferiti</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancelar</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>DownloadDesktopStatus</name>
    <message numerus="yes">
        <source>%n descarga completada</source>
        <translation>
            <numerusform>%n download completato</numerusform>
            <numerusform>%n download completati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n descargas completadas</source>
        <translation>
            <numerusform>%n download completato</numerusform>
            <numerusform>%n download completati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n con error</source>
        <translation>
            <numerusform>, %n con errore</numerusform>
            <numerusform>, %n con errori</numerusform>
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
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>quedan %1</source>
        <translation>mancano %1</translation>
    </message>
    <message>
        <source>En cola</source>
        <translation>In coda</translation>
    </message>
    <message>
        <source>En pausa</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Esperando</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Verificando</source>
        <translation>Verifica in corso</translation>
    </message>
    <message>
        <source>Completada</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Progreso de %1</source>
        <translation>Avanzamento di %1</translation>
    </message>
    <message>
        <source>Pausar</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Reanudar</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Reintentar</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Cancelar descarga</source>
        <translation>Annulla il download</translation>
    </message>
</context>
<context>
    <name>DownloadQueue</name>
    <message>
        <source>Esperando la conexión</source>
        <translation>In attesa della connessione</translation>
    </message>
    <message>
        <source>Esperando espacio en el disco</source>
        <translation>In attesa di spazio su disco</translation>
    </message>
    <message>
        <source>Esperando una conexión sin límite de datos</source>
        <translation>In attesa di una connessione senza limiti di dati</translation>
    </message>
    <message>
        <source>Elemento sin identificador</source>
        <translation>Elemento senza identificatore</translation>
    </message>
    <message>
        <source>Archivo dañado</source>
        <translation>File danneggiato</translation>
    </message>
    <message>
        <source>Sin conexión con el servidor</source>
        <translation>Nessuna connessione al server</translation>
    </message>
    <message>
        <source>No se pudo descargar</source>
        <translation>Download non riuscito</translation>
    </message>
    <message>
        <source>Sin conexión</source>
        <translation>Nessuna connessione</translation>
    </message>
    <message>
        <source>Elemento no válido</source>
        <translation>Elemento non valido</translation>
    </message>
    <message>
        <source>Sin archivo para descargar</source>
        <translation>Nessun file da scaricare</translation>
    </message>
    <message>
        <source>No queda espacio en el disco</source>
        <translation>Il disco è pieno</translation>
    </message>
    <message>
        <source>El archivo es más grande de lo anunciado</source>
        <translation>Il file è più grande del previsto</translation>
    </message>
    <message>
        <source>Se cortó la conexión</source>
        <translation>La connessione si è interrotta</translation>
    </message>
    <message>
        <source>El servidor respondió %1</source>
        <translation>Il server ha risposto %1</translation>
    </message>
</context>
<context>
    <name>FavoritesScreen</name>
    <message>
        <source>Colección</source>
        <translation>Raccolta</translation>
    </message>
    <message>
        <source>¿Eliminar descargas?</source>
        <translation>Eliminare i download?</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Descargas eliminadas</source>
        <translation>Download eliminati</translation>
    </message>
    <message>
        <source>Terminar edición</source>
        <translation>Termina modifica</translation>
    </message>
    <message>
        <source>Editar orden</source>
        <translation>Modifica ordine</translation>
    </message>
    <message>
        <source>Nueva Playlist</source>
        <translation>Nuova playlist</translation>
    </message>
    <message>
        <source>Seleccionar descargas</source>
        <translation>Seleziona download</translation>
    </message>
    <message>
        <source>Eliminar seleccionadas</source>
        <translation>Elimina selezionati</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Descargas</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>No hay playlists ni categorías</source>
        <translation>Nessuna playlist o categoria</translation>
    </message>
    <message>
        <source>Toca el + para crear una playlist</source>
        <translation>Tocca + per creare una playlist</translation>
    </message>
    <message>
        <source>No hay descargas</source>
        <translation>Nessun download</translation>
    </message>
    <message>
        <source>Música (%1)</source>
        <translation>Musica (%1)</translation>
    </message>
    <message>
        <source>Videos (%1)</source>
        <translation>Video (%1)</translation>
    </message>
    <message>
        <source>No hay música descargada</source>
        <translation>Nessuna musica scaricata</translation>
    </message>
    <message>
        <source>No hay videos descargados</source>
        <translation>Nessun video scaricato</translation>
    </message>
    <message>
        <source>No hay descargas que eliminar</source>
        <translation>Nessun download da eliminare</translation>
    </message>
    <message>
        <source>¿Eliminar descargas de más de %1 días?</source>
        <translation>Eliminare i download più vecchi di %1 giorni?</translation>
    </message>
    <message>
        <source>Música: %1 · Videos: %2 · Libre: %3</source>
        <translation>Musica: %1 · Video: %2 · Libero: %3</translation>
    </message>
    <message>
        <source>desconocido</source>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>Ordenar por</source>
        <translation>Ordina per</translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Eliminar videos vistos</source>
        <translation>Elimina i video visti</translation>
    </message>
    <message>
        <source>¿Eliminar videos vistos?</source>
        <translation>Eliminare i video visti?</translation>
    </message>
    <message>
        <source>Eliminar descargas antiguas</source>
        <translation>Elimina i download vecchi</translation>
    </message>
    <message>
        <source>De más de 7 días</source>
        <translation>Più vecchi di 7 giorni</translation>
    </message>
    <message>
        <source>De más de 30 días</source>
        <translation>Più vecchi di 30 giorni</translation>
    </message>
    <message>
        <source>De más de 90 días</source>
        <translation>Più vecchi di 90 giorni</translation>
    </message>
    <message>
        <source>Cola de descargas (%1)</source>
        <translation>Coda dei download (%1)</translation>
    </message>
    <message>
        <source>Pausar todo</source>
        <translation>Metti tutto in pausa</translation>
    </message>
    <message>
        <source>Reanudar todo</source>
        <translation>Riprendi tutto</translation>
    </message>
    <message>
        <source>Quitar terminadas</source>
        <translation>Rimuovi i completati</translation>
    </message>
</context>
<context>
    <name>FolderDetailScreen</name>
    <message>
        <source>Descarga cancelada</source>
        <translation>Download annullato</translation>
    </message>
    <message>
        <source>Proceso finalizado</source>
        <translation>Operazione completata</translation>
    </message>
    <message>
        <source>Categoría removida de Inicio</source>
        <translation>Categoria rimossa dalla Home</translation>
    </message>
    <message>
        <source>✓ Categoría agregada a Inicio</source>
        <translation>✓ Categoria aggiunta alla Home</translation>
    </message>
    <message>
        <source>Carpeta vacía o sin conexión</source>
        <translation>Cartella vuota o nessuna connessione</translation>
    </message>
    <message>
        <source>Reproducir</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Reproducir en aleatorio</source>
        <translation>Riproduzione casuale</translation>
    </message>
    <message>
        <source>Cancelar descargas</source>
        <translation>Annulla download</translation>
    </message>
    <message>
        <source>Descargar todo</source>
        <translation>Scarica tutto</translation>
    </message>
    <message>
        <source>Quitar de Inicio</source>
        <translation>Rimuovi dalla Home</translation>
    </message>
    <message>
        <source>Agregar a Inicio</source>
        <translation>Aggiungi alla Home</translation>
    </message>
    <message>
        <source>Fijar en Inicio</source>
        <translation>Fissa nella Home</translation>
    </message>
</context>
<context>
    <name>FollowingVideosList</name>
    <message>
        <source>Es el último video de la lista</source>
        <translation>È l’ultimo video dell’elenco</translation>
    </message>
    <message>
        <source>Fin de la lista</source>
        <translation>Fine dell’elenco</translation>
    </message>
</context>
<context>
    <name>FullScreenAudioPlayer</name>
    <message>
        <source>REPRODUCIENDO</source>
        <translation>IN RIPRODUZIONE</translation>
    </message>
    <message>
        <source>Posición del audio</source>
        <translation>Posizione dell&apos;audio</translation>
    </message>
    <message>
        <source>Pausar</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Reproducir</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>EN PAUSA</source>
        <translation>IN PAUSA</translation>
    </message>
    <message>
        <source>DETENIDO</source>
        <translation>FERMATO</translation>
    </message>
    <message>
        <source>TERMINADO</source>
        <translation>TERMINATO</translation>
    </message>
    <message>
        <source>Reproductor de audio</source>
        <translation>Lettore audio</translation>
    </message>
    <message>
        <source>Favorito</source>
        <translation>Preferito</translation>
    </message>
</context>
<context>
    <name>HomeHero</name>
    <message>
        <source>RECOMENDADO</source>
        <translation>CONSIGLIATO</translation>
    </message>
    <message>
        <source>Reproducir</source>
        <translation>Riproduci</translation>
    </message>
</context>
<context>
    <name>HomeTab</name>
    <message>
        <source>Modo offline activado. Desactívalo en Configuración para actualizar.</source>
        <translation>Modalità offline attiva. Disattivala nelle Impostazioni per aggiornare.</translation>
    </message>
    <message>
        <source>❌ Sin conexión a internet. Verifica tu conexión.</source>
        <translation>❌ Nessuna connessione a internet. Controlla la connessione.</translation>
    </message>
    <message>
        <source>✓ Contenido actualizado</source>
        <translation>✓ Contenuti aggiornati</translation>
    </message>
    <message>
        <source>Mis Playlists</source>
        <translation>Le mie playlist</translation>
    </message>
    <message>
        <source>Lo nuevo</source>
        <translation>Novità</translation>
    </message>
    <message>
        <source>Descargas</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Terminar edición</source>
        <translation>Termina modifica</translation>
    </message>
    <message>
        <source>Editar orden</source>
        <translation>Modifica ordine</translation>
    </message>
    <message>
        <source>Términos y Condiciones</source>
        <translation>Termini e condizioni</translation>
    </message>
    <message>
        <source>Configuración</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Ir a Configuración</source>
        <translation>Vai a Impostazioni</translation>
    </message>
    <message>
        <source>Modo Offline</source>
        <translation>Modalità offline</translation>
    </message>
    <message>
        <source>Contenido descargado</source>
        <translation>Contenuti scaricati</translation>
    </message>
    <message>
        <source>No hay descargas disponibles</source>
        <translation>Nessun download disponibile</translation>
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
        <translation>Nessun audio scaricato</translation>
    </message>
    <message>
        <source>No hay videos descargados</source>
        <translation>Nessun video scaricato</translation>
    </message>
    <message>
        <source>Ver todas las descargas en Colección</source>
        <translation>Vedi tutti i download in Raccolta</translation>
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
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Descargar</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Descargado</source>
        <translation>Scaricato</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Quitar de favoritos</source>
        <translation>Rimuovi dai preferiti</translation>
    </message>
    <message>
        <source>Agregar a favoritos</source>
        <translation>Aggiungi ai preferiti</translation>
    </message>
    <message>
        <source>Carpeta</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Pantalla completa</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Salir de pantalla completa</source>
        <translation>Esci da schermo intero</translation>
    </message>
    <message>
        <source>Información</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Minimizar</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Más opciones</source>
        <translation>Altre opzioni</translation>
    </message>
    <message>
        <source>Abrir reproductor</source>
        <translation>Apri lettore</translation>
    </message>
    <message>
        <source>Pausar</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Reproducir</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Agregar a playlist</source>
        <translation>Aggiungi a playlist</translation>
    </message>
    <message>
        <source>Reintentar</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Retroceder 10 segundos</source>
        <translation>Indietro di 10 secondi</translation>
    </message>
    <message>
        <source>Adelantar 10 segundos</source>
        <translation>Avanti di 10 secondi</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Seleccionar todo</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Ajustes</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Aleatorio</source>
        <translation>Casuale</translation>
    </message>
    <message>
        <source>Siguiente</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Velocidad</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Fijar en Inicio</source>
        <translation>Fissa nella Home</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Repetir</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Activar sonido</source>
        <translation>Riattiva audio</translation>
    </message>
    <message>
        <source>Silenciar</source>
        <translation>Disattiva audio</translation>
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
        <translation>Riproduci playlist</translation>
    </message>
    <message>
        <source>Mover</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Sin conexión</source>
        <translation>Nessuna connessione</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsDialog</name>
    <message>
        <source>Atajos de teclado</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>LegalDisclaimerDialog</name>
    <message>
        <source>Aviso</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Brelta es una aplicación NO OFICIAL que accede al contenido del sitio web jw.org a través de sus APIs públicas. Al continuar, aceptas lo siguiente:</source>
        <translation>Brelta è un&apos;app NON UFFICIALE che accede ai contenuti del sito jw.org tramite le sue API pubbliche. Continuando, accetti quanto segue:</translation>
    </message>
    <message>
        <source>Que Brelta no está afiliada a Watchtower</source>
        <translation>Che Brelta non è affiliata alla Watchtower</translation>
    </message>
    <message>
        <source>Que usarás la app solo para fines personales</source>
        <translation>Che userai l&apos;app solo per scopi personali</translation>
    </message>
    <message>
        <source>Que comprendes los riesgos de interrupción</source>
        <translation>Che comprendi i rischi di interruzione</translation>
    </message>
    <message>
        <source>Nuestros Términos y Política de Privacidad</source>
        <translation>I nostri Termini e Informativa sulla privacy</translation>
    </message>
    <message>
        <source>Ver términos</source>
        <translation>Vedi termini</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Aceptar y continuar</source>
        <translation>Accetta e continua</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>No hay espacio suficiente</source>
        <translation>Spazio su disco insufficiente</translation>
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
        <translation>Raccolta</translation>
    </message>
</context>
<context>
    <name>MediaActions</name>
    <message>
        <source>¿Borrar descarga?</source>
        <translation>Eliminare il download?</translation>
    </message>
    <message>
        <source>Se eliminará el archivo de tu dispositivo.</source>
        <translation>Il file verrà rimosso dal tuo dispositivo.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>No se pudo descargar</source>
        <translation>Download non riuscito</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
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
        <translation>Nessuna descrizione</translation>
    </message>
    <message>
        <source>Removido de %1</source>
        <translation>Rimosso da %1</translation>
    </message>
    <message>
        <source>Agregado a %1</source>
        <translation>Aggiunto a %1</translation>
    </message>
    <message>
        <source>💙 Eliminado de favoritos</source>
        <translation>💙 Rimosso dai preferiti</translation>
    </message>
    <message>
        <source>💙 Agregado a favoritos</source>
        <translation>💙 Aggiunto ai preferiti</translation>
    </message>
    <message>
        <source>Descarga completada: %1</source>
        <translation>Download completato: %1</translation>
    </message>
    <message>
        <source>Favoritos</source>
        <translation>Preferiti</translation>
    </message>
</context>
<context>
    <name>MediaContextMenu</name>
    <message>
        <source>Removido de Favoritos</source>
        <translation>Rimosso dai Preferiti</translation>
    </message>
    <message>
        <source>Agregado a Favoritos 💙</source>
        <translation>Aggiunto ai Preferiti 💙</translation>
    </message>
    <message>
        <source>¿Borrar descarga?</source>
        <translation>Eliminare il download?</translation>
    </message>
    <message>
        <source>Se eliminará el archivo de tu dispositivo.</source>
        <translation>Il file verrà rimosso dal tuo dispositivo.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Archivo eliminado</source>
        <translation>File eliminato</translation>
    </message>
    <message>
        <source>Descarga iniciada</source>
        <translation>Download avviato</translation>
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
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Quitar de Favoritos</source>
        <translation>Rimuovi dai Preferiti</translation>
    </message>
    <message>
        <source>Agregar a Favoritos</source>
        <translation>Aggiungi ai Preferiti</translation>
    </message>
    <message>
        <source>Agregar a Playlist</source>
        <translation>Aggiungi a playlist</translation>
    </message>
    <message>
        <source>Eliminar descarga</source>
        <translation>Elimina download</translation>
    </message>
    <message>
        <source>Descargar</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Removido de la playlist</source>
        <translation>Rimosso dalla playlist</translation>
    </message>
    <message>
        <source>Quitar de la playlist</source>
        <translation>Rimuovi dalla playlist</translation>
    </message>
</context>
<context>
    <name>MediaInfoDialog</name>
    <message>
        <source>Información</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Duración</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>MediaSwipeTile</name>
    <message>
        <source>¿Borrar descarga?</source>
        <translation>Eliminare il download?</translation>
    </message>
    <message>
        <source>Se eliminará el archivo de tu dispositivo.</source>
        <translation>Il file verrà rimosso dal tuo dispositivo.</translation>
    </message>
</context>
<context>
    <name>MediaTileWithRemove</name>
    <message>
        <source>Removido de la playlist</source>
        <translation>Rimosso dalla playlist</translation>
    </message>
</context>
<context>
    <name>MiniPlayerWidget</name>
    <message>
        <source>Abrir reproductor: %1</source>
        <translation>Apri lettore: %1</translation>
    </message>
    <message>
        <source>En pausa</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Detenido</source>
        <translation>Fermato</translation>
    </message>
    <message>
        <source>Terminado</source>
        <translation>Terminato</translation>
    </message>
    <message>
        <source>Reproduciendo ahora</source>
        <translation>In riproduzione</translation>
    </message>
</context>
<context>
    <name>MiniVideoPlayer</name>
    <message>
        <source>Abrir video: %1</source>
        <translation>Apri video: %1</translation>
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
        <translation>Nessuna connessione</translation>
    </message>
    <message>
        <source>No tienes conexión a internet y este contenido no está descargado.

Descárgalo primero para verlo sin conexión.</source>
        <translation>Non sei connesso a internet e questo contenuto non è stato scaricato.

Scaricalo prima per guardarlo offline.</translation>
    </message>
    <message>
        <source>Entendido</source>
        <translation>Ho capito</translation>
    </message>
</context>
<context>
    <name>NotificationService</name>
    <message>
        <source>Nueva notificación de jw.org</source>
        <translation>Nuova notifica da jw.org</translation>
    </message>
</context>
<context>
    <name>OfflineManager</name>
    <message>
        <source>Obteniendo el catálogo de JW</source>
        <translation>Recupero del catalogo JW</translation>
    </message>
    <message>
        <source>¡Catálogo actualizado! ✓</source>
        <translation>Catalogo aggiornato! ✓</translation>
    </message>
</context>
<context>
    <name>PlaybackKeys</name>
    <message>
        <source>Espacio, K</source>
        <translation>Spazio, K</translation>
    </message>
    <message>
        <source>Reproducir o pausar</source>
        <translation>Riproduci o metti in pausa</translation>
    </message>
    <message>
        <source>Retroceder 10 segundos</source>
        <translation>Indietro di 10 secondi</translation>
    </message>
    <message>
        <source>Avanzar 10 segundos</source>
        <translation>Avanti di 10 secondi</translation>
    </message>
    <message>
        <source>Subir o bajar el volumen</source>
        <translation>Alza o abbassa il volume</translation>
    </message>
    <message>
        <source>Silenciar</source>
        <translation>Disattiva audio</translation>
    </message>
    <message>
        <source>Pantalla completa (video)</source>
        <translation>Schermo intero (video)</translation>
    </message>
    <message>
        <source>Salir de pantalla completa</source>
        <translation>Esci da schermo intero</translation>
    </message>
    <message>
        <source>Siguiente o anterior</source>
        <translation>Successivo o precedente</translation>
    </message>
    <message>
        <source>Inicio, Fin</source>
        <translation>Home, Fine</translation>
    </message>
    <message>
        <source>Ir al principio o al final</source>
        <translation>Vai all&apos;inizio o alla fine</translation>
    </message>
    <message>
        <source>Ir al 0 – 90 %</source>
        <translation>Vai a 0 – 90 %</translation>
    </message>
    <message>
        <source>Mostrar estos atajos</source>
        <translation>Mostra queste scorciatoie</translation>
    </message>
    <message>
        <source>Volumen %1 %</source>
        <translation>Volume %1 %</translation>
    </message>
    <message>
        <source>Silenciado</source>
        <translation>Audio disattivato</translation>
    </message>
    <message>
        <source>Sonido activado</source>
        <translation>Audio attivato</translation>
    </message>
    <message>
        <source>Reproduciendo</source>
        <translation>In riproduzione</translation>
    </message>
    <message>
        <source>En pausa</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Abrir la configuración</source>
        <translation>Apri le impostazioni</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Menú, Mayús+F10</source>
        <translation>Menu, Maiusc+F10</translation>
    </message>
    <message>
        <source>Abrir el menú del elemento</source>
        <translation>Apri il menu dell&apos;elemento</translation>
    </message>
</context>
<context>
    <name>PlaylistDetailScreen</name>
    <message>
        <source>Reordenar items</source>
        <translation>Riordina elementi</translation>
    </message>
    <message>
        <source>Playlist vacía
Agrega ítems desde cualquier lista</source>
        <translation>Playlist vuota
Aggiungi elementi da qualsiasi elenco</translation>
    </message>
    <message>
        <source>Descarga cancelada</source>
        <translation>Download annullato</translation>
    </message>
    <message>
        <source>Descarga completada</source>
        <translation>Download completato</translation>
    </message>
    <message>
        <source>¿Eliminar Playlist?</source>
        <translation>Eliminare la playlist?</translation>
    </message>
    <message>
        <source>Esta acción no se puede deshacer.</source>
        <translation>Questa azione non può essere annullata.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Reordenar</source>
        <translation>Riordina</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Reproducir</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Reproducir en aleatorio</source>
        <translation>Riproduzione casuale</translation>
    </message>
    <message>
        <source>Cancelar descargas</source>
        <translation>Annulla download</translation>
    </message>
    <message>
        <source>Descargar todo</source>
        <translation>Scarica tutto</translation>
    </message>
    <message>
        <source>No tienes favoritos aún
Pulsa el corazón de un ítem, o abre su menú con clic derecho, para agregarlo</source>
        <translation>Nessun preferito ancora
Premi il cuore di un elemento, o apri il suo menu con il clic destro, per aggiungerlo</translation>
    </message>
</context>
<context>
    <name>PlaylistInfoDialog</name>
    <message>
        <source>Información</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Cantidad de ítems</source>
        <translation>Numero di elementi</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>PlaylistMenu</name>
    <message>
        <source>Información</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>PlaylistNameDialog</name>
    <message>
        <source>Nueva Playlist</source>
        <translation>Nuova playlist</translation>
    </message>
    <message>
        <source>Renombrar Playlist</source>
        <translation>Rinomina playlist</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Nombre de la playlist</source>
        <translation>Nome della playlist</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Crear</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Búsqueda</source>
        <translation>Ricerca</translation>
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
        <translation>Preparazione della ricerca…</translation>
    </message>
    <message>
        <source>Busca por título, descripción o categoría, también sin conexión.</source>
        <translation>Cerca per titolo, descrizione o categoria, anche offline.</translation>
    </message>
    <message>
        <source>Sin resultados para «%1»</source>
        <translation>Nessun risultato per «%1»</translation>
    </message>
    <message>
        <source>Buscar música y videos</source>
        <translation>Cerca musica e video</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Sin resultados</source>
        <translation>Nessun risultato</translation>
    </message>
    <message>
        <source>1 resultado</source>
        <translation>1 risultato</translation>
    </message>
    <message>
        <source>%1 resultados</source>
        <translation>%1 risultati</translation>
    </message>
</context>
<context>
    <name>SettingsButton</name>
    <message>
        <source>Configuración</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Configuración (Ctrl+,)</source>
        <translation>Impostazioni (Ctrl+,)</translation>
    </message>
</context>
<context>
    <name>SettingsLogic</name>
    <message>
        <source>Seleccionar idioma</source>
        <translation>Seleziona lingua</translation>
    </message>
    <message>
        <source>Buscar idioma...</source>
        <translation>Cerca lingua...</translation>
    </message>
    <message>
        <source>No se encontraron idiomas</source>
        <translation>Nessuna lingua trovata</translation>
    </message>
    <message>
        <source>Selecciona la carpeta para videos</source>
        <translation>Scegli la cartella per i video</translation>
    </message>
    <message>
        <source>Selecciona la carpeta para audios</source>
        <translation>Scegli la cartella per l&apos;audio</translation>
    </message>
    <message>
        <source>La carpeta de videos ha sido actualizada.

¿Deseas reiniciar la aplicación para aplicar los cambios?</source>
        <translation>La cartella dei video è stata aggiornata.

Vuoi riavviare l&apos;app per applicare le modifiche?</translation>
    </message>
    <message>
        <source>La carpeta de audios ha sido actualizada.

¿Deseas reiniciar la aplicación para aplicar los cambios?</source>
        <translation>La cartella degli audio è stata aggiornata.

Vuoi riavviare l&apos;app per applicare le modifiche?</translation>
    </message>
    <message>
        <source>Modo offline activado</source>
        <translation>Modalità offline attivata</translation>
    </message>
    <message>
        <source>Modo online activado</source>
        <translation>Modalità online attivata</translation>
    </message>
    <message numerus="yes">
        <source>%n idioma disponible</source>
        <translation>
            <numerusform>%n lingua disponibile</numerusform>
            <numerusform>%n lingue disponibili</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n idiomas disponibles</source>
        <translation>
            <numerusform>%n lingua disponibile</numerusform>
            <numerusform>%n lingue disponibili</numerusform>
        </translation>
    </message>
    <message>
        <source>Sin límite</source>
        <translation>Nessun limite</translation>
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
        <translation>Verifica %1 di %2</translation>
    </message>
    <message>
        <source>Comprueba que los archivos descargados estén completos</source>
        <translation>Controlla che i file scaricati siano completi</translation>
    </message>
    <message numerus="yes">
        <source>%n archivo dañado</source>
        <translation>
            <numerusform>%n file danneggiato</numerusform>
            <numerusform>%n file danneggiati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n archivos dañados</source>
        <translation>
            <numerusform>%n file danneggiato</numerusform>
            <numerusform>%n file danneggiati</numerusform>
        </translation>
    </message>
    <message>
        <source>Todas las descargas están bien</source>
        <translation>Tutti i download sono integri</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Borrar historial</source>
        <translation>Cancella cronologia</translation>
    </message>
    <message>
        <source>¿Estás seguro de que quieres borrar todo el historial de reproducción y progreso?

Nota: Esto no borrará tus playlists creadas.</source>
        <translation>Vuoi davvero cancellare tutta la cronologia di riproduzione e i progressi?

Nota: le playlist che hai creato non verranno eliminate.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Historial borrado exitosamente</source>
        <translation>Cronologia cancellata</translation>
    </message>
    <message>
        <source>Error al seleccionar carpeta</source>
        <translation>Errore nella scelta della cartella</translation>
    </message>
    <message>
        <source>Carpeta actualizada</source>
        <translation>Cartella aggiornata</translation>
    </message>
    <message>
        <source>Más tarde</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Reiniciar</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>IA Tobrin</source>
        <translation>IA Tobrin</translation>
    </message>
    <message>
        <source>Sitio Web</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>Términos y Condiciones</source>
        <translation>Termini e condizioni</translation>
    </message>
    <message>
        <source>Actualizaciones y Novedades</source>
        <translation>Aggiornamenti e novità</translation>
    </message>
    <message>
        <source>Canal de WhatsApp</source>
        <translation>Canale WhatsApp</translation>
    </message>
    <message>
        <source>Configuración</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Automática</source>
        <translation>Automatica</translation>
    </message>
    <message>
        <source>Aplicación No Oficial</source>
        <translation>App non ufficiale</translation>
    </message>
    <message>
        <source>Esta aplicación no está afiliada ni respaldada por Watchtower Bible and Tract Society of Pennsylvania. Todo el contenido multimedia pertenece a sus respectivos propietarios.</source>
        <translation>Questa app non è affiliata né approvata dalla Watchtower Bible and Tract Society of Pennsylvania. Tutti i contenuti multimediali appartengono ai rispettivi proprietari.</translation>
    </message>
    <message>
        <source>Idioma / Language</source>
        <translation>Lingua / Language</translation>
    </message>
    <message>
        <source>Idioma de contenido</source>
        <translation>Lingua dei contenuti</translation>
    </message>
    <message>
        <source>Privacidad y Datos</source>
        <translation>Privacy e dati</translation>
    </message>
    <message>
        <source>Elimina todo el historial de reproducción y progreso</source>
        <translation>Elimina tutta la cronologia di riproduzione e i progressi</translation>
    </message>
    <message>
        <source>Almacenamiento</source>
        <translation>Archiviazione</translation>
    </message>
    <message>
        <source>Carpeta de audios</source>
        <translation>Cartella degli audio</translation>
    </message>
    <message>
        <source>Ubicación predeterminada</source>
        <translation>Posizione predefinita</translation>
    </message>
    <message>
        <source>Carpeta de videos</source>
        <translation>Cartella dei video</translation>
    </message>
    <message>
        <source>Modo de Uso</source>
        <translation>Modalità d&apos;uso</translation>
    </message>
    <message>
        <source>Modo Offline</source>
        <translation>Modalità offline</translation>
    </message>
    <message>
        <source>Solo muestra contenido descargado</source>
        <translation>Mostra solo i contenuti scaricati</translation>
    </message>
    <message>
        <source>Reproducción</source>
        <translation>Riproduzione</translation>
    </message>
    <message>
        <source>Calidad de video</source>
        <translation>Qualità video</translation>
    </message>
    <message>
        <source>Atajos de teclado</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Teclas del reproductor (pulsa ?)</source>
        <translation>Tasti del lettore (premi ?)</translation>
    </message>
    <message>
        <source>Acerca de</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Versión</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Inteligencia Artificial</source>
        <translation>Intelligenza artificiale</translation>
    </message>
    <message>
        <source>Descargas</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Descargas simultáneas</source>
        <translation>Download simultanei</translation>
    </message>
    <message>
        <source>Límite de velocidad</source>
        <translation>Limite di velocità</translation>
    </message>
    <message>
        <source>Descargar con conexión medida</source>
        <translation>Scarica con connessione a consumo</translation>
    </message>
    <message>
        <source>Si no, las descargas esperan a una conexión sin límite de datos</source>
        <translation>Altrimenti i download attendono una connessione senza limite di dati</translation>
    </message>
    <message>
        <source>Verificar descargas</source>
        <translation>Verifica download</translation>
    </message>
    <message>
        <source>Descargar de nuevo</source>
        <translation>Scarica di nuovo</translation>
    </message>
    <message>
        <source>Descargando de nuevo los archivos dañados</source>
        <translation>Nuovo download dei file danneggiati</translation>
    </message>
</context>
<context>
    <name>TileButtons</name>
    <message>
        <source>Agregar a favoritos</source>
        <translation>Aggiungi ai preferiti</translation>
    </message>
    <message>
        <source>Quitar de favoritos</source>
        <translation>Rimuovi dai preferiti</translation>
    </message>
    <message>
        <source>Borrar descarga</source>
        <translation>Elimina download</translation>
    </message>
    <message>
        <source>Descargar</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Descargando %1 %</source>
        <translation>Download in corso: %1 %</translation>
    </message>
    <message>
        <source>Más opciones</source>
        <translation>Altre opzioni</translation>
    </message>
    <message>
        <source>Favorito</source>
        <translation>Preferito</translation>
    </message>
</context>
<context>
    <name>TimeSlider</name>
    <message>
        <source>%1 de %2</source>
        <translation>%1 di %2</translation>
    </message>
</context>
<context>
    <name>UiHelpers</name>
    <message>
        <source>Visita: %1</source>
        <translation>Visita: %1</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copia</translation>
    </message>
</context>
<context>
    <name>VideoCategoryListScreen</name>
    <message>
        <source>Videos</source>
        <translation>Video</translation>
    </message>
</context>
<context>
    <name>VideoControls</name>
    <message>
        <source>Posición del video</source>
        <translation>Posizione del video</translation>
    </message>
    <message>
        <source>Subtítulos</source>
        <translation>Sottotitoli</translation>
    </message>
    <message>
        <source>Velocidad</source>
        <translation>Velocità</translation>
    </message>
</context>
<context>
    <name>VideoPlayerScreen</name>
    <message>
        <source>No se pudo reproducir el video</source>
        <translation>Impossibile riprodurre il video</translation>
    </message>
    <message>
        <source>Agregar a Playlist</source>
        <translation>Aggiungi a playlist</translation>
    </message>
    <message>
        <source>Siguientes Videos</source>
        <translation>Video successivi</translation>
    </message>
    <message>
        <source>Reproductor de video: %1</source>
        <translation>Lettore video: %1</translation>
    </message>
</context>
<context>
    <name>VolumeControl</name>
    <message>
        <source>Silenciar</source>
        <translation>Disattiva audio</translation>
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
