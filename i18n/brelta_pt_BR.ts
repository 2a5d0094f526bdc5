<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="es">
<context>
    <name>AddToPlaylistDialog</name>
    <message>
        <source>Agregar a Playlist</source>
        <translation>Adicionar à playlist</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Nueva Playlist</source>
        <translation>Nova Playlist</translation>
    </message>
    <message>
        <source>Nombre de la playlist</source>
        <translation>Nome da playlist</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Crear</source>
        <translation>Criar</translation>
    </message>
</context>
<context>
    <name>AudioCategoryListScreen</name>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
</context>
<context>
    <name>AudioListTile</name>
    <message>
        <source>¿Borrar?</source>
        <translation>Apagar?</translation>
    </message>
    <message>
        <source>Se borrará el archivo.</source>
        <translation>O arquivo será apagado.</translation>
    </message>
</context>
<context>
    <name>CategoryCard</name>
    <message>
        <source>✓ Categoría removida de Inicio</source>
        <translation>✓ Categoria removida do Início</translation>
    </message>
    <message>
        <source>✓ Categoría agregada a Inicio</source>
        <translation>✓ Categoria adicionada ao Início</translation>
    </message>
    <message>
        <source>Fijada en Inicio</source>
        <translation>Fixada no Início</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
</context>
<context>
    <name>CategoryGrid</name>
    <message>
        <source>Sin conexión. Ve a &apos;Colección&apos; &gt; &apos;Descargas&apos;</source>
        <translation>Sem conexão. Vá para &apos;Coleção&apos; &gt; &apos;Downloads&apos;</translation>
    </message>
    <message>
        <source>Reintentar</source>
        <translation>Tentar novamente</translation>
    </message>
</context>
<context>
    <name>CategoryListPage</name>
    <message>
        <source>Buscar</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Buscar (Ctrl+F)</source>
        <translation>Pesquisar (Ctrl+F)</translation>
    </message>
</context>
<context>
    <name>CategoryMenu</name>
    <message>
        <source>Quitar de Mis Playlists</source>
        <translation>Remover de Minhas playlists</translation>
    </message>
    <message>
        <source>Quitar de Inicio</source>
        <translation>Remover do Início</translation>
    </message>
    <message>
        <source>Categoría removida</source>
        <translation>Categoria removida</translation>
    </message>
    <message>
        <source>Categoría removida de Inicio</source>
        <translation>Categoria removida do Início</translation>
    </message>
    <message>
        <source>Categoría favorita</source>
        <translation>Categoria favorita</translation>
    </message>
</context>
<context>
    <name>CollectionActions</name>
    <message>
        <source>¿Eliminar Playlist?</source>
        <translation>Excluir playlist?</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Eliminar Playlist</source>
        <translation>Excluir playlist</translation>
    </message>
</context>
<context>
    <name>CollectionLogic</name>
    <message>
        <source>Sin nombre</source>
        <translation>Sem nome</translation>
    </message>
    <message>
        <source>%1 ítem</source>
        <translation>%1 item</translation>
    </message>
    <message>
        <source>%1 ítems</source>
        <translation>%1 itens</translation>
    </message>
    <message>
        <source>%1 seleccionados</source>
        <translation>%1 selecionados</translation>
    </message>
    <message>
        <source>¿Deseas eliminar %1 descarga?</source>
        <translation>Deseja excluir %1 download?</translation>
    </message>
    <message>
        <source>¿Deseas eliminar %1 descargas?</source>
        <translation>Deseja excluir %1 downloads?</translation>
    </message>
    <message>
        <source>¿Estás seguro de eliminar &quot;%1&quot;?</source>
        <translation>Tem certeza de que deseja excluir &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>¿Deseas eliminar &quot;%1&quot;?
Esta acción no se puede deshacer.</source>
        <translation>Deseja excluir &quot;%1&quot;?
Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>Favoritos (sistema)</source>
        <translation>Favoritos (sistema)</translation>
    </message>
    <message>
        <source>Personalizada</source>
        <translation>Personalizada</translation>
    </message>
    <message>
        <source>Categoría Audio</source>
        <translation>Categoria de áudio</translation>
    </message>
    <message>
        <source>Categoría Video</source>
        <translation>Categoria de vídeo</translation>
    </message>
    <message>
        <source>Favoritos</source>
        <translation>Favoritos</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Apagar</translation>
    </message>
</context>
<context>
    <name>DownloadDesktopStatus</name>
    <message numerus="yes">
        <source>%n descarga completada</source>
        <translation>
            <numerusform>%n download concluído</numerusform>
            <numerusform>%n downloads concluídos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n descargas completadas</source>
        <translation>
            <numerusform>%n download concluído</numerusform>
            <numerusform>%n downloads concluídos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n con error</source>
        <translation>
            <numerusform>, %n com erro</numerusform>
            <numerusform>, %n com erro</numerusform>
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
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>quedan %1</source>
        <translation>faltam %1</translation>
    </message>
    <message>
        <source>En cola</source>
        <translation>Na fila</translation>
    </message>
    <message>
        <source>En pausa</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Esperando</source>
        <translation>Aguardando</translation>
    </message>
    <message>
        <source>Verificando</source>
        <translation>Verificando</translation>
    </message>
    <message>
        <source>Completada</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erro: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Progreso de %1</source>
        <translation>Progresso de %1</translation>
    </message>
    <message>
        <source>Pausar</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Reanudar</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Reintentar</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Cancelar descarga</source>
        <translation>Cancelar download</translation>
    </message>
</context>
<context>
    <name>DownloadQueue</name>
    <message>
        <source>Esperando la conexión</source>
        <translation>Aguardando a conexão</translation>
    </message>
    <message>
        <source>Esperando espacio en el disco</source>
        <translation>Aguardando espaço no disco</translation>
    </message>
    <message>
        <source>Esperando una conexión sin límite de datos</source>
        <translation>Aguardando uma conexão sem limite de dados</translation>
    </message>
    <message>
        <source>Elemento sin identificador</source>
        <translation>Item sem identificador</translation>
    </message>
    <message>
        <source>Archivo dañado</source>
        <translation>Arquivo danificado</translation>
    </message>
    <message>
        <source>Sin conexión con el servidor</source>
        <translation>Sem conexão com o servidor</translation>
    </message>
    <message>
        <source>No se pudo descargar</source>
        <translation>Não foi possível baixar</translation>
    </message>
    <message>
        <source>Sin conexión</source>
        <translation>Sem conexão</translation>
    </message>
    <message>
        <source>Elemento no válido</source>
        <translation>Item inválido</translation>
    </message>
    <message>
        <source>Sin archivo para descargar</source>
        <translation>Nenhum arquivo para baixar</translation>
    </message>
    <message>
        <source>No queda espacio en el disco</source>
        <translation>Não há espaço no disco</translation>
    </message>
    <message>
        <source>El archivo es más grande de lo anunciado</source>
        <translation>O arquivo é maior do que o anunciado</translation>
    </message>
    <message>
        <source>Se cortó la conexión</source>
        <translation>A conexão caiu</translation>
    </message>
    <message>
        <source>El servidor respondió %1</source>
        <translation>O servidor respondeu %1</translation>
    </message>
</context>
<context>
    <name>FavoritesScreen</name>
    <message>
        <source>Colección</source>
        <translation>Coleção</translation>
    </message>
    <message>
        <source>¿Eliminar descargas?</source>
        <translation>Excluir downloads?</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Descargas eliminadas</source>
        <translation>Downloads excluídos</translation>
    </message>
    <message>
        <source>Terminar edición</source>
        <translation>Concluir edição</translation>
    </message>
    <message>
        <source>Editar orden</source>
        <translation>Editar ordem</translation>
    </message>
    <message>
        <source>Nueva Playlist</source>
        <translation>Nova playlist</translation>
    </message>
    <message>
        <source>Seleccionar descargas</source>
        <translation>Selecionar downloads</translation>
    </message>
    <message>
        <source>Eliminar seleccionadas</source>
        <translation>Excluir selecionados</translation>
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
        <translation>Nenhuma playlist ou categoria</translation>
    </message>
    <message>
        <source>Toca el + para crear una playlist</source>
        <translation>Toque no + para criar uma playlist</translation>
    </message>
    <message>
        <source>No hay descargas</source>
        <translation>Nenhum download</translation>
    </message>
    <message>
        <source>Música (%1)</source>
        <translation>Música (%1)</translation>
    </message>
    <message>
        <source>Videos (%1)</source>
        <translation>Vídeos (%1)</translation>
    </message>
    <message>
        <source>No hay música descargada</source>
        <translation>Nenhuma música baixada</translation>
    </message>
    <message>
        <source>No hay videos descargados</source>
        <translation>Nenhum vídeo baixado</translation>
    </message>
    <message>
        <source>No hay descargas que eliminar</source>
        <translation>Não há downloads para excluir</translation>
    </message>
    <message>
        <source>¿Eliminar descargas de más de %1 días?</source>
        <translation>Excluir downloads com mais de %1 dias?</translation>
    </message>
    <message>
        <source>Música: %1 · Videos: %2 · Libre: %3</source>
        <translation>Música: %1 · Vídeos: %2 · Livre: %3</translation>
    </message>
    <message>
        <source>desconocido</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>Ordenar por</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Eliminar videos vistos</source>
        <translation>Excluir vídeos assistidos</translation>
    </message>
    <message>
        <source>¿Eliminar videos vistos?</source>
        <translation>Excluir vídeos assistidos?</translation>
    </message>
    <message>
        <source>Eliminar descargas antiguas</source>
        <translation>Excluir downloads antigos</translation>
    </message>
    <message>
        <source>De más de 7 días</source>
        <translation>Com mais de 7 dias</translation>
    </message>
    <message>
        <source>De más de 30 días</source>
        <translation>Com mais de 30 dias</translation>
    </message>
    <message>
        <source>De más de 90 días</source>
        <translation>Com mais de 90 dias</translation>
    </message>
    <message>
        <source>Cola de descargas (%1)</source>
        <translation>Fila de downloads (%1)</translation>
    </message>
    <message>
        <source>Pausar todo</source>
        <translation>Pausar tudo</translation>
    </message>
    <message>
        <source>Reanudar todo</source>
        <translation>Retomar tudo</translation>
    </message>
    <message>
        <source>Quitar terminadas</source>
        <translation>Remover concluídos</translation>
    </message>
</context>
<context>
    <name>FolderDetailScreen</name>
    <message>
        <source>Descarga cancelada</source>
        <translation>Download cancelado</translation>
    </message>
    <message>
        <source>Proceso finalizado</source>
        <translation>Processo concluído</translation>
    </message>
    <message>
        <source>Categoría removida de Inicio</source>
        <translation>Categoria removida do Início</translation>
    </message>
    <message>
        <source>✓ Categoría agregada a Inicio</source>
        <translation>✓ Categoria adicionada ao Início</translation>
    </message>
    <message>
        <source>Carpeta vacía o sin conexión</source>
        <translation>Pasta vazia ou sem conexão</translation>
    </message>
    <message>
        <source>Reproducir</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Reproducir en aleatorio</source>
        <translation>Reproduzir aleatoriamente</translation>
    </message>
    <message>
        <source>Cancelar descargas</source>
        <translation>Cancelar downloads</translation>
    </message>
    <message>
        <source>Descargar todo</source>
        <translation>Baixar tudo</translation>
    </message>
    <message>
        <source>Quitar de Inicio</source>
        <translation>Remover do Início</translation>
    </message>
    <message>
        <source>Agregar a Inicio</source>
        <translation>Adicionar ao Início</translation>
    </message>
    <message>
        <source>Fijar en Inicio</source>
        <translation>Fixar no Início</translation>
    </message>
</context>
<context>
    <name>FollowingVideosList</name>
    <message>
        <source>Es el último video de la lista</source>
        <translation>Este é o último vídeo da lista</translation>
    </message>
    <message>
        <source>Fin de la lista</source>
        <translation>Fim da lista</translation>
    </message>
</context>
<context>
    <name>FullScreenAudioPlayer</name>
    <message>
        <source>REPRODUCIENDO</source>
        <translation>TOCANDO</translation>
    </message>
    <message>
        <source>Posición del audio</source>
        <translation>Posição do áudio</translation>
    </message>
    <message>
        <source>Pausar</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Reproducir</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>EN PAUSA</source>
        <translation>PAUSADO</translation>
    </message>
    <message>
        <source>DETENIDO</source>
        <translation>PARADO</translation>
    </message>
    <message>
        <source>TERMINADO</source>
        <translation>TERMINADO</translation>
    </message>
    <message>
        <source>Reproductor de audio</source>
        <translation>Player de áudio</translation>
    </message>
    <message>
        <source>Favorito</source>
        <translation>Favorito</translation>
    </message>
</context>
<context>
    <name>HomeHero</name>
    <message>
        <source>RECOMENDADO</source>
        <translation>RECOMENDADO</translation>
    </message>
    <message>
        <source>Reproducir</source>
        <translation>Reproduzir</translation>
    </message>
</context>
<context>
    <name>HomeTab</name>
    <message>
        <source>Modo offline activado. Desactívalo en Configuración para actualizar.</source>
        <translation>Modo offline ativado. Desative-o em Configurações para atualizar.</translation>
    </message>
    <message>
        <source>❌ Sin conexión a internet. Verifica tu conexión.</source>
        <translation>❌ Sem conexão com a internet. Verifique sua conexão.</translation>
    </message>
    <message>
        <source>✓ Contenido actualizado</source>
        <translation>✓ Conteúdo atualizado</translation>
    </message>
    <message>
        <source>Mis Playlists</source>
        <translation>Minhas playlists</translation>
    </message>
    <message>
        <source>Lo nuevo</source>
        <translation>Novidades</translation>
    </message>
    <message>
        <source>Descargas</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Terminar edición</source>
        <translation>Concluir edição</translation>
    </message>
    <message>
        <source>Editar orden</source>
        <translation>Editar ordem</translation>
    </message>
    <message>
        <source>Términos y Condiciones</source>
        <translation>Termos e Condições</translation>
    </message>
    <message>
        <source>Configuración</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Ir a Configuración</source>
        <translation>Ir para Configurações</translation>
    </message>
    <message>
        <source>Modo Offline</source>
        <translation>Modo offline</translation>
    </message>
    <message>
        <source>Contenido descargado</source>
        <translation>Conteúdo baixado</translation>
    </message>
    <message>
        <source>No hay descargas disponibles</source>
        <translation>Nenhum download disponível</translation>
    </message>
    <message>
        <source>Audio (%1)</source>
        <translation>Áudio (%1)</translation>
    </message>
    <message>
        <source>Video (%1)</source>
        <translation>Vídeo (%1)</translation>
    </message>
    <message>
        <source>No hay audio descargado</source>
        <translation>Nenhum áudio baixado</translation>
    </message>
    <message>
        <source>No hay videos descargados</source>
        <translation>Nenhum vídeo baixado</translation>
    </message>
    <message>
        <source>Ver todas las descargas en Colección</source>
        <translation>Ver todos os downloads em Coleção</translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>Início</translation>
    </message>
</context>
<context>
    <name>IconMeaning</name>
    <message>
        <source>Agregar</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Descargar</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Descargado</source>
        <translation>Baixado</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Quitar de favoritos</source>
        <translation>Remover dos favoritos</translation>
    </message>
    <message>
        <source>Agregar a favoritos</source>
        <translation>Adicionar aos favoritos</translation>
    </message>
    <message>
        <source>Carpeta</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Pantalla completa</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Salir de pantalla completa</source>
        <translation>Sair da tela cheia</translation>
    </message>
    <message>
        <source>Información</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Minimizar</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Más opciones</source>
        <translation>Mais opções</translation>
    </message>
    <message>
        <source>Abrir reproductor</source>
        <translation>Abrir player</translation>
    </message>
    <message>
        <source>Pausar</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Reproducir</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Agregar a playlist</source>
        <translation>Adicionar à playlist</translation>
    </message>
    <message>
        <source>Reintentar</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Retroceder 10 segundos</source>
        <translation>Voltar 10 segundos</translation>
    </message>
    <message>
        <source>Adelantar 10 segundos</source>
        <translation>Avançar 10 segundos</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Seleccionar todo</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Ajustes</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Aleatorio</source>
        <translation>Aleatório</translation>
    </message>
    <message>
        <source>Siguiente</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Velocidad</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Fijar en Inicio</source>
        <translation>Fixar no Início</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Repetir</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Activar sonido</source>
        <translation>Ativar som</translation>
    </message>
    <message>
        <source>Silenciar</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Reproducir playlist</source>
        <translation>Reproduzir playlist</translation>
    </message>
    <message>
        <source>Mover</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Sin conexión</source>
        <translation>Sem conexão</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsDialog</name>
    <message>
        <source>Atajos de teclado</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>LegalDisclaimerDialog</name>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Brelta es una aplicación NO OFICIAL que accede al contenido del sitio web jw.org a través de sus APIs públicas. Al continuar, aceptas lo siguiente:</source>
        <translation>O Brelta é um aplicativo NÃO OFICIAL que acessa o conteúdo do site jw.org por meio de suas APIs públicas. Ao continuar, você aceita o seguinte:</translation>
    </message>
    <message>
        <source>Que Brelta no está afiliada a Watchtower</source>
        <translation>Que o Brelta não é afiliado à Watchtower</translation>
    </message>
    <message>
        <source>Que usarás la app solo para fines personales</source>
        <translation>Que você usará o aplicativo apenas para fins pessoais</translation>
    </message>
    <message>
        <source>Que comprendes los riesgos de interrupción</source>
        <translation>Que você entende os riscos de interrupção</translation>
    </message>
    <message>
        <source>Nuestros Términos y Política de Privacidad</source>
        <translation>Nossos Termos e Política de Privacidade</translation>
    </message>
    <message>
        <source>Ver términos</source>
        <translation>Ver termos</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Aceptar y continuar</source>
        <translation>Aceitar e continuar</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>No hay espacio suficiente</source>
        <translation>Espaço em disco insuficiente</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>Inicio</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Colección</source>
        <translation>Coleção</translation>
    </message>
</context>
<context>
    <name>MediaActions</name>
    <message>
        <source>¿Borrar descarga?</source>
        <translation>Apagar download?</translation>
    </message>
    <message>
        <source>Se eliminará el archivo de tu dispositivo.</source>
        <translation>O arquivo será removido do seu dispositivo.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>No se pudo descargar</source>
        <translation>Não foi possível baixar</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Sin descripción</source>
        <translation>Sem descrição</translation>
    </message>
    <message>
        <source>Removido de %1</source>
        <translation>Removido de %1</translation>
    </message>
    <message>
        <source>Agregado a %1</source>
        <translation>Adicionado a %1</translation>
    </message>
    <message>
        <source>💙 Eliminado de favoritos</source>
        <translation>💙 Removido dos favoritos</translation>
    </message>
    <message>
        <source>💙 Agregado a favoritos</source>
        <translation>💙 Adicionado aos favoritos</translation>
    </message>
    <message>
        <source>Descarga completada: %1</source>
        <translation>Download concluído: %1</translation>
    </message>
    <message>
        <source>Favoritos</source>
        <translation>Favoritos</translation>
    </message>
</context>
<context>
    <name>MediaContextMenu</name>
    <message>
        <source>Removido de Favoritos</source>
        <translation>Removido dos Favoritos</translation>
    </message>
    <message>
        <source>Agregado a Favoritos 💙</source>
        <translation>Adicionado aos Favoritos 💙</translation>
    </message>
    <message>
        <source>¿Borrar descarga?</source>
        <translation>Apagar download?</translation>
    </message>
    <message>
        <source>Se eliminará el archivo de tu dispositivo.</source>
        <translation>O arquivo será removido do seu dispositivo.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Archivo eliminado</source>
        <translation>Arquivo excluído</translation>
    </message>
    <message>
        <source>Descarga iniciada</source>
        <translation>Download iniciado</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Información</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Quitar de Favoritos</source>
        <translation>Remover dos Favoritos</translation>
    </message>
    <message>
        <source>Agregar a Favoritos</source>
        <translation>Adicionar aos Favoritos</translation>
    </message>
    <message>
        <source>Agregar a Playlist</source>
        <translation>Adicionar à playlist</translation>
    </message>
    <message>
        <source>Eliminar descarga</source>
        <translation>Excluir download</translation>
    </message>
    <message>
        <source>Descargar</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Removido de la playlist</source>
        <translation>Removido da playlist</translation>
    </message>
    <message>
        <source>Quitar de la playlist</source>
        <translation>Remover da playlist</translation>
    </message>
</context>
<context>
    <name>MediaInfoDialog</name>
    <message>
        <source>Información</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Duración</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>MediaSwipeTile</name>
    <message>
        <source>¿Borrar descarga?</source>
        <translation>Apagar download?</translation>
    </message>
    <message>
        <source>Se eliminará el archivo de tu dispositivo.</source>
        <translation>O arquivo será removido do seu dispositivo.</translation>
    </message>
</context>
<context>
    <name>MediaTileWithRemove</name>
    <message>
        <source>Removido de la playlist</source>
        <translation>Removido da playlist</translation>
    </message>
</context>
<context>
    <name>MiniPlayerWidget</name>
    <message>
        <source>Abrir reproductor: %1</source>
        <translation>Abrir player: %1</translation>
    </message>
    <message>
        <source>En pausa</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Detenido</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Terminado</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>Reproduciendo ahora</source>
        <translation>Tocando agora</translation>
    </message>
</context>
<context>
    <name>MiniVideoPlayer</name>
    <message>
        <source>Abrir video: %1</source>
        <translation>Abrir vídeo: %1</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
</context>
<context>
    <name>NoInternetDialog</name>
    <message>
        <source>Sin Conexión</source>
        <translation>Sem conexão</translation>
    </message>
    <message>
        <source>No tienes conexión a internet y este contenido no está descargado.

Descárgalo primero para verlo sin conexión.</source>
        <translation>Você está sem conexão com a internet e este conteúdo não foi baixado.

Baixe-o primeiro para assisti-lo sem conexão.</translation>
    </message>
    <message>
        <source>Entendido</source>
        <translation>Entendi</translation>
    </message>
</context>
<context>
    <name>NotificationService</name>
    <message>
        <source>Nueva notificación de jw.org</source>
        <translation>Nova notificação do jw.org</translation>
    </message>
</context>
<context>
    <name>OfflineManager</name>
    <message>
        <source>Obteniendo el catálogo de JW</source>
        <translation>Obtendo o catálogo do JW</translation>
    </message>
    <message>
        <source>¡Catálogo actualizado! ✓</source>
        <translation>Catálogo atualizado! ✓</translation>
    </message>
</context>
<context>
    <name>PlaybackKeys</name>
    <message>
        <source>Espacio, K</source>
        <translation>Espaço, K</translation>
    </message>
    <message>
        <source>Reproducir o pausar</source>
        <translation>Reproduzir ou pausar</translation>
    </message>
    <message>
        <source>Retroceder 10 segundos</source>
        <translation>Voltar 10 segundos</translation>
    </message>
    <message>
        <source>Avanzar 10 segundos</source>
        <translation>Avançar 10 segundos</translation>
    </message>
    <message>
        <source>Subir o bajar el volumen</source>
        <translation>Aumentar ou diminuir o volume</translation>
    </message>
    <message>
        <source>Silenciar</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Pantalla completa (video)</source>
        <translation>Tela cheia (vídeo)</translation>
    </message>
    <message>
        <source>Salir de pantalla completa</source>
        <translation>Sair da tela cheia</translation>
    </message>
    <message>
        <source>Siguiente o anterior</source>
        <translation>Próximo ou anterior</translation>
    </message>
    <message>
        <source>Inicio, Fin</source>
        <translation>Home, End</translation>
    </message>
    <message>
        <source>Ir al principio o al final</source>
        <translation>Ir para o início ou o fim</translation>
    </message>
    <message>
        <source>Ir al 0 – 90 %</source>
        <translation>Ir para 0 – 90 %</translation>
    </message>
    <message>
        <source>Mostrar estos atajos</source>
        <translation>Mostrar estes atalhos</translation>
    </message>
    <message>
        <source>Volumen %1 %</source>
        <translation>Volume %1 %</translation>
    </message>
    <message>
        <source>Silenciado</source>
        <translation>Sem som</translation>
    </message>
    <message>
        <source>Sonido activado</source>
        <translation>Som ativado</translation>
    </message>
    <message>
        <source>Reproduciendo</source>
        <translation>Reproduzindo</translation>
    </message>
    <message>
        <source>En pausa</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Abrir la configuración</source>
        <translation>Abrir as configurações</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Menú, Mayús+F10</source>
        <translation>Menu, Shift+F10</translation>
    </message>
    <message>
        <source>Abrir el menú del elemento</source>
        <translation>Abrir o menu do item</translation>
    </message>
</context>
<context>
    <name>PlaylistDetailScreen</name>
    <message>
        <source>Reordenar items</source>
        <translation>Reordenar itens</translation>
    </message>
    <message>
        <source>Playlist vacía
Agrega ítems desde cualquier lista</source>
        <translation>Playlist vazia
Adicione itens de qualquer lista</translation>
    </message>
    <message>
        <source>Descarga cancelada</source>
        <translation>Download cancelado</translation>
    </message>
    <message>
        <source>Descarga completada</source>
        <translation>Download concluído</translation>
    </message>
    <message>
        <source>¿Eliminar Playlist?</source>
        <translation>Excluir playlist?</translation>
    </message>
    <message>
        <source>Esta acción no se puede deshacer.</source>
        <translation>Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>Reordenar</source>
        <translation>Reordenar</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Reproducir</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Reproducir en aleatorio</source>
        <translation>Reproduzir aleatoriamente</translation>
    </message>
    <message>
        <source>Cancelar descargas</source>
        <translation>Cancelar downloads</translation>
    </message>
    <message>
        <source>Descargar todo</source>
        <translation>Baixar tudo</translation>
    </message>
    <message>
        <source>No tienes favoritos aún
Pulsa el corazón de un ítem, o abre su menú con clic derecho, para agregarlo</source>
        <translation>Você ainda não tem favoritos
Clique no coração de um item, ou abra o menu dele com o botão direito, para adicioná-lo</translation>
    </message>
</context>
<context>
    <name>PlaylistInfoDialog</name>
    <message>
        <source>Información</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Cantidad de ítems</source>
        <translation>Quantidade de itens</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>PlaylistMenu</name>
    <message>
        <source>Información</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>PlaylistNameDialog</name>
    <message>
        <source>Nueva Playlist</source>
        <translation>Nova playlist</translation>
    </message>
    <message>
        <source>Renombrar Playlist</source>
        <translation>Renomear playlist</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Nombre de la playlist</source>
        <translation>Nome da playlist</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Crear</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Búsqueda</source>
        <translation>Pesquisa</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Preparando la búsqueda…</source>
        <translation>Preparando a pesquisa…</translation>
    </message>
    <message>
        <source>Busca por título, descripción o categoría, también sin conexión.</source>
        <translation>Pesquise por título, descrição ou categoria, também sem conexão.</translation>
    </message>
    <message>
        <source>Sin resultados para «%1»</source>
        <translation>Nenhum resultado para “%1”</translation>
    </message>
    <message>
        <source>Buscar música y videos</source>
        <translation>Pesquisar músicas e vídeos</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Sin resultados</source>
        <translation>Nenhum resultado</translation>
    </message>
    <message>
        <source>1 resultado</source>
        <translation>1 resultado</translation>
    </message>
    <message>
        <source>%1 resultados</source>
        <translation>%1 resultados</translation>
    </message>
</context>
<context>
    <name>SettingsButton</name>
    <message>
        <source>Configuración</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Configuración (Ctrl+,)</source>
        <translation>Configurações (Ctrl+,)</translation>
    </message>
</context>
<context>
    <name>SettingsLogic</name>
    <message>
        <source>Seleccionar idioma</source>
        <translation>Selecionar idioma</translation>
    </message>
    <message>
        <source>Buscar idioma...</source>
        <translation>Pesquisar idioma...</translation>
    </message>
    <message>
        <source>No se encontraron idiomas</source>
        <translation>Nenhum idioma encontrado</translation>
    </message>
    <message>
        <source>Selecciona la carpeta para videos</source>
        <translation>Selecione a pasta para vídeos</translation>
    </message>
    <message>
        <source>Selecciona la carpeta para audios</source>
        <translation>Selecione a pasta para áudios</translation>
    </message>
    <message>
        <source>La carpeta de videos ha sido actualizada.

¿Deseas reiniciar la aplicación para aplicar los cambios?</source>
        <translation>A pasta de vídeos foi atualizada.

Deseja reiniciar o aplicativo para aplicar as alterações?</translation>
    </message>
    <message>
        <source>La carpeta de audios ha sido actualizada.

¿Deseas reiniciar la aplicación para aplicar los cambios?</source>
        <translation>A pasta de áudios foi atualizada.

Deseja reiniciar o aplicativo para aplicar as alterações?</translation>
    </message>
    <message>
        <source>Modo offline activado</source>
        <translation>Modo offline ativado</translation>
    </message>
    <message>
        <source>Modo online activado</source>
        <translation>Modo online ativado</translation>
    </message>
    <message numerus="yes">
        <source>%n idioma disponible</source>
        <translation>
            <numerusform>%n idioma disponível</numerusform>
            <numerusform>%n idiomas disponíveis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n idiomas disponibles</source>
        <translation>
            <numerusform>%n idioma disponível</numerusform>
            <numerusform>%n idiomas disponíveis</numerusform>
        </translation>
    </message>
    <message>
        <source>Sin límite</source>
        <translation>Sem limite</translation>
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
        <translation>Verificando %1 de %2</translation>
    </message>
    <message>
        <source>Comprueba que los archivos descargados estén completos</source>
        <translation>Verifica se os arquivos baixados estão completos</translation>
    </message>
    <message numerus="yes">
        <source>%n archivo dañado</source>
        <translation>
            <numerusform>%n arquivo danificado</numerusform>
            <numerusform>%n arquivos danificados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n archivos dañados</source>
        <translation>
            <numerusform>%n arquivo danificado</numerusform>
            <numerusform>%n arquivos danificados</numerusform>
        </translation>
    </message>
    <message>
        <source>Todas las descargas están bien</source>
        <translation>Todos os downloads estão bem</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Borrar historial</source>
        <translation>Limpar histórico</translation>
    </message>
    <message>
        <source>¿Estás seguro de que quieres borrar todo el historial de reproducción y progreso?

Nota: Esto no borrará tus playlists creadas.</source>
        <translation>Tem certeza de que deseja apagar todo o histórico de reprodução e o progresso?

Observação: isso não apagará as playlists que você criou.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Historial borrado exitosamente</source>
        <translation>Histórico apagado com sucesso</translation>
    </message>
    <message>
        <source>Error al seleccionar carpeta</source>
        <translation>Erro ao selecionar a pasta</translation>
    </message>
    <message>
        <source>Carpeta actualizada</source>
        <translation>Pasta atualizada</translation>
    </message>
    <message>
        <source>Más tarde</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Reiniciar</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>IA Tobrin</source>
        <translation>IA Tobrin</translation>
    </message>
    <message>
        <source>Sitio Web</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Términos y Condiciones</source>
        <translation>Termos e Condições</translation>
    </message>
    <message>
        <source>Actualizaciones y Novedades</source>
        <translation>Atualizações e novidades</translation>
    </message>
    <message>
        <source>Canal de WhatsApp</source>
        <translation>Canal do WhatsApp</translation>
    </message>
    <message>
        <source>Configuración</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Automática</source>
        <translation>Automática</translation>
    </message>
    <message>
        <source>Aplicación No Oficial</source>
        <translation>Aplicativo não oficial</translation>
    </message>
    <message>
        <source>Esta aplicación no está afiliada ni respaldada por Watchtower Bible and Tract Society of Pennsylvania. Todo el contenido multimedia pertenece a sus respectivos propietarios.</source>
        <translation>Este aplicativo não é afiliado nem endossado pela Watchtower Bible and Tract Society of Pennsylvania. Todo o conteúdo multimídia pertence aos seus respectivos proprietários.</translation>
    </message>
    <message>
        <source>Idioma / Language</source>
        <translation>Idioma / Language</translation>
    </message>
    <message>
        <source>Idioma de contenido</source>
        <translation>Idioma do conteúdo</translation>
    </message>
    <message>
        <source>Privacidad y Datos</source>
        <translation>Privacidade e dados</translation>
    </message>
    <message>
        <source>Elimina todo el historial de reproducción y progreso</source>
        <translation>Apaga todo o histórico de reprodução e o progresso</translation>
    </message>
    <message>
        <source>Almacenamiento</source>
        <translation>Armazenamento</translation>
    </message>
    <message>
        <source>Carpeta de audios</source>
        <translation>Pasta de áudios</translation>
    </message>
    <message>
        <source>Ubicación predeterminada</source>
        <translation>Local padrão</translation>
    </message>
    <message>
        <source>Carpeta de videos</source>
        <translation>Pasta de vídeos</translation>
    </message>
    <message>
        <source>Modo de Uso</source>
        <translation>Modo de uso</translation>
    </message>
    <message>
        <source>Modo Offline</source>
        <translation>Modo offline</translation>
    </message>
    <message>
        <source>Solo muestra contenido descargado</source>
        <translation>Mostra apenas o conteúdo baixado</translation>
    </message>
    <message>
        <source>Reproducción</source>
        <translation>Reprodução</translation>
    </message>
    <message>
        <source>Calidad de video</source>
        <translation>Qualidade do vídeo</translation>
    </message>
    <message>
        <source>Atajos de teclado</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>Teclas del reproductor (pulsa ?)</source>
        <translation>Teclas do player (pressione ?)</translation>
    </message>
    <message>
        <source>Acerca de</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Versión</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Inteligencia Artificial</source>
        <translation>Inteligência artificial</translation>
    </message>
    <message>
        <source>Descargas</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Descargas simultáneas</source>
        <translation>Downloads simultâneos</translation>
    </message>
    <message>
        <source>Límite de velocidad</source>
        <translation>Limite de velocidade</translation>
    </message>
    <message>
        <source>Descargar con conexión medida</source>
        <translation>Baixar em conexão limitada</translation>
    </message>
    <message>
        <source>Si no, las descargas esperan a una conexión sin límite de datos</source>
        <translation>Caso contrário, os downloads esperam uma conexão sem limite de dados</translation>
    </message>
    <message>
        <source>Verificar descargas</source>
        <translation>Verificar downloads</translation>
    </message>
    <message>
        <source>Descargar de nuevo</source>
        <translation>Baixar novamente</translation>
    </message>
    <message>
        <source>Descargando de nuevo los archivos dañados</source>
        <translation>Baixando novamente os arquivos danificados</translation>
    </message>
</context>
<context>
    <name>TileButtons</name>
    <message>
        <source>Agregar a favoritos</source>
        <translation>Adicionar aos favoritos</translation>
    </message>
    <message>
        <source>Quitar de favoritos</source>
        <translation>Remover dos favoritos</translation>
    </message>
    <message>
        <source>Borrar descarga</source>
        <translation>Apagar download</translation>
    </message>
    <message>
        <source>Descargar</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Descargando %1 %</source>
        <translation>Baixando %1 %</translation>
    </message>
    <message>
        <source>Más opciones</source>
        <translation>Mais opções</translation>
    </message>
    <message>
        <source>Favorito</source>
        <translation>Favorito</translation>
    </message>
</context>
<context>
    <name>TimeSlider</name>
    <message>
        <source>%1 de %2</source>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>UiHelpers</name>
    <message>
        <source>Visita: %1</source>
        <translation>Visite: %1</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>VideoCategoryListScreen</name>
    <message>
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
</context>
<context>
    <name>VideoControls</name>
    <message>
        <source>Posición del video</source>
        <translation>Posição do vídeo</translation>
    </message>
    <message>
        <source>Subtítulos</source>
        <translation>Legendas</translation>
    </message>
    <message>
        <source>Velocidad</source>
        <translation>Velocidade</translation>
    </message>
</context>
<context>
    <name>VideoPlayerScreen</name>
    <message>
        <source>No se pudo reproducir el video</source>
        <translation>Não foi possível reproduzir o vídeo</translation>
    </message>
    <message>
        <source>Agregar a Playlist</source>
        <translation>Adicionar à playlist</translation>
    </message>
    <message>
        <source>Siguientes Videos</source>
        <translation>Próximos vídeos</translation>
    </message>
    <message>
        <source>Reproductor de video: %1</source>
        <translation>Player de vídeo: %1</translation>
    </message>
</context>
<context>
    <name>VolumeControl</name>
    <message>
        <source>Silenciar</source>
        <translation>Silenciar</translation>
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
