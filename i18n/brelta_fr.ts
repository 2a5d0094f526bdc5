<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>AddToPlaylistDialog</name>
    <message>
        <source>Agregar a Playlist</source>
        <translation>Ajouter à une playlist</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Nueva Playlist</source>
        <translation>Nouvelle playlist</translation>
    </message>
    <message>
        <source>Nombre de la playlist</source>
        <translation>Nom de la playlist</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Crear</source>
        <translation>Créer</translation>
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
        <translation>Supprimer ?</translation>
    </message>
    <message>
        <source>Se borrará el archivo.</source>
        <translation>Le fichier sera supprimé.</translation>
    </message>
</context>
<context>
    <name>CategoryCard</name>
    <message>
        <source>✓ Categoría removida de Inicio</source>
        <translation>✓ Catégorie retirée de l&apos;accueil</translation>
    </message>
    <message>
        <source>✓ Categoría agregada a Inicio</source>
        <translation>✓ Catégorie ajoutée à l&apos;accueil</translation>
    </message>
    <message>
        <source>Fijada en Inicio</source>
        <translation>Épinglée à l&apos;accueil</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
</context>
<context>
    <name>CategoryGrid</name>
    <message>
        <source>Sin conexión. Ve a &apos;Colección&apos; &gt; &apos;Descargas&apos;</source>
        <translation>Pas de connexion. Allez dans « Collection » &gt; « Téléchargements »</translation>
    </message>
    <message>
        <source>Reintentar</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>CategoryListPage</name>
    <message>
        <source>Buscar</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Buscar (Ctrl+F)</source>
        <translation>Rechercher (Ctrl+F)</translation>
    </message>
</context>
<context>
    <name>CategoryMenu</name>
    <message>
        <source>Quitar de Mis Playlists</source>
        <translation>Retirer de Mes playlists</translation>
    </message>
    <message>
        <source>Quitar de Inicio</source>
        <translation>Retirer de l&apos;accueil</translation>
    </message>
    <message>
        <source>Categoría removida</source>
        <translation>Catégorie retirée</translation>
    </message>
    <message>
        <source>Categoría removida de Inicio</source>
        <translation>Catégorie retirée de l&apos;accueil</translation>
    </message>
    <message>
        <source>Categoría favorita</source>
        <translation>Catégorie favorite</translation>
    </message>
</context>
<context>
    <name>CollectionActions</name>
    <message>
        <source>¿Eliminar Playlist?</source>
        <translation>Supprimer la playlist ?</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Eliminar Playlist</source>
        <translation>Supprimer la playlist</translation>
    </message>
</context>
<context>
    <name>CollectionLogic</name>
    <message>
        <source>Sin nombre</source>
        <translation>Sans nom</translation>
    </message>
    <message>
        <source>%1 ítem</source>
        <translation>%1 élément</translation>
    </message>
    <message>
        <source>%1 ítems</source>
        <translation>%1 éléments</translation>
    </message>
    <message>
        <source>%1 seleccionados</source>
        <translation>%1 sélectionnés</translation>
    </message>
    <message>
        <source>¿Deseas eliminar %1 descarga?</source>
        <translation>Voulez-vous supprimer %1 téléchargement ?</translation>
    </message>
    <message>
        <source>¿Deseas eliminar %1 descargas?</source>
        <translation>Voulez-vous supprimer %1 téléchargements ?</translation>
    </message>
    <message>
        <source>¿Estás seguro de eliminar &quot;%1&quot;?</source>
        <translation>Voulez-vous vraiment supprimer « %1 » ?</translation>
    </message>
    <message>
        <source>¿Deseas eliminar &quot;%1&quot;?
Esta acción no se puede deshacer.</source>
        <translation>Voulez-vous supprimer « %1 » ?
Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Favoritos (sistema)</source>
        <translation>Favoris (système)</translation>
    </message>
    <message>
        <source>Personalizada</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>Categoría Audio</source>
        <translation>Catégorie audio</translation>
    </message>
    <message>
        <source>Categoría Video</source>
        <translation>Catégorie vidéo</translation>
    </message>
    <message>
        <source>Favoritos</source>
        <translation>Favoris</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>DownloadDesktopStatus</name>
    <message numerus="yes">
        <source>%n descarga completada</source>
        <translation>
            <numerusform>%n téléchargement terminé</numerusform>
            <numerusform>%n téléchargements terminés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n descargas completadas</source>
        <translation>
            <numerusform>%n téléchargement terminé</numerusform>
            <numerusform>%n téléchargements terminés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n con error</source>
        <translation>
            <numerusform>, %n en erreur</numerusform>
            <numerusform>, %n en erreur</numerusform>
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
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>quedan %1</source>
        <translation>reste %1</translation>
    </message>
    <message>
        <source>En cola</source>
        <translation>En file d’attente</translation>
    </message>
    <message>
        <source>En pausa</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Esperando</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Verificando</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>Completada</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur : %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Progreso de %1</source>
        <translation>Progression de %1</translation>
    </message>
    <message>
        <source>Pausar</source>
        <translation>Mettre en pause</translation>
    </message>
    <message>
        <source>Reanudar</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Reintentar</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Cancelar descarga</source>
        <translation>Annuler le téléchargement</translation>
    </message>
</context>
<context>
    <name>DownloadQueue</name>
    <message>
        <source>Esperando la conexión</source>
        <translation>En attente de la connexion</translation>
    </message>
    <message>
        <source>Esperando espacio en el disco</source>
        <translation>En attente d’espace disque</translation>
    </message>
    <message>
        <source>Esperando una conexión sin límite de datos</source>
        <translation>En attente d’une connexion non limitée</translation>
    </message>
    <message>
        <source>Elemento sin identificador</source>
        <translation>Élément sans identifiant</translation>
    </message>
    <message>
        <source>Archivo dañado</source>
        <translation>Fichier endommagé</translation>
    </message>
    <message>
        <source>Sin conexión con el servidor</source>
        <translation>Pas de connexion au serveur</translation>
    </message>
    <message>
        <source>No se pudo descargar</source>
        <translation>Échec du téléchargement</translation>
    </message>
    <message>
        <source>Sin conexión</source>
        <translation>Pas de connexion</translation>
    </message>
    <message>
        <source>Elemento no válido</source>
        <translation>Élément non valide</translation>
    </message>
    <message>
        <source>Sin archivo para descargar</source>
        <translation>Aucun fichier à télécharger</translation>
    </message>
    <message>
        <source>No queda espacio en el disco</source>
        <translation>Le disque est plein</translation>
    </message>
    <message>
        <source>El archivo es más grande de lo anunciado</source>
        <translation>Le fichier est plus gros qu’annoncé</translation>
    </message>
    <message>
        <source>Se cortó la conexión</source>
        <translation>La connexion a été interrompue</translation>
    </message>
    <message>
        <source>El servidor respondió %1</source>
        <translation>Le serveur a répondu %1</translation>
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
        <translation>Supprimer les téléchargements ?</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Descargas eliminadas</source>
        <translation>Téléchargements supprimés</translation>
    </message>
    <message>
        <source>Terminar edición</source>
        <translation>Terminer la modification</translation>
    </message>
    <message>
        <source>Editar orden</source>
        <translation>Modifier l&apos;ordre</translation>
    </message>
    <message>
        <source>Nueva Playlist</source>
        <translation>Nouvelle playlist</translation>
    </message>
    <message>
        <source>Seleccionar descargas</source>
        <translation>Sélectionner des téléchargements</translation>
    </message>
    <message>
        <source>Eliminar seleccionadas</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Playlists</translation>
    </message>
    <message>
        <source>Descargas</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>No hay playlists ni categorías</source>
        <translation>Aucune playlist ni catégorie</translation>
    </message>
    <message>
        <source>Toca el + para crear una playlist</source>
        <translation>Touchez + pour créer une playlist</translation>
    </message>
    <message>
        <source>No hay descargas</source>
        <translation>Aucun téléchargement</translation>
    </message>
    <message>
        <source>Música (%1)</source>
        <translation>Musique (%1)</translation>
    </message>
    <message>
        <source>Videos (%1)</source>
        <translation>Vidéos (%1)</translation>
    </message>
    <message>
        <source>No hay música descargada</source>
        <translation>Aucune musique téléchargée</translation>
    </message>
    <message>
        <source>No hay videos descargados</source>
        <translation>Aucune vidéo téléchargée</translation>
    </message>
    <message>
        <source>No hay descargas que eliminar</source>
        <translation>Aucun téléchargement à supprimer</translation>
    </message>
    <message>
        <source>¿Eliminar descargas de más de %1 días?</source>
        <translation>Supprimer les téléchargements de plus de %1 jours ?</translation>
    </message>
    <message>
        <source>Música: %1 · Videos: %2 · Libre: %3</source>
        <translation>Musique : %1 · Vidéos : %2 · Libre : %3</translation>
    </message>
    <message>
        <source>desconocido</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>Ordenar por</source>
        <translation>Trier par</translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Eliminar videos vistos</source>
        <translation>Supprimer les vidéos vues</translation>
    </message>
    <message>
        <source>¿Eliminar videos vistos?</source>
        <translation>Supprimer les vidéos vues ?</translation>
    </message>
    <message>
        <source>Eliminar descargas antiguas</source>
        <translation>Supprimer les anciens téléchargements</translation>
    </message>
    <message>
        <source>De más de 7 días</source>
        <translation>De plus de 7 jours</translation>
    </message>
    <message>
        <source>De más de 30 días</source>
        <translation>De plus de 30 jours</translation>
    </message>
    <message>
        <source>De más de 90 días</source>
        <translation>De plus de 90 jours</translation>
    </message>
    <message>
        <source>Cola de descargas (%1)</source>
        <translation>File de téléchargements (%1)</translation>
    </message>
    <message>
        <source>Pausar todo</source>
        <translation>Tout mettre en pause</translation>
    </message>
    <message>
        <source>Reanudar todo</source>
        <translation>Tout reprendre</translation>
    </message>
    <message>
        <source>Quitar terminadas</source>
        <translation>Retirer les terminés</translation>
    </message>
</context>
<context>
    <name>FolderDetailScreen</name>
    <message>
        <source>Descarga cancelada</source>
        <translation>Téléchargement annulé</translation>
    </message>
    <message>
        <source>Proceso finalizado</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Categoría removida de Inicio</source>
        <translation>Catégorie retirée de l&apos;accueil</translation>
    </message>
    <message>
        <source>✓ Categoría agregada a Inicio</source>
        <translation>✓ Catégorie ajoutée à l&apos;accueil</translation>
    </message>
    <message>
        <source>Carpeta vacía o sin conexión</source>
        <translation>Dossier vide ou pas de connexion</translation>
    </message>
    <message>
        <source>Reproducir</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Reproducir en aleatorio</source>
        <translation>Lecture aléatoire</translation>
    </message>
    <message>
        <source>Cancelar descargas</source>
        <translation>Annuler les téléchargements</translation>
    </message>
    <message>
        <source>Descargar todo</source>
        <translation>Tout télécharger</translation>
    </message>
    <message>
        <source>Quitar de Inicio</source>
        <translation>Retirer de l&apos;accueil</translation>
    </message>
    <message>
        <source>Agregar a Inicio</source>
        <translation>Ajouter à l&apos;accueil</translation>
    </message>
    <message>
        <source>Fijar en Inicio</source>
        <translation>Épingler à l’accueil</translation>
    </message>
</context>
<context>
    <name>FollowingVideosList</name>
    <message>
        <source>Es el último video de la lista</source>
        <translation>C’est la dernière vidéo de la liste</translation>
    </message>
    <message>
        <source>Fin de la lista</source>
        <translation>Fin de la liste</translation>
    </message>
</context>
<context>
    <name>FullScreenAudioPlayer</name>
    <message>
        <source>REPRODUCIENDO</source>
        <translation>EN LECTURE</translation>
    </message>
    <message>
        <source>Posición del audio</source>
        <translation>Position de l&apos;audio</translation>
    </message>
    <message>
        <source>Pausar</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Reproducir</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>EN PAUSA</source>
        <translation>EN PAUSE</translation>
    </message>
    <message>
        <source>DETENIDO</source>
        <translation>ARRÊTÉ</translation>
    </message>
    <message>
        <source>TERMINADO</source>
        <translation>TERMINÉ</translation>
    </message>
    <message>
        <source>Reproductor de audio</source>
        <translation>Lecteur audio</translation>
    </message>
    <message>
        <source>Favorito</source>
        <translation>Favori</translation>
    </message>
</context>
<context>
    <name>HomeHero</name>
    <message>
        <source>RECOMENDADO</source>
        <translation>RECOMMANDÉ</translation>
    </message>
    <message>
        <source>Reproducir</source>
        <translation>Lire</translation>
    </message>
</context>
<context>
    <name>HomeTab</name>
    <message>
        <source>Modo offline activado. Desactívalo en Configuración para actualizar.</source>
        <translation>Mode hors ligne activé. Désactivez-le dans les Paramètres pour mettre à jour.</translation>
    </message>
    <message>
        <source>❌ Sin conexión a internet. Verifica tu conexión.</source>
        <translation>❌ Pas de connexion Internet. Vérifiez votre connexion.</translation>
    </message>
    <message>
        <source>✓ Contenido actualizado</source>
        <translation>✓ Contenu mis à jour</translation>
    </message>
    <message>
        <source>Mis Playlists</source>
        <translation>Mes playlists</translation>
    </message>
    <message>
        <source>Lo nuevo</source>
        <translation>Nouveautés</translation>
    </message>
    <message>
        <source>Descargas</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>Terminar edición</source>
        <translation>Terminer la modification</translation>
    </message>
    <message>
        <source>Editar orden</source>
        <translation>Modifier l&apos;ordre</translation>
    </message>
    <message>
        <source>Términos y Condiciones</source>
        <translation>Conditions générales</translation>
    </message>
    <message>
        <source>Configuración</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Ir a Configuración</source>
        <translation>Aller aux Paramètres</translation>
    </message>
    <message>
        <source>Modo Offline</source>
        <translation>Mode hors ligne</translation>
    </message>
    <message>
        <source>Contenido descargado</source>
        <translation>Contenu téléchargé</translation>
    </message>
    <message>
        <source>No hay descargas disponibles</source>
        <translation>Aucun téléchargement disponible</translation>
    </message>
    <message>
        <source>Audio (%1)</source>
        <translation>Audio (%1)</translation>
    </message>
    <message>
        <source>Video (%1)</source>
        <translation>Vidéo (%1)</translation>
    </message>
    <message>
        <source>No hay audio descargado</source>
        <translation>Aucun audio téléchargé</translation>
    </message>
    <message>
        <source>No hay videos descargados</source>
        <translation>Aucune vidéo téléchargée</translation>
    </message>
    <message>
        <source>Ver todas las descargas en Colección</source>
        <translation>Voir tous les téléchargements dans Collection</translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>Accueil</translation>
    </message>
</context>
<context>
    <name>IconMeaning</name>
    <message>
        <source>Agregar</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Descargar</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Descargado</source>
        <translation>Téléchargé</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Quitar de favoritos</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>Agregar a favoritos</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>Carpeta</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Pantalla completa</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Salir de pantalla completa</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>Información</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Minimizar</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Más opciones</source>
        <translation>Plus d&apos;options</translation>
    </message>
    <message>
        <source>Abrir reproductor</source>
        <translation>Ouvrir le lecteur</translation>
    </message>
    <message>
        <source>Pausar</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Reproducir</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Agregar a playlist</source>
        <translation>Ajouter à une playlist</translation>
    </message>
    <message>
        <source>Reintentar</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Retroceder 10 segundos</source>
        <translation>Reculer de 10 secondes</translation>
    </message>
    <message>
        <source>Adelantar 10 segundos</source>
        <translation>Avancer de 10 secondes</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Seleccionar todo</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Ajustes</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Aleatorio</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>Siguiente</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Velocidad</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Fijar en Inicio</source>
        <translation>Épingler à l&apos;accueil</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Repetir</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Activar sonido</source>
        <translation>Réactiver le son</translation>
    </message>
    <message>
        <source>Silenciar</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Reproducir playlist</source>
        <translation>Lire la playlist</translation>
    </message>
    <message>
        <source>Mover</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Sin conexión</source>
        <translation>Pas de connexion</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsDialog</name>
    <message>
        <source>Atajos de teclado</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>LegalDisclaimerDialog</name>
    <message>
        <source>Aviso</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Brelta es una aplicación NO OFICIAL que accede al contenido del sitio web jw.org a través de sus APIs públicas. Al continuar, aceptas lo siguiente:</source>
        <translation>Brelta est une application NON OFFICIELLE qui accède au contenu du site jw.org par ses API publiques. En continuant, vous acceptez ce qui suit :</translation>
    </message>
    <message>
        <source>Que Brelta no está afiliada a Watchtower</source>
        <translation>Que Brelta n&apos;est pas affiliée à la Watchtower</translation>
    </message>
    <message>
        <source>Que usarás la app solo para fines personales</source>
        <translation>Que vous utiliserez l&apos;application à des fins personnelles uniquement</translation>
    </message>
    <message>
        <source>Que comprendes los riesgos de interrupción</source>
        <translation>Que vous comprenez les risques d&apos;interruption</translation>
    </message>
    <message>
        <source>Nuestros Términos y Política de Privacidad</source>
        <translation>Nos conditions et notre politique de confidentialité</translation>
    </message>
    <message>
        <source>Ver términos</source>
        <translation>Voir les conditions</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Aceptar y continuar</source>
        <translation>Accepter et continuer</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>No hay espacio suficiente</source>
        <translation>Espace disque insuffisant</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>Inicio</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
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
        <translation>Supprimer le téléchargement ?</translation>
    </message>
    <message>
        <source>Se eliminará el archivo de tu dispositivo.</source>
        <translation>Le fichier sera supprimé de votre appareil.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>No se pudo descargar</source>
        <translation>Échec du téléchargement</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Sin descripción</source>
        <translation>Aucune description</translation>
    </message>
    <message>
        <source>Removido de %1</source>
        <translation>Retiré de %1</translation>
    </message>
    <message>
        <source>Agregado a %1</source>
        <translation>Ajouté à %1</translation>
    </message>
    <message>
        <source>💙 Eliminado de favoritos</source>
        <translation>💙 Retiré des favoris</translation>
    </message>
    <message>
        <source>💙 Agregado a favoritos</source>
        <translation>💙 Ajouté aux favoris</translation>
    </message>
    <message>
        <source>Descarga completada: %1</source>
        <translation>Téléchargement terminé : %1</translation>
    </message>
    <message>
        <source>Favoritos</source>
        <translation>Favoris</translation>
    </message>
</context>
<context>
    <name>MediaContextMenu</name>
    <message>
        <source>Removido de Favoritos</source>
        <translation>Retiré des favoris</translation>
    </message>
    <message>
        <source>Agregado a Favoritos 💙</source>
        <translation>Ajouté aux favoris 💙</translation>
    </message>
    <message>
        <source>¿Borrar descarga?</source>
        <translation>Supprimer le téléchargement ?</translation>
    </message>
    <message>
        <source>Se eliminará el archivo de tu dispositivo.</source>
        <translation>Le fichier sera supprimé de votre appareil.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Archivo eliminado</source>
        <translation>Fichier supprimé</translation>
    </message>
    <message>
        <source>Descarga iniciada</source>
        <translation>Téléchargement lancé</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Información</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Quitar de Favoritos</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>Agregar a Favoritos</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>Agregar a Playlist</source>
        <translation>Ajouter à une playlist</translation>
    </message>
    <message>
        <source>Eliminar descarga</source>
        <translation>Supprimer le téléchargement</translation>
    </message>
    <message>
        <source>Descargar</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Removido de la playlist</source>
        <translation>Retiré de la playlist</translation>
    </message>
    <message>
        <source>Quitar de la playlist</source>
        <translation>Retirer de la playlist</translation>
    </message>
</context>
<context>
    <name>MediaInfoDialog</name>
    <message>
        <source>Información</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Duración</source>
        <translation>Durée</translation>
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
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>MediaSwipeTile</name>
    <message>
        <source>¿Borrar descarga?</source>
        <translation>Supprimer le téléchargement ?</translation>
    </message>
    <message>
        <source>Se eliminará el archivo de tu dispositivo.</source>
        <translation>Le fichier sera supprimé de votre appareil.</translation>
    </message>
</context>
<context>
    <name>MediaTileWithRemove</name>
    <message>
        <source>Removido de la playlist</source>
        <translation>Retiré de la playlist</translation>
    </message>
</context>
<context>
    <name>MiniPlayerWidget</name>
    <message>
        <source>Abrir reproductor: %1</source>
        <translation>Ouvrir le lecteur : %1</translation>
    </message>
    <message>
        <source>En pausa</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Detenido</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Terminado</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Reproduciendo ahora</source>
        <translation>En cours de lecture</translation>
    </message>
</context>
<context>
    <name>MiniVideoPlayer</name>
    <message>
        <source>Abrir video: %1</source>
        <translation>Ouvrir la vidéo : %1</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
</context>
<context>
    <name>NoInternetDialog</name>
    <message>
        <source>Sin Conexión</source>
        <translation>Pas de connexion</translation>
    </message>
    <message>
        <source>No tienes conexión a internet y este contenido no está descargado.

Descárgalo primero para verlo sin conexión.</source>
        <translation>Vous n&apos;avez pas de connexion Internet et ce contenu n&apos;est pas téléchargé.

Téléchargez-le d&apos;abord pour le regarder hors ligne.</translation>
    </message>
    <message>
        <source>Entendido</source>
        <translation>Compris</translation>
    </message>
</context>
<context>
    <name>NotificationService</name>
    <message>
        <source>Nueva notificación de jw.org</source>
        <translation>Nouvelle notification de jw.org</translation>
    </message>
</context>
<context>
    <name>OfflineManager</name>
    <message>
        <source>Obteniendo el catálogo de JW</source>
        <translation>Récupération du catalogue JW</translation>
    </message>
    <message>
        <source>¡Catálogo actualizado! ✓</source>
        <translation>Catalogue mis à jour ! ✓</translation>
    </message>
</context>
<context>
    <name>PlaybackKeys</name>
    <message>
        <source>Espacio, K</source>
        <translation>Espace, K</translation>
    </message>
    <message>
        <source>Reproducir o pausar</source>
        <translation>Lire ou mettre en pause</translation>
    </message>
    <message>
        <source>Retroceder 10 segundos</source>
        <translation>Reculer de 10 secondes</translation>
    </message>
    <message>
        <source>Avanzar 10 segundos</source>
        <translation>Avancer de 10 secondes</translation>
    </message>
    <message>
        <source>Subir o bajar el volumen</source>
        <translation>Monter ou baisser le volume</translation>
    </message>
    <message>
        <source>Silenciar</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>Pantalla completa (video)</source>
        <translation>Plein écran (vidéo)</translation>
    </message>
    <message>
        <source>Salir de pantalla completa</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>Siguiente o anterior</source>
        <translation>Suivant ou précédent</translation>
    </message>
    <message>
        <source>Inicio, Fin</source>
        <translation>Début, Fin</translation>
    </message>
    <message>
        <source>Ir al principio o al final</source>
        <translation>Aller au début ou à la fin</translation>
    </message>
    <message>
        <source>Ir al 0 – 90 %</source>
        <translation>Aller à 0 – 90 %</translation>
    </message>
    <message>
        <source>Mostrar estos atajos</source>
        <translation>Afficher ces raccourcis</translation>
    </message>
    <message>
        <source>Volumen %1 %</source>
        <translation>Volume %1 %</translation>
    </message>
    <message>
        <source>Silenciado</source>
        <translation>Son coupé</translation>
    </message>
    <message>
        <source>Sonido activado</source>
        <translation>Son activé</translation>
    </message>
    <message>
        <source>Reproduciendo</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>En pausa</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Abrir la configuración</source>
        <translation>Ouvrir les paramètres</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Menú, Mayús+F10</source>
        <translation>Menu, Maj+F10</translation>
    </message>
    <message>
        <source>Abrir el menú del elemento</source>
        <translation>Ouvrir le menu de l&apos;élément</translation>
    </message>
</context>
<context>
    <name>PlaylistDetailScreen</name>
    <message>
        <source>Reordenar items</source>
        <translation>Réorganiser les éléments</translation>
    </message>
    <message>
        <source>Playlist vacía
Agrega ítems desde cualquier lista</source>
        <translation>Playlist vide
Ajoutez des éléments depuis n&apos;importe quelle liste</translation>
    </message>
    <message>
        <source>Descarga cancelada</source>
        <translation>Téléchargement annulé</translation>
    </message>
    <message>
        <source>Descarga completada</source>
        <translation>Téléchargement terminé</translation>
    </message>
    <message>
        <source>¿Eliminar Playlist?</source>
        <translation>Supprimer la playlist ?</translation>
    </message>
    <message>
        <source>Esta acción no se puede deshacer.</source>
        <translation>Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Reordenar</source>
        <translation>Réorganiser</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Reproducir</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Reproducir en aleatorio</source>
        <translation>Lecture aléatoire</translation>
    </message>
    <message>
        <source>Cancelar descargas</source>
        <translation>Annuler les téléchargements</translation>
    </message>
    <message>
        <source>Descargar todo</source>
        <translation>Tout télécharger</translation>
    </message>
    <message>
        <source>No tienes favoritos aún
Pulsa el corazón de un ítem, o abre su menú con clic derecho, para agregarlo</source>
        <translation>Pas encore de favoris
Cliquez sur le cœur d&apos;un élément, ou ouvrez son menu d&apos;un clic droit, pour l&apos;ajouter</translation>
    </message>
</context>
<context>
    <name>PlaylistInfoDialog</name>
    <message>
        <source>Información</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Cantidad de ítems</source>
        <translation>Nombre d&apos;éléments</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>PlaylistMenu</name>
    <message>
        <source>Información</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>PlaylistNameDialog</name>
    <message>
        <source>Nueva Playlist</source>
        <translation>Nouvelle playlist</translation>
    </message>
    <message>
        <source>Renombrar Playlist</source>
        <translation>Renommer la playlist</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Nombre de la playlist</source>
        <translation>Nom de la playlist</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Crear</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Búsqueda</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Preparando la búsqueda…</source>
        <translation>Préparation de la recherche…</translation>
    </message>
    <message>
        <source>Busca por título, descripción o categoría, también sin conexión.</source>
        <translation>Recherchez par titre, description ou catégorie, même hors ligne.</translation>
    </message>
    <message>
        <source>Sin resultados para «%1»</source>
        <translation>Aucun résultat pour « %1 »</translation>
    </message>
    <message>
        <source>Buscar música y videos</source>
        <translation>Rechercher de la musique et des vidéos</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Sin resultados</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>1 resultado</source>
        <translation>1 résultat</translation>
    </message>
    <message>
        <source>%1 resultados</source>
        <translation>%1 résultats</translation>
    </message>
</context>
<context>
    <name>SettingsButton</name>
    <message>
        <source>Configuración</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Configuración (Ctrl+,)</source>
        <translation>Paramètres (Ctrl+,)</translation>
    </message>
</context>
<context>
    <name>SettingsLogic</name>
    <message>
        <source>Seleccionar idioma</source>
        <translation>Choisir la langue</translation>
    </message>
    <message>
        <source>Buscar idioma...</source>
        <translation>Rechercher une langue...</translation>
    </message>
    <message>
        <source>No se encontraron idiomas</source>
        <translation>Aucune langue trouvée</translation>
    </message>
    <message>
        <source>Selecciona la carpeta para videos</source>
        <translation>Choisissez le dossier des vidéos</translation>
    </message>
    <message>
        <source>Selecciona la carpeta para audios</source>
        <translation>Choisissez le dossier des audios</translation>
    </message>
    <message>
        <source>La carpeta de videos ha sido actualizada.

¿Deseas reiniciar la aplicación para aplicar los cambios?</source>
        <translation>Le dossier des vidéos a été mis à jour.

Voulez-vous redémarrer l&apos;application pour appliquer les modifications ?</translation>
    </message>
    <message>
        <source>La carpeta de audios ha sido actualizada.

¿Deseas reiniciar la aplicación para aplicar los cambios?</source>
        <translation>Le dossier des audios a été mis à jour.

Voulez-vous redémarrer l&apos;application pour appliquer les modifications ?</translation>
    </message>
    <message>
        <source>Modo offline activado</source>
        <translation>Mode hors ligne activé</translation>
    </message>
    <message>
        <source>Modo online activado</source>
        <translation>Mode en ligne activé</translation>
    </message>
    <message numerus="yes">
        <source>%n idioma disponible</source>
        <translation>
            <numerusform>%n langue disponible</numerusform>
            <numerusform>%n langues disponibles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n idiomas disponibles</source>
        <translation>
            <numerusform>%n langue disponible</numerusform>
            <numerusform>%n langues disponibles</numerusform>
        </translation>
    </message>
    <message>
        <source>Sin límite</source>
        <translation>Sans limite</translation>
    </message>
    <message>
        <source>0,5 MB/s</source>
        <translation>0,5 Mo/s</translation>
    </message>
    <message>
        <source>1 MB/s</source>
        <translation>1 Mo/s</translation>
    </message>
    <message>
        <source>2 MB/s</source>
        <translation>2 Mo/s</translation>
    </message>
    <message>
        <source>5 MB/s</source>
        <translation>5 Mo/s</translation>
    </message>
    <message>
        <source>10 MB/s</source>
        <translation>10 Mo/s</translation>
    </message>
    <message>
        <source>Comprobando %1 de %2</source>
        <translation>Vérification %1 sur %2</translation>
    </message>
    <message>
        <source>Comprueba que los archivos descargados estén completos</source>
        <translation>Vérifie que les fichiers téléchargés sont complets</translation>
    </message>
    <message numerus="yes">
        <source>%n archivo dañado</source>
        <translation>
            <numerusform>%n fichier endommagé</numerusform>
            <numerusform>%n fichiers endommagés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n archivos dañados</source>
        <translation>
            <numerusform>%n fichier endommagé</numerusform>
            <numerusform>%n fichiers endommagés</numerusform>
        </translation>
    </message>
    <message>
        <source>Todas las descargas están bien</source>
        <translation>Tous les téléchargements sont intacts</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Borrar historial</source>
        <translation>Effacer l&apos;historique</translation>
    </message>
    <message>
        <source>¿Estás seguro de que quieres borrar todo el historial de reproducción y progreso?

Nota: Esto no borrará tus playlists creadas.</source>
        <translation>Voulez-vous vraiment effacer tout l&apos;historique de lecture et la progression ?

Remarque : vos playlists ne seront pas supprimées.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Historial borrado exitosamente</source>
        <translation>Historique effacé</translation>
    </message>
    <message>
        <source>Error al seleccionar carpeta</source>
        <translation>Erreur lors du choix du dossier</translation>
    </message>
    <message>
        <source>Carpeta actualizada</source>
        <translation>Dossier mis à jour</translation>
    </message>
    <message>
        <source>Más tarde</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Reiniciar</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>IA Tobrin</source>
        <translation>IA Tobrin</translation>
    </message>
    <message>
        <source>Sitio Web</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Términos y Condiciones</source>
        <translation>Conditions générales</translation>
    </message>
    <message>
        <source>Actualizaciones y Novedades</source>
        <translation>Mises à jour et nouveautés</translation>
    </message>
    <message>
        <source>Canal de WhatsApp</source>
        <translation>Chaîne WhatsApp</translation>
    </message>
    <message>
        <source>Configuración</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Automática</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Aplicación No Oficial</source>
        <translation>Application non officielle</translation>
    </message>
    <message>
        <source>Esta aplicación no está afiliada ni respaldada por Watchtower Bible and Tract Society of Pennsylvania. Todo el contenido multimedia pertenece a sus respectivos propietarios.</source>
        <translation>Cette application n&apos;est ni affiliée ni approuvée par la Watchtower Bible and Tract Society of Pennsylvania. Tout le contenu multimédia appartient à ses propriétaires respectifs.</translation>
    </message>
    <message>
        <source>Idioma / Language</source>
        <translation>Langue / Language</translation>
    </message>
    <message>
        <source>Idioma de contenido</source>
        <translation>Langue du contenu</translation>
    </message>
    <message>
        <source>Privacidad y Datos</source>
        <translation>Confidentialité et données</translation>
    </message>
    <message>
        <source>Elimina todo el historial de reproducción y progreso</source>
        <translation>Supprime tout l&apos;historique de lecture et la progression</translation>
    </message>
    <message>
        <source>Almacenamiento</source>
        <translation>Stockage</translation>
    </message>
    <message>
        <source>Carpeta de audios</source>
        <translation>Dossier des audios</translation>
    </message>
    <message>
        <source>Ubicación predeterminada</source>
        <translation>Emplacement par défaut</translation>
    </message>
    <message>
        <source>Carpeta de videos</source>
        <translation>Dossier des vidéos</translation>
    </message>
    <message>
        <source>Modo de Uso</source>
        <translation>Mode d&apos;utilisation</translation>
    </message>
    <message>
        <source>Modo Offline</source>
        <translation>Mode hors ligne</translation>
    </message>
    <message>
        <source>Solo muestra contenido descargado</source>
        <translation>Affiche uniquement le contenu téléchargé</translation>
    </message>
    <message>
        <source>Reproducción</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Calidad de video</source>
        <translation>Qualité vidéo</translation>
    </message>
    <message>
        <source>Atajos de teclado</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Teclas del reproductor (pulsa ?)</source>
        <translation>Touches du lecteur (appuyez sur ?)</translation>
    </message>
    <message>
        <source>Acerca de</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Versión</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Inteligencia Artificial</source>
        <translation>Intelligence artificielle</translation>
    </message>
    <message>
        <source>Descargas</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>Descargas simultáneas</source>
        <translation>Téléchargements simultanés</translation>
    </message>
    <message>
        <source>Límite de velocidad</source>
        <translation>Limite de vitesse</translation>
    </message>
    <message>
        <source>Descargar con conexión medida</source>
        <translation>Télécharger sur une connexion limitée</translation>
    </message>
    <message>
        <source>Si no, las descargas esperan a una conexión sin límite de datos</source>
        <translation>Sinon, les téléchargements attendent une connexion sans limite de données</translation>
    </message>
    <message>
        <source>Verificar descargas</source>
        <translation>Vérifier les téléchargements</translation>
    </message>
    <message>
        <source>Descargar de nuevo</source>
        <translation>Télécharger à nouveau</translation>
    </message>
    <message>
        <source>Descargando de nuevo los archivos dañados</source>
        <translation>Nouveau téléchargement des fichiers endommagés</translation>
    </message>
</context>
<context>
    <name>TileButtons</name>
    <message>
        <source>Agregar a favoritos</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>Quitar de favoritos</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>Borrar descarga</source>
        <translation>Supprimer le téléchargement</translation>
    </message>
    <message>
        <source>Descargar</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Descargando %1 %</source>
        <translation>Téléchargement : %1 %</translation>
    </message>
    <message>
        <source>Más opciones</source>
        <translation>Plus d&apos;options</translation>
    </message>
    <message>
        <source>Favorito</source>
        <translation>Favori</translation>
    </message>
</context>
<context>
    <name>TimeSlider</name>
    <message>
        <source>%1 de %2</source>
        <translation>%1 sur %2</translation>
    </message>
</context>
<context>
    <name>UiHelpers</name>
    <message>
        <source>Visita: %1</source>
        <translation>Visitez : %1</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>VideoCategoryListScreen</name>
    <message>
        <source>Videos</source>
        <translation>Vidéos</translation>
    </message>
</context>
<context>
    <name>VideoControls</name>
    <message>
        <source>Posición del video</source>
        <translation>Position de la vidéo</translation>
    </message>
    <message>
        <source>Subtítulos</source>
        <translation>Sous-titres</translation>
    </message>
    <message>
        <source>Velocidad</source>
        <translation>Vitesse</translation>
    </message>
</context>
<context>
    <name>VideoPlayerScreen</name>
    <message>
        <source>No se pudo reproducir el video</source>
        <translation>Impossible de lire la vidéo</translation>
    </message>
    <message>
        <source>Agregar a Playlist</source>
        <translation>Ajouter à une playlist</translation>
    </message>
    <message>
        <source>Siguientes Videos</source>
        <translation>Vidéos suivantes</translation>
    </message>
    <message>
        <source>Reproductor de video: %1</source>
        <translation>Lecteur vidéo : %1</translation>
    </message>
</context>
<context>
    <name>VolumeControl</name>
    <message>
        <source>Silenciar</source>
        <translation>Couper le son</translation>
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
