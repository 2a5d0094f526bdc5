"""Journeys through the real brelta window, each one what a person does from start to end.

    journeys.py --list          the journeys' names
    journeys.py NAME            runs one (under run-journey: private bus, virtual screen)
"""
import json
import os
import re
import shutil
import subprocess
import sys
import time
import traceback

JOURNEYS = {}


def journey(fn):
    JOURNEYS[fn.__name__] = fn
    return fn


def accept_disclaimer(s, accept="Aceptar y continuar"):
    # Pressed as soon as a screen reader finds it, the dialog still coming in.
    s.press(accept, timeout=20)
    s.absent(accept)


# ---- journeys ---------------------------------------------------------------------------------

@journey
def first_start(s):
    s.start()
    s.find("Aceptar y continuar", timeout=20)
    # A screen reader announces the dialog by its heading, with the buttons inside it.
    dialog = s.find("Aviso", role=pyatspi.ROLE_DIALOG)
    s.find("Aceptar y continuar", role=pyatspi.ROLE_PUSH_BUTTON, root=dialog)
    accept_disclaimer(s)
    wait_until(lambda: s.preferences().get("legal_accept_v1") is True, what="the acceptance stored")
    s.restart()
    s.find("Inicio", role=pyatspi.ROLE_PAGE_TAB)
    # The start has decided about the disclaimer (it would show then).
    s.wait_console("Disclaimer accepted earlier: not shown", timeout=20)
    assert not s.shown("Aceptar y continuar"), "the disclaimer came back on the next start"



def start_accepted(s, **env):
    """A start after the disclaimer was accepted on an earlier one."""
    s.seed_preferences(legal_accept_v1=True)
    s.start(**env)
    s.find("Inicio", role=pyatspi.ROLE_PAGE_TAB, timeout=20)


def tab(s, name):
    s.press(name, role=pyatspi.ROLE_PAGE_TAB)


def open_category(s, tab_name, category):
    tab(s, tab_name)
    s.press(category, role=pyatspi.ROLE_PUSH_BUTTON, timeout=20)


def tile(s, title):
    return s.find(title, role=pyatspi.ROLE_LIST_ITEM, timeout=20)


def tile_button(s, title, name):
    """A button inside the tile of that title (its favourite, download or menu button)."""
    t = tile(s, title)
    return s.find(re.compile("^" + re.escape(name)), role=pyatspi.ROLE_PUSH_BUTTON, root=t)


AUDIO_CATEGORY = "Melodías de esperanza"
AUDIO_TITLES = ["Voces abierta", "Semillas brillante", "Promesa oculto", "Canción suave"]


@journey
def hero_play_opens_video(s):
    start_accepted(s)
    hero = s.find(re.compile("^Puerto dorado$"), role=pyatspi.ROLE_LABEL, timeout=20)
    assert hero
    s.press("Reproducir", role=pyatspi.ROLE_PUSH_BUTTON)
    s.find("Siguientes Videos", role=pyatspi.ROLE_LABEL)
    s.wait_player("video", title="Puerto dorado", playing=True)


@journey
def audio_tile_mini_bar_reopens(s):
    start_accepted(s)
    played = s.mark()
    open_category(s, "Audio", AUDIO_CATEGORY)
    s.press(tile(s, AUDIO_TITLES[1]))
    s.find("REPRODUCIENDO", role=pyatspi.ROLE_LABEL)
    s.wait_player("audio", since=played, title=AUDIO_TITLES[1], playing=True)
    # Paused, so the position shows whether reopening restarts it.
    s.press("Pausar", role=pyatspi.ROLE_PUSH_BUTTON)
    s.wait_player("audio", title=AUDIO_TITLES[1], playing=False)
    seek = s.find("Posición del audio")
    before = s.value(seek)
    s.press("Minimizar", role=pyatspi.ROLE_PUSH_BUTTON)
    s.absent("REPRODUCIENDO")
    s.press("Abrir reproductor: " + AUDIO_TITLES[1])
    s.find("REPRODUCIENDO", role=pyatspi.ROLE_LABEL)
    after = s.value(s.find("Posición del audio"))
    assert abs(after - before) < 300, "reopening moved the position from %s to %s" % (before, after)
    p = s.player("audio")
    assert p["title"] == AUDIO_TITLES[1] and not p["playing"], p
    played = s.mark()
    s.press("Reproducir", role=pyatspi.ROLE_PUSH_BUTTON)
    s.wait_player("audio", since=played, title=AUDIO_TITLES[1], playing=True)


VIDEO_CATEGORY = "Películas"
VIDEO_TITLES = ["Puerta amplio", "Puerto dorado", "Jardín mañana"]


@journey
def video_page_follows_next_video(s):
    start_accepted(s)
    open_category(s, "Video", VIDEO_CATEGORY)
    s.press(tile(s, VIDEO_TITLES[0]))
    s.find("Siguientes Videos", role=pyatspi.ROLE_LABEL)
    first = s.wait_player("video", title=VIDEO_TITLES[0], playing=True)
    assert VIDEO_TITLES[0] in own_labels(s) and VIDEO_TITLES[0] not in list_items(s)
    # The 4-second sample ends; the manager moves on and the open page shows the next video.
    s.wait_player("video", title=VIDEO_TITLES[1], playing=True, timeout=30)
    # Held there while the page is read: the next 4-second sample would move on again.
    pause_video(s)
    second = s.wait_player("video", title=VIDEO_TITLES[1], playing=False)
    assert second["index"] == first["index"] + 1, second
    wait_until(lambda: VIDEO_TITLES[1] in own_labels(s), 10, what="the page to show the next title")
    assert VIDEO_TITLES[0] not in own_labels(s), own_labels(s)
    s.find("Siguientes Videos", role=pyatspi.ROLE_LABEL)
    wait_until(lambda: VIDEO_TITLES[1] not in list_items(s), 10, what="the following list to move on")
    # Its picture is the new video's: the page's controls answer for it.
    s.press("Reproducir", role=pyatspi.ROLE_PUSH_BUTTON)
    s.wait_player("video", title=VIDEO_TITLES[1], playing=True)
    # The first video lists its files twice, burnt-in subtitles first: the clean one played.
    assert s.server.count("/media/sample-720p.mp4") >= 1
    assert s.server.count("/media/sample-720p-subtitled.mp4") == 0


@journey
def video_page_opens_a_following_video(s):
    start_accepted(s)
    open_category(s, "Video", VIDEO_CATEGORY)
    s.press(tile(s, VIDEO_TITLES[0]))
    s.find("Siguientes Videos", role=pyatspi.ROLE_LABEL)
    s.wait_player("video", title=VIDEO_TITLES[0], playing=True)
    # Held, so that its 4-second sample does not move on to the next video by itself.
    pause_video(s)
    s.wait_player("video", title=VIDEO_TITLES[0], playing=False)
    # "Siguientes Videos" lists what comes after the first video, and its end is marked.
    s.find("Fin de la lista", role=pyatspi.ROLE_LABEL)
    wait_until(lambda: list_items(s) == VIDEO_TITLES[1:], 10, what="the videos after the first one")
    # A video of the "Siguientes Videos" list (the category page under this one is hidden).
    played = s.mark()
    s.press(VIDEO_TITLES[2], role=pyatspi.ROLE_LIST_ITEM)
    s.wait_player("video", since=played, title=VIDEO_TITLES[2], playing=True)
    wait_until(lambda: VIDEO_TITLES[2] in own_labels(s), 10, what="the page to show the tapped video")
    # The category's last video: nothing follows it, and the list says so.
    s.find("Es el último video de la lista", role=pyatspi.ROLE_LABEL)
    wait_until(lambda: list_items(s) == [], 10, what="no video listed after the last one")
    # It took the first one's place: back shrinks it into the mini player, no page is left.
    s.key("Escape")
    s.find("Abrir video: " + VIDEO_TITLES[2], role=pyatspi.ROLE_PUSH_BUTTON)
    s.absent("Siguientes Videos", role=pyatspi.ROLE_LABEL)


def video_control(s, name, role=None, timeout=20.0):
    """A control over the video page's picture. They hide 3 s into a play and come back when the
    pointer moves over the picture, as for a person: it is moved there until the control shows."""
    end = time.monotonic() + timeout
    while True:
        found = s.find_all(name, role)
        if found:
            return found[0]
        if time.monotonic() > end:
            raise JourneyFailure("the video control %r never showed" % (name,))
        x, y, w, h = s.extents(s.window)
        s.move_pointer(x + w * 0.3, y + h * 0.3)
        try:
            return s.find(name, role, timeout=1.0)
        except JourneyFailure:
            pass


def pause_video(s):
    s.press(video_control(s, "Pausar", role=pyatspi.ROLE_PUSH_BUTTON))


def video_position(s):
    return s.value(video_control(s, "Posición del video"))


def list_items(s):
    return [n.name for n in s.find_all(role=pyatspi.ROLE_LIST_ITEM)]


def own_labels(s):
    """Labels shown on the page itself, not inside a list's rows."""
    out = []
    for n in s.find_all(role=pyatspi.ROLE_LABEL):
        try:
            if n.parent is not None and n.parent.getRole() in (pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_PUSH_BUTTON):
                continue
        except Exception:
            continue
        out.append(n.name)
    return out


@journey
def play_all_and_shuffle(s):
    start_accepted(s)
    open_category(s, "Audio", AUDIO_CATEGORY)
    tile(s, AUDIO_TITLES[0])
    played = s.mark()
    s.press("Reproducir", role=pyatspi.ROLE_PUSH_BUTTON)
    s.find("REPRODUCIENDO", role=pyatspi.ROLE_LABEL)
    s.wait_player("audio", since=played, title=AUDIO_TITLES[0], playing=True, shuffle=False)
    s.press("Minimizar", role=pyatspi.ROLE_PUSH_BUTTON)
    s.absent("REPRODUCIENDO")
    played = s.mark()
    s.press("Reproducir en aleatorio", role=pyatspi.ROLE_PUSH_BUTTON)
    s.find("REPRODUCIENDO", role=pyatspi.ROLE_LABEL)
    s.wait_player("audio", since=played, playing=True, shuffle=True)
    s.press("Minimizar", role=pyatspi.ROLE_PUSH_BUTTON)
    s.absent("REPRODUCIENDO")
    # Two favourites make the favourites playlist, whose page plays the same way.
    for title in AUDIO_TITLES[:2]:
        s.press(tile_button(s, title, "Agregar a favoritos"))
        s.find("Quitar de favoritos", role=pyatspi.ROLE_PUSH_BUTTON, root=tile(s, title))
    tab(s, "Colección")
    s.press("Favoritos", role=pyatspi.ROLE_LIST_ITEM)
    tile(s, AUDIO_TITLES[1])
    played = s.mark()
    s.press("Reproducir", role=pyatspi.ROLE_PUSH_BUTTON)
    s.find("REPRODUCIENDO", role=pyatspi.ROLE_LABEL)
    s.wait_player("audio", since=played, title=AUDIO_TITLES[0], playing=True, shuffle=False)
    s.press("Minimizar", role=pyatspi.ROLE_PUSH_BUTTON)
    # As a person would, the next button is pressed once the player page has gone.
    s.absent("REPRODUCIENDO")
    played = s.mark()
    s.press("Reproducir en aleatorio", role=pyatspi.ROLE_PUSH_BUTTON)
    s.find("REPRODUCIENDO", role=pyatspi.ROLE_LABEL)
    s.wait_player("audio", since=played, playing=True, shuffle=True)
    # A second shuffled play stays shuffled.
    s.press("Minimizar", role=pyatspi.ROLE_PUSH_BUTTON)
    s.absent("REPRODUCIENDO")
    played = s.mark()
    s.press("Reproducir en aleatorio", role=pyatspi.ROLE_PUSH_BUTTON)
    s.find("REPRODUCIENDO", role=pyatspi.ROLE_LABEL)
    s.wait_player("audio", since=played, playing=True, shuffle=True)


def playlist_names(s):
    return [p.get("name") for p in stored_playlists(s)]


def stored_playlists(s):
    out = []
    for text in s.preferences().get("playlists_v2", []) or []:
        try:
            out.append(json.loads(text))
        except ValueError:
            pass
    return out


@journey
def favourites_and_playlists(s):
    start_accepted(s)
    open_category(s, "Audio", AUDIO_CATEGORY)
    # Favourite on, then off.
    s.press(tile_button(s, AUDIO_TITLES[2], "Agregar a favoritos"))
    s.find("Quitar de favoritos", role=pyatspi.ROLE_PUSH_BUTTON, root=tile(s, AUDIO_TITLES[2]))
    wait_until(lambda: any(AUDIO_TITLES[2] in json.dumps(p.get("items", []), ensure_ascii=False)
                           for p in stored_playlists(s) if p.get("id") == "favorites"), what="the favourite stored")
    s.press(tile_button(s, AUDIO_TITLES[2], "Quitar de favoritos"))
    s.find("Agregar a favoritos", role=pyatspi.ROLE_PUSH_BUTTON, root=tile(s, AUDIO_TITLES[2]))
    # Create, then add an item through the item menu.
    tab(s, "Colección")
    s.press("Nueva Playlist", role=pyatspi.ROLE_PUSH_BUTTON)
    field = s.find("Nombre de la playlist")
    s.click(field)
    s.type_text("Mornings")
    s.press("Crear", role=pyatspi.ROLE_PUSH_BUTTON)
    wait_until(lambda: "Mornings" in playlist_names(s), what="the new playlist stored")
    s.find("Mornings", role=pyatspi.ROLE_LIST_ITEM)
    tab(s, "Audio")
    s.press(tile_button(s, AUDIO_TITLES[3], "Más opciones"))
    s.press("Agregar a Playlist")
    s.press(re.compile("^Mornings"))
    wait_until(lambda: any(AUDIO_TITLES[3] in json.dumps(p.get("items", []), ensure_ascii=False)
                           for p in stored_playlists(s) if p.get("name") == "Mornings"), what="the item in the playlist")
    # The row closes the dialog itself; the window takes presses again once it has gone.
    s.absent("Cerrar", role=pyatspi.ROLE_PUSH_BUTTON)
    # Rename, then delete, through the playlist's menu.
    tab(s, "Colección")
    s.long_press(s.find("Mornings", role=pyatspi.ROLE_LIST_ITEM))
    s.press("Renombrar")
    field = s.find("Nombre de la playlist")
    s.click(field)
    s.key("ctrl+a")
    s.type_text("Evenings")
    s.press("Guardar", role=pyatspi.ROLE_PUSH_BUTTON)
    wait_until(lambda: "Evenings" in playlist_names(s) and "Mornings" not in playlist_names(s), what="the rename stored")
    # This time from the keyboard.
    s.menu_key(s.find("Evenings", role=pyatspi.ROLE_LIST_ITEM))
    s.press("Eliminar")
    confirm = s.find(re.compile("^(Eliminar|Borrar)$"), role=pyatspi.ROLE_PUSH_BUTTON)
    s.press(confirm)
    wait_until(lambda: "Evenings" not in playlist_names(s), what="the deletion stored")
    s.absent("Evenings", role=pyatspi.ROLE_LIST_ITEM)


@journey
def pin_category_to_home(s):
    start_accepted(s)
    tab(s, "Audio")
    card = s.find(AUDIO_CATEGORY, role=pyatspi.ROLE_PUSH_BUTTON, timeout=20)
    s.long_press(card)
    wait_until(lambda: "KingdomMelodies" in json.dumps(s.preferences().get("favorite_categories", [])),
               what="the pinned category stored")
    tab(s, "Inicio")
    home_card = s.find(AUDIO_CATEGORY, role=pyatspi.ROLE_PUSH_BUTTON)
    s.press(home_card)
    tile(s, AUDIO_TITLES[0])
    s.key("Escape")
    # As a person would, wait for the page to leave before holding the card it uncovers.
    s.absent(AUDIO_TITLES[0], role=pyatspi.ROLE_LIST_ITEM)
    s.long_press(s.find(AUDIO_CATEGORY, role=pyatspi.ROLE_PUSH_BUTTON))
    s.press("Quitar de Inicio")
    wait_until(lambda: "KingdomMelodies" not in json.dumps(s.preferences().get("favorite_categories", [])),
               what="the category unpinned")
    s.absent(AUDIO_CATEGORY, role=pyatspi.ROLE_PUSH_BUTTON)


@journey
def download_delete_and_download_all(s):
    start_accepted(s)
    open_category(s, "Audio", AUDIO_CATEGORY)
    # Slow enough to see the progress.
    s.server.control("throttle", path="/media/*", bps=6000)
    s.press(tile_button(s, AUDIO_TITLES[0], "Descargar"))
    s.find(re.compile(r"^Descargando \d+ %"), role=pyatspi.ROLE_PUSH_BUTTON, root=tile(s, AUDIO_TITLES[0]))
    s.server.control("clear")
    s.find("Borrar descarga", role=pyatspi.ROLE_PUSH_BUTTON, root=tile(s, AUDIO_TITLES[0]), timeout=30)
    wait_until(lambda: len(s.media_files()) == 1, what="the downloaded file")
    s.press(tile_button(s, AUDIO_TITLES[0], "Borrar descarga"))
    # A screen reader announces the question by its title and text.
    dialog = s.find("¿Borrar descarga?", role=pyatspi.ROLE_DIALOG)
    assert dialog.description == "Se eliminará el archivo de tu dispositivo.", dialog.description
    s.press(s.find(re.compile("^(Borrar|Eliminar)$"), role=pyatspi.ROLE_PUSH_BUTTON, root=dialog))
    s.find("Descargar", role=pyatspi.ROLE_PUSH_BUTTON, root=tile(s, AUDIO_TITLES[0]))
    wait_until(lambda: not s.media_files(), what="the file deleted")
    # Download all, then cancel while the first item is on its way: that one is finished and
    # kept, the rest are not fetched.
    s.server.control("throttle", path="/media/*", bps=8000)
    s.server.control("clearlog")
    s.press("Descargar todo", role=pyatspi.ROLE_PUSH_BUTTON)
    s.find(re.compile(r"^Descargando \d+ %"), role=pyatspi.ROLE_PUSH_BUTTON, root=tile(s, AUDIO_TITLES[0]))
    s.press("Cancelar descargas", role=pyatspi.ROLE_PUSH_BUTTON)
    s.find("Descargar todo", role=pyatspi.ROLE_PUSH_BUTTON)
    s.server.control("clear")
    s.absent(re.compile("^Descargando"), role=pyatspi.ROLE_PUSH_BUTTON, timeout=30)
    # The run has ended (it says so after the cancellation's message): nothing more can start.
    s.find("Proceso finalizado", timeout=30)
    assert len(s.media_files()) == 1, s.media_files()
    assert s.server.count("/media/") == 1, "a next item was fetched after the cancellation"
    s.find("Borrar descarga", role=pyatspi.ROLE_PUSH_BUTTON, root=tile(s, AUDIO_TITLES[0]))
    for title in AUDIO_TITLES[1:]:
        s.find("Descargar", role=pyatspi.ROLE_PUSH_BUTTON, root=tile(s, title))


@journey
def download_on_a_full_disk(s):
    """The media folder sits on a small disk that fills up: the download fails with a message,
    nothing earlier is lost, and the same button works once there is room."""
    disk = s.path("localappdata")
    if subprocess.run(["mount", "-t", "tmpfs", "-o", "size=2m", "tmpfs", disk]).returncode != 0:
        print("skipped: a small disk cannot be mounted here (it needs root)")
        return
    try:
        start_accepted(s)
        open_category(s, "Audio", AUDIO_CATEGORY)
        s.press(tile_button(s, AUDIO_TITLES[1], "Descargar"))
        s.find("Borrar descarga", role=pyatspi.ROLE_PUSH_BUTTON, root=tile(s, AUDIO_TITLES[1]), timeout=30)
        earlier = s.downloads_index()
        filler = os.path.join(disk, "filler")
        fd = os.open(filler, os.O_WRONLY | os.O_CREAT)
        try:
            while os.write(fd, b"x" * 4096) > 0:
                pass
        except OSError:
            pass
        finally:
            os.close(fd)
        s.press(tile_button(s, AUDIO_TITLES[0], "Descargar"))
        s.find("No hay espacio suficiente", timeout=20)
        s.find("Descargar", role=pyatspi.ROLE_PUSH_BUTTON, root=tile(s, AUDIO_TITLES[0]))
        assert s.downloads_index() == earlier, "the downloads index changed on a full disk"
        assert len(s.media_files()) == 1, s.media_files()
        os.remove(filler)
        s.press(tile_button(s, AUDIO_TITLES[0], "Descargar"))
        s.find("Borrar descarga", role=pyatspi.ROLE_PUSH_BUTTON, root=tile(s, AUDIO_TITLES[0]), timeout=30)
        wait_until(lambda: len(s.media_files()) == 2, what="the second download")
    finally:
        if s.app:
            s.app.quit()
        subprocess.run(["umount", "-l", disk])


@journey
def change_content_language(s):
    start_accepted(s)
    s.find("Puerto dorado", role=pyatspi.ROLE_LABEL, timeout=20)
    s.press(s.scroll_to("Configuración", role=pyatspi.ROLE_PUSH_BUTTON))
    s.press("Idioma de contenido")
    sheet = s.find("Seleccionar idioma", role=pyatspi.ROLE_DIALOG)
    field = s.find("Buscar idioma...", role=pyatspi.ROLE_TEXT, root=sheet)
    s.click(field)
    s.type_text("English")
    s.press("English", role=pyatspi.ROLE_LIST_ITEM)
    wait_until(lambda: s.preferences().get("app_language") == "E", what="the language stored")
    # The settings page stays, in the new language.
    s.find("Content language", role=pyatspi.ROLE_LABEL, timeout=20)
    tab(s, "Audio")
    s.find("Melodies of Hope", role=pyatspi.ROLE_PUSH_BUTTON, timeout=20)
    tab(s, "Video")
    s.find("Movies", role=pyatspi.ROLE_PUSH_BUTTON, timeout=20)
    # Home still shows the settings page; a second tap on its tab goes back to its first page.
    tab(s, "Home")
    s.find("Content language", role=pyatspi.ROLE_LABEL, timeout=20)
    tab(s, "Home")
    s.find("Golden Harbor", role=pyatspi.ROLE_LABEL, timeout=20)


def choose_content_language(s, words, name, vernacular, code):
    """On the settings page, whose words are those of the language in use: the content language
    row, then a language found by its English name and picked by its own."""
    s.press(words["content_language"])
    s.click(s.find(words["search_hint"], role=pyatspi.ROLE_TEXT))
    s.type_text(name)
    s.press(vernacular, role=pyatspi.ROLE_LIST_ITEM)
    wait_until(lambda: s.preferences().get("app_language") == code, what="the language stored")


# What the interface says in each language, where the journey below reads it.
INTERFACE = {
    "E": dict(tabs=["Home", "Audio", "Video", "Collection"], featured="RECOMMENDED", open_player="Open player: ",
              now_playing="NOW PLAYING", position="Audio position", minimise="Minimise",
              category="Melodies of Hope", category_buttons=["Shuffle play", "Download all"],
              new_playlist="New Playlist", settings="Settings", content_language="Content language",
              search_hint="Search language..."),
    "S": dict(tabs=["Inicio", "Audio", "Video", "Colección"], featured="RECOMENDADO", open_player="Abrir reproductor: ",
              now_playing="REPRODUCIENDO", position="Posición del audio", minimise="Minimizar",
              category=AUDIO_CATEGORY, category_buttons=["Reproducir en aleatorio", "Descargar todo"],
              new_playlist="Nueva Playlist", settings="Configuración", content_language="Idioma de contenido",
              search_hint="Buscar idioma..."),
}


def interface_speaks(s, words):
    """The tab bar, Home, the audio page, a category page, the collection tab and the settings
    page say their labels in that language; it ends on the settings page."""
    for name in words["tabs"]:
        s.find(name, role=pyatspi.ROLE_PAGE_TAB, timeout=20)
    tab(s, words["tabs"][0])
    s.find(words["featured"], role=pyatspi.ROLE_LABEL, timeout=20)
    s.press(re.compile("^" + re.escape(words["open_player"] + AUDIO_TITLES[1]) + "$"))
    s.find(words["now_playing"], role=pyatspi.ROLE_LABEL)
    s.find(words["position"])
    s.press(words["minimise"], role=pyatspi.ROLE_PUSH_BUTTON)
    s.absent(words["now_playing"])
    open_category(s, words["tabs"][1], words["category"])
    for name in words["category_buttons"]:
        s.find(name, role=pyatspi.ROLE_PUSH_BUTTON, timeout=20)
    tab(s, words["tabs"][3])
    s.find(words["new_playlist"], role=pyatspi.ROLE_PUSH_BUTTON)
    tab(s, words["tabs"][0])
    s.press(s.scroll_to(words["settings"], role=pyatspi.ROLE_PUSH_BUTTON))
    s.find(words["content_language"])


@journey
def interface_follows_the_language(s):
    start_accepted(s)
    # Something in the player, for its page and the mini player.
    open_category(s, "Audio", AUDIO_CATEGORY)
    s.press(tile(s, AUDIO_TITLES[1]))
    s.find("REPRODUCIENDO", role=pyatspi.ROLE_LABEL)
    s.press("Pausar", role=pyatspi.ROLE_PUSH_BUTTON)
    s.wait_player("audio", title=AUDIO_TITLES[1], playing=False)
    s.press("Minimizar", role=pyatspi.ROLE_PUSH_BUTTON)
    s.absent("REPRODUCIENDO")
    s.press("Atrás", role=pyatspi.ROLE_PUSH_BUTTON)
    s.absent("Reproducir en aleatorio", role=pyatspi.ROLE_PUSH_BUTTON)
    interface_speaks(s, INTERFACE["S"])
    pid = s.app.pid
    # English, then Spanish again: the same running program changes its words each time.
    choose_content_language(s, INTERFACE["S"], "English", "English", "E")
    interface_speaks(s, INTERFACE["E"])
    assert not s.shown("Inicio", role=pyatspi.ROLE_PAGE_TAB)
    choose_content_language(s, INTERFACE["E"], "Spanish", "español", "S")
    interface_speaks(s, INTERFACE["S"])
    assert not s.shown("Home", role=pyatspi.ROLE_PAGE_TAB)
    assert s.app.pid == pid and s.app.proc.poll() is None, "the program was restarted"


@journey
def offline_mode_plays_downloads(s):
    start_accepted(s)
    open_category(s, "Audio", AUDIO_CATEGORY)
    s.press(tile_button(s, AUDIO_TITLES[1], "Descargar"))
    s.find("Borrar descarga", role=pyatspi.ROLE_PUSH_BUTTON, root=tile(s, AUDIO_TITLES[1]), timeout=30)
    tab(s, "Inicio")
    s.press(s.scroll_to("Configuración", role=pyatspi.ROLE_PUSH_BUTTON))
    switch = s.find("Modo Offline", role=pyatspi.ROLE_CHECK_BOX)
    s.press(switch)
    wait_until(lambda: s.preferences().get("offline_mode") is True, what="offline mode stored")
    s.stop()
    s.server.stop()
    s.start()
    s.find("Inicio", role=pyatspi.ROLE_PAGE_TAB, timeout=20)
    # Home's offline layout: the downloads, without the server.
    s.find("Descargas", role=pyatspi.ROLE_LABEL)
    assert not s.shown("Puerto dorado"), "online content shown in offline mode"
    played = s.mark()
    s.press(tile(s, AUDIO_TITLES[1]))
    s.wait_player("audio", since=played, title=AUDIO_TITLES[1], playing=True)


@journey
def collection_downloads_bulk_delete(s):
    start_accepted(s)
    open_category(s, "Audio", AUDIO_CATEGORY)
    for title in AUDIO_TITLES[:2]:
        s.press(tile_button(s, title, "Descargar"))
    for title in AUDIO_TITLES[:2]:
        s.find("Borrar descarga", role=pyatspi.ROLE_PUSH_BUTTON, root=tile(s, title), timeout=30)
    wait_until(lambda: len(s.media_files()) == 2, what="two files")
    tab(s, "Colección")
    s.press("Descargas", role=pyatspi.ROLE_PAGE_TAB)
    s.press("Seleccionar descargas", role=pyatspi.ROLE_PUSH_BUTTON)
    s.press("Seleccionar todo", role=pyatspi.ROLE_PUSH_BUTTON)
    rows = [s.find(t, role=pyatspi.ROLE_LIST_ITEM) for t in AUDIO_TITLES[:2]]
    assert all(s.checked(r) for r in rows)
    s.press("Eliminar seleccionadas", role=pyatspi.ROLE_PUSH_BUTTON)
    s.press(s.find(re.compile("^(Borrar|Eliminar)$"), role=pyatspi.ROLE_PUSH_BUTTON))
    wait_until(lambda: not s.media_files(), what="the files deleted")
    wait_until(lambda: s.downloads_index() == [], what="the index emptied")


def unnamed_controls(s):
    """Controls on screen a screen reader could not name, or the keyboard could not reach."""
    roles = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_CHECK_BOX,
             pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_SLIDER, pyatspi.ROLE_TEXT, pyatspi.ROLE_MENU_ITEM,
             pyatspi.ROLE_RADIO_BUTTON}
    bad = []
    for n in s.nodes():
        try:
            role = n.getRole()
            if role not in roles:
                continue
            # A stack page is a page tab without a tab of its own; it is not a control.
            if role == pyatspi.ROLE_PAGE_TAB and not n.name and n.childCount > 2:
                continue
            states = n.getState()
            if not (n.name or "").strip():
                bad.append("%s without a name (%s)" % (n.getRoleName(), n.parent.name if n.parent else ""))
            elif states.contains(pyatspi.STATE_SENSITIVE) and not states.contains(pyatspi.STATE_FOCUSABLE):
                bad.append("%s %r cannot take the focus" % (n.getRoleName(), n.name))
        except Exception:
            continue
    return bad


@journey
def every_control_is_named(s):
    start_accepted(s)
    s.find("Puerto dorado", role=pyatspi.ROLE_LABEL, timeout=20)
    problems = {}

    def audit(screen):
        found = unnamed_controls(s)
        if found:
            problems[screen] = found

    audit("Inicio")
    tab(s, "Audio")
    s.find(AUDIO_CATEGORY, role=pyatspi.ROLE_PUSH_BUTTON, timeout=20)
    audit("Audio")
    s.press(AUDIO_CATEGORY, role=pyatspi.ROLE_PUSH_BUTTON)
    tile(s, AUDIO_TITLES[0])
    audit("category page")
    s.press(tile_button(s, AUDIO_TITLES[0], "Más opciones"))
    s.find("Agregar a Playlist")
    audit("item menu")
    s.key("Escape")
    s.absent("Agregar a Playlist")
    s.press(tile(s, AUDIO_TITLES[0]))
    s.find("REPRODUCIENDO", role=pyatspi.ROLE_LABEL)
    audit("audio page")
    s.press("Minimizar", role=pyatspi.ROLE_PUSH_BUTTON)
    audit("mini player")
    tab(s, "Video")
    s.press(VIDEO_CATEGORY, role=pyatspi.ROLE_PUSH_BUTTON, timeout=20)
    s.press(tile(s, VIDEO_TITLES[0]))
    s.find("Siguientes Videos", role=pyatspi.ROLE_LABEL)
    audit("video page")
    s.key("Escape")
    s.absent("Siguientes Videos")
    tab(s, "Colección")
    s.find("Nueva Playlist", role=pyatspi.ROLE_PUSH_BUTTON)
    audit("collection")
    s.press("Descargas", role=pyatspi.ROLE_PAGE_TAB)
    audit("collection downloads")
    tab(s, "Inicio")
    s.press(s.scroll_to("Configuración", role=pyatspi.ROLE_PUSH_BUTTON))
    s.find("Idioma de contenido")
    audit("settings")
    assert not problems, "\n".join("%s: %s" % (k, "; ".join(v)) for k, v in problems.items())


@journey
def keyboard_only(s):
    """Tab reaches the controls in order, Enter and Space press them."""
    start_accepted(s)
    s.find("Puerto dorado", role=pyatspi.ROLE_LABEL, timeout=20)
    s.focus(s.find("Inicio", role=pyatspi.ROLE_PAGE_TAB))
    s.key("Tab")
    f = s.focused()
    assert f is not None and f.name == "Audio", (f.getRoleName(), f.name) if f else None
    s.key("Return")
    card = s.find(AUDIO_CATEGORY, role=pyatspi.ROLE_PUSH_BUTTON, timeout=20)
    # Tab from the start of the page to the card, then Space opens it.
    for _ in range(40):
        s.key("Tab")
        f = s.focused()
        if f is not None and f.name == AUDIO_CATEGORY:
            break
    else:
        raise AssertionError("Tab never reached %r" % AUDIO_CATEGORY)
    s.key("space")
    first = tile(s, AUDIO_TITLES[0])
    for _ in range(40):
        s.key("Tab")
        f = s.focused()
        if f is not None and f.name == AUDIO_TITLES[0]:
            break
    else:
        raise AssertionError("Tab never reached the tile %r" % AUDIO_TITLES[0])
    assert first
    played = s.mark()
    s.key("Return")
    s.find("REPRODUCIENDO", role=pyatspi.ROLE_LABEL)
    s.wait_player("audio", since=played, title=AUDIO_TITLES[0], playing=True)
    s.key("Escape")
    s.absent("REPRODUCIENDO")


def service_requests(s):
    """The catalogue and news requests the server saw, in order: (path, query)."""
    out = []
    for r in s.server.log().get("requests", []):
        path = r.get("path", "")
        if path.startswith("/mediator/") or path.startswith("/apis/alerts"):
            out.append((path, r.get("query", "")))
    return out


@journey
def first_start_speaks_the_system_language(s):
    # An English desktop: every request, the first one too, asks for English content.
    s.start(LANG="en_US.UTF-8", LANGUAGE="en", LC_ALL="en_US.UTF-8")
    # The interface speaks it from the first frame too.
    accept_disclaimer(s, "Accept and continue")
    s.find("Home", role=pyatspi.ROLE_PAGE_TAB)
    s.find("Golden Harbor", role=pyatspi.ROLE_LABEL, timeout=20)
    wait_until(lambda: any(p.startswith("/apis/alerts") for p, _ in service_requests(s)), what="the news check")
    catalogue = [p for p, _ in service_requests(s) if p.startswith("/mediator/v1/categories/")]
    assert catalogue and all(p.startswith("/mediator/v1/categories/E") for p in catalogue), catalogue
    alerts = [q for p, q in service_requests(s) if p.startswith("/apis/alerts")]
    assert alerts and all("lang=E" in q for q in alerts), alerts
    assert s.preferences().get("app_language") == "E"
    # The news arrives as a desktop notification, in English too, its HTML body as plain text.
    shown = wait_until(lambda: s.notifications(), 15, what="the news notification")
    assert "Sample catalogue updated" in json.dumps(shown), shown
    assert "added to the demo catalogue. Read more" in json.dumps(shown, ensure_ascii=False), shown
    assert "<p>" not in json.dumps(shown) and "&nbsp;" not in json.dumps(shown), shown
    # The list was asked for with the public token, fetched first from the same origin.
    log = [r for r in s.server.log().get("requests", [])
           if r.get("path", "").startswith(("/tokens/", "/apis/alerts"))]
    assert log[0]["path"] == "/tokens/jwl-public.jwt", log
    token = s.server.token()
    alerts = [r for r in log if r["path"].startswith("/apis/alerts")]
    assert all(r["headers"].get("Authorization") == "Bearer " + token for r in alerts), alerts
    # Only that request carries it.
    others = [r for r in s.server.log().get("requests", []) if not r["path"].startswith("/apis/alerts")]
    assert not any("Authorization" in r["headers"] for r in others), others


LONG_CATEGORY = "Colección completa"


@journey
def long_category_is_complete(s):
    start_accepted(s)
    open_category(s, "Audio", LONG_CATEGORY)
    tile(s, "Camino duradera 1")
    # The service hands out 50 items at a time; the page shows all 120.
    pages = [q for p, q in service_requests(s) if p.endswith("/AudioCompleteCollection")]
    assert any("offset=50" in q for q in pages) and any("offset=100" in q for q in pages), pages
    last = s.scroll_to("Jardín mañana 120", role=pyatspi.ROLE_LIST_ITEM, timeout=120, down_steps=150)
    s.press(last)
    s.find("REPRODUCIENDO", role=pyatspi.ROLE_LABEL)
    # Played from the whole list: the last of 120.
    s.wait_player("audio", title="Jardín mañana 120", playing=True, index=119)


@journey
def video_tab_shows_category_pictures(s):
    start_accepted(s)
    tab(s, "Video")
    s.find("Desde nuestro estudio", role=pyatspi.ROLE_PUSH_BUTTON, timeout=20)
    # The service sends category pictures in the "wss" family only; the cards show them (two of
    # them the containers', whose pictures nothing else on the way here uses).
    wanted = {"/img/slate-wss.jpg", "/img/forest-wss.jpg"}
    wait_until(lambda: wanted <= {r.get("path") for r in s.server.log().get("requests", [])}, 20,
               what="the containers' own pictures")


@journey
def failed_download_says_so(s):
    start_accepted(s)
    open_category(s, "Audio", AUDIO_CATEGORY)
    s.server.control("status", path="/media/*", code=500)
    # From the item menu...
    s.press(tile_button(s, AUDIO_TITLES[0], "Más opciones"))
    s.press("Descargar", role=pyatspi.ROLE_LIST_ITEM)
    s.find("No se pudo descargar", role=pyatspi.ROLE_LABEL)
    assert not s.shown("Descarga iniciada"), "a failed download was reported as started"
    wait_until(lambda: not s.shown("No se pudo descargar"), 10, what="the message to go")
    # ...and from the tile's own button.
    s.press(tile_button(s, AUDIO_TITLES[1], "Descargar"))
    s.find("No se pudo descargar", role=pyatspi.ROLE_LABEL)
    s.find("Descargar", role=pyatspi.ROLE_PUSH_BUTTON, root=tile(s, AUDIO_TITLES[1]))
    assert not s.media_files()


@journey
def empty_grids_offer_retry(s):
    # The catalogue answers nothing at start; the grids say so and come back when it answers.
    s.server.control("status", path="/mediator/*", code=500)
    start_accepted(s)
    tab(s, "Audio")
    s.find("Reintentar", role=pyatspi.ROLE_PUSH_BUTTON, timeout=30)
    s.server.control("clear")
    s.press("Reintentar", role=pyatspi.ROLE_PUSH_BUTTON)
    s.find(AUDIO_CATEGORY, role=pyatspi.ROLE_PUSH_BUTTON, timeout=30)
    # The Video grid, never retried by hand, fills by itself once a request succeeded.
    tab(s, "Video")
    s.find(VIDEO_CATEGORY, role=pyatspi.ROLE_PUSH_BUTTON, timeout=30)


@journey
def playlist_download_all_outlives_its_page(s):
    start_accepted(s)
    open_category(s, "Audio", AUDIO_CATEGORY)
    for title in AUDIO_TITLES[:3]:
        s.press(tile_button(s, title, "Agregar a favoritos"))
        s.find("Quitar de favoritos", role=pyatspi.ROLE_PUSH_BUTTON, root=tile(s, title))
    tab(s, "Colección")
    s.press("Favoritos", role=pyatspi.ROLE_LIST_ITEM)
    s.server.control("throttle", path="/media/*", bps=20000)
    s.press("Descargar todo", role=pyatspi.ROLE_PUSH_BUTTON)
    s.find("Cancelar descargas", role=pyatspi.ROLE_PUSH_BUTTON)
    s.press("Atrás", role=pyatspi.ROLE_PUSH_BUTTON)
    s.absent("Cancelar descargas")
    wait_until(lambda: len(s.media_files()) == 3, 60, 0.5, "every item of the playlist downloaded")
    s.server.control("clear")


def window_size(s):
    _, _, w, h = s.extents(s.window)
    return w, h


@journey
def video_full_screen(s):
    start_accepted(s)
    open_category(s, "Video", VIDEO_CATEGORY)
    s.press(tile(s, VIDEO_TITLES[0]))
    s.find("Siguientes Videos", role=pyatspi.ROLE_LABEL)
    pause_video(s)  # stays on this video
    s.wait_player("video", title=VIDEO_TITLES[0], playing=False)
    s.press("Pantalla completa", role=pyatspi.ROLE_PUSH_BUTTON)
    # The picture fills the window with its controls over it: the list beside it is gone and the
    # seek bar runs across the whole window.
    s.absent("Siguientes Videos")
    seek = s.find("Posición del video")
    _, _, win_w, _ = s.extents(s.window)
    wait_until(lambda: s.extents(seek)[2] > win_w * 0.8, 10, what="the controls across the window")
    s.find("Salir de pantalla completa", role=pyatspi.ROLE_PUSH_BUTTON)
    # Escape leaves full screen first, then minimises the page.
    s.key("Escape")
    s.find("Siguientes Videos", role=pyatspi.ROLE_LABEL)
    assert not s.shown(re.compile("^Abrir video: "))
    s.key("Escape")
    s.find(re.compile("^Abrir video: "), role=pyatspi.ROLE_PUSH_BUTTON)


@journey
def closing_keeps_the_video_position(s):
    start_accepted(s)
    s.server.control("throttle", path="/media/*", bps=30000)  # a long enough play
    open_category(s, "Video", VIDEO_CATEGORY)
    s.press(tile(s, VIDEO_TITLES[0]))
    s.wait_player("video", title=VIDEO_TITLES[0], playing=True)
    # Played far enough for a position worth keeping.
    wait_until(lambda: video_position(s) >= 2000, 30, what="two seconds played")
    s.stop()  # the window's close button, while the video plays
    progress = s.preferences().get("video_progress") or []
    assert any(":" in str(e) for e in progress), "no position stored at exit: %r" % progress


@journey
def video_without_guid_resumes_from_mini_player(s):
    start_accepted(s)
    open_category(s, "Video", VIDEO_CATEGORY)
    title = VIDEO_TITLES[2]  # listed without a "guid"
    s.press(tile(s, title))
    s.wait_player("video", title=title, playing=True)
    wait_until(lambda: video_position(s) >= 1000, 20, what="a second played")
    pause_video(s)
    s.wait_player("video", title=title, playing=False)
    before = video_position(s)
    assert before > 0, before
    fetched = s.server.count("/media/")
    s.key("Escape")
    # The mini player opens the page again once the page has left (not while it slides away).
    s.absent("Siguientes Videos", role=pyatspi.ROLE_LABEL)
    s.press("Abrir video: " + title, role=pyatspi.ROLE_PUSH_BUTTON)
    s.find("Siguientes Videos", role=pyatspi.ROLE_LABEL)
    # The page's seek bar shows its player's position once the page has taken it over.
    after = wait_until(lambda: video_position(s), 10, what="the position on the page")
    # It goes on from where it was (the page may resume playing), never from the start.
    assert after >= before - 300, "reopening restarted the video: %s -> %s" % (before, after)
    assert s.player("video")["title"] == title
    # The same player goes on: the file is not fetched again, as a new player would.
    assert s.server.count("/media/") == fetched, "the video was opened anew"


def open_paused_video(s, title):
    """Opens a video from its category and pauses it at its start."""
    open_category(s, "Video", VIDEO_CATEGORY)
    s.press(tile(s, title))
    s.find("Siguientes Videos", role=pyatspi.ROLE_LABEL)
    s.wait_player("video", title=title, playing=True)
    pause_video(s)
    s.wait_player("video", title=title, playing=False)
    s.key("Home")
    wait_until(lambda: video_position(s) < 300, 10, what="the video back at its start")


@journey
def player_keys(s):
    # The lowest quality's sample runs 40 s, long enough for a 10-second step.
    s.seed_preferences(video_quality="240p")
    start_accepted(s)
    open_paused_video(s, VIDEO_TITLES[0])
    assert s.server.count("/media/sample-240p.mp4") >= 1
    # Space resumes and pauses the video page's player.
    s.key("space")
    s.wait_player("video", title=VIDEO_TITLES[0], playing=True)
    s.key("space")
    s.wait_player("video", title=VIDEO_TITLES[0], playing=False)
    s.key("Home")
    wait_until(lambda: video_position(s) < 300, 10, what="the start")
    # Right seeks 10 s ahead, Left back again; 5 goes to half the length.
    s.key("Right")
    wait_until(lambda: 9500 <= video_position(s) <= 11000, 10, what="10 s ahead")
    s.key("Left")
    wait_until(lambda: video_position(s) < 1000, 10, what="back at the start")
    s.key("5")
    wait_until(lambda: 19500 <= video_position(s) <= 21000, 10, what="half way")
    # Down and M change the loudness, remembered for the next start.
    s.key("Down")
    s.key("m")
    wait_until(lambda: s.preferences().get("player_muted") is True, what="mute stored")
    wait_until(lambda: float(s.preferences().get("player_volume", "1")) < 1.0, what="the volume stored")
    # "?" lists the keys.
    s.key("question")
    s.find("Atajos de teclado", role=pyatspi.ROLE_LABEL)
    s.press("Cerrar", role=pyatspi.ROLE_PUSH_BUTTON)
    s.absent("Atajos de teclado", role=pyatspi.ROLE_LABEL)


def mpris_call(method, interface="org.mpris.MediaPlayer2.Player", args=None):
    from gi.repository import Gio
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    return bus.call_sync("org.mpris.MediaPlayer2.brelta", "/org/mpris/MediaPlayer2", interface, method, args,
                         None, Gio.DBusCallFlags.NONE, 5000, None)


def mpris_property(name):
    from gi.repository import GLib
    reply = mpris_call("Get", "org.freedesktop.DBus.Properties",
                       GLib.Variant("(ss)", ("org.mpris.MediaPlayer2.Player", name)))
    return reply.unpack()[0]


@journey
def desktop_player_controls(s):
    start_accepted(s)
    open_category(s, "Audio", AUDIO_CATEGORY)
    played = s.mark()
    s.press(tile(s, AUDIO_TITLES[1]))
    s.wait_player("audio", since=played, title=AUDIO_TITLES[1], playing=True)
    wait_until(lambda: mpris_property("PlaybackStatus") == "Playing", 10, what="MPRIS to say Playing")
    assert mpris_property("Metadata")["xesam:title"] == AUDIO_TITLES[1]
    # The shell's applet (or a media key) pauses and resumes the program.
    mpris_call("PlayPause")
    s.wait_player("audio", title=AUDIO_TITLES[1], playing=False)
    s.find("Reproducir", role=pyatspi.ROLE_PUSH_BUTTON)
    wait_until(lambda: mpris_property("PlaybackStatus") == "Paused", 10, what="MPRIS to say Paused")
    played = s.mark()
    mpris_call("PlayPause")
    s.wait_player("audio", since=played, title=AUDIO_TITLES[1], playing=True)
    mpris_call("Next")
    s.wait_player("audio", title=AUDIO_TITLES[2])
    # A video takes over the controls.
    s.key("Escape")
    open_category(s, "Video", VIDEO_CATEGORY)
    s.press(tile(s, VIDEO_TITLES[0]))
    s.wait_player("video", title=VIDEO_TITLES[0], playing=True)
    wait_until(lambda: mpris_property("Metadata").get("xesam:title") == VIDEO_TITLES[0], 10,
               what="MPRIS to show the video")
    mpris_call("Pause")
    # Any video: this 4-second sample may have ended and handed over to the next one by now.
    s.wait_player("video", playing=False)


@journey
def video_subtitles(s):
    start_accepted(s)
    open_paused_video(s, VIDEO_TITLES[0])
    assert not s.shown("Brelta sample subtitle")
    s.press("Subtítulos", role=pyatspi.ROLE_PUSH_BUTTON)
    wait_until(lambda: s.preferences().get("subtitles_enabled") is True, what="the choice stored")
    # The cue runs from 0.5 s to 3.5 s: at 0 nothing, at 20 % (0.8 s) it shows.
    s.wait_console("Subtitles ready: ")
    assert not s.shown("Brelta sample subtitle")
    s.key("2")
    s.find("Brelta sample subtitle", timeout=10)
    s.press("Subtítulos", role=pyatspi.ROLE_PUSH_BUTTON)
    s.absent("Brelta sample subtitle")


@journey
def video_quality_choice(s):
    start_accepted(s)
    s.find("Puerto dorado", role=pyatspi.ROLE_LABEL, timeout=20)
    s.press(s.scroll_to("Configuración", role=pyatspi.ROLE_PUSH_BUTTON))
    s.press(s.scroll_to("Calidad de video"))
    s.press(s.find("360p", role=pyatspi.ROLE_MENU_ITEM))
    wait_until(lambda: s.preferences().get("video_quality") == "360p", what="the quality stored")
    # The keys' sheet is reachable from here too.
    s.press(s.scroll_to("Atajos de teclado"))
    s.find("Atajos de teclado", role=pyatspi.ROLE_LABEL)
    s.press("Cerrar", role=pyatspi.ROLE_PUSH_BUTTON)
    s.key("Escape")
    s.server.control("clearlog")
    open_category(s, "Video", VIDEO_CATEGORY)
    s.press(tile(s, VIDEO_TITLES[0]))
    s.wait_player("video", title=VIDEO_TITLES[0], playing=True)
    assert s.server.count("/media/sample-360p.mp4") >= 1
    assert s.server.count("/media/sample-720p") == 0 and s.server.count("/media/sample-360p-subtitled") == 0
    # This sample runs 4 s: paused, it cannot end and move on to the next video while the
    # download below takes its time.
    pause_video(s)
    s.wait_player("video", title=VIDEO_TITLES[0], playing=False)
    s.key("Escape")
    s.find(re.compile("^Abrir video: "), role=pyatspi.ROLE_PUSH_BUTTON)
    # A download takes the same file, with its subtitles beside it.
    s.server.control("clearlog")
    s.press(tile_button(s, VIDEO_TITLES[0], "Descargar"))
    s.find("Borrar descarga", role=pyatspi.ROLE_PUSH_BUTTON, root=tile(s, VIDEO_TITLES[0]), timeout=30)
    assert s.server.count("/media/sample-360p.mp4") == 1 and s.server.count("/media/sample-720p") == 0
    record = [r for r in s.downloads_index() if r.get("title") == VIDEO_TITLES[0]][0]
    assert record.get("localSubtitles", "").endswith(".vtt") and os.path.exists(record["localSubtitles"]), record
    # The stored subtitles show while the service's copy cannot be had.
    s.server.control("status", path="/media/sample.vtt", code=404)
    played = s.mark()
    s.press("Abrir video: " + VIDEO_TITLES[0], role=pyatspi.ROLE_PUSH_BUTTON)
    s.find("Siguientes Videos", role=pyatspi.ROLE_LABEL)
    # The page goes on playing; held from the keyboard, its controls stay (they hide 3 s into a
    # play) and the picture stays where the cue is.
    s.wait_player("video", since=played, title=VIDEO_TITLES[0], playing=True)
    paused = s.mark()
    s.key("space")
    s.wait_player("video", since=paused, title=VIDEO_TITLES[0], playing=False)
    s.press("Subtítulos", role=pyatspi.ROLE_PUSH_BUTTON)
    s.key("2")
    s.find("Brelta sample subtitle", timeout=10)
    assert s.server.count("/media/sample.vtt") == 1, "the web copy was asked for: %d" % s.server.count("/media/sample.vtt")


@journey
def search_finds_and_plays(s):
    start_accepted(s)
    # A category seen once is stored, so search finds its items from then on.
    open_category(s, "Audio", AUDIO_CATEGORY)
    tile(s, "Canción suave")
    s.key("Escape")
    s.press("Buscar", role=pyatspi.ROLE_PUSH_BUTTON)
    field = s.find("Buscar", role=pyatspi.ROLE_TEXT)
    s.click(field)
    s.type_text("cancion sua")  # no accent, a prefix, as people type
    tile(s, "Canción suave")
    assert s.find(re.compile("^Audio \\(\\d+\\)$"), role=pyatspi.ROLE_LABEL)
    played = s.mark()
    s.press("Canción suave", role=pyatspi.ROLE_LIST_ITEM)
    s.find("REPRODUCIENDO", role=pyatspi.ROLE_LABEL)
    s.wait_player("audio", since=played, title="Canción suave", playing=True)
    s.key("Escape")
    s.absent("REPRODUCIENDO")
    # Another query: the rows on screen take the new results, and a row plays what it now shows.
    s.click(s.find("Buscar", role=pyatspi.ROLE_TEXT))
    s.key("ctrl+a")
    s.type_text("semillas")
    s.absent("Canción suave", role=pyatspi.ROLE_LIST_ITEM)
    played = s.mark()
    s.press(tile(s, "Semillas brillante"))
    s.wait_player("audio", since=played, title="Semillas brillante", playing=True)
    s.key("Escape")
    s.absent("REPRODUCIENDO")
    # Ctrl+F from anywhere; Enter plays the first result; Escape closes the page.
    tab(s, "Inicio")
    s.key("ctrl+f")
    s.type_text("brillante semi")  # words in any order, typed at once
    tile(s, "Semillas brillante")
    played = s.mark()
    s.key("Return")
    s.wait_player("audio", since=played, title="Semillas brillante", playing=True)
    s.key("Escape")
    s.absent("REPRODUCIENDO")
    s.key("Escape")
    s.absent("Buscar", role=pyatspi.ROLE_TEXT)


STRESS_ROUNDS = 8


# Orca ends every other Orca of the same user as it starts (with --replace; without it, it refuses
# to start beside one): a desktop's own, or another run's on the same machine. In a process
# namespace of its own it sees only itself. Making one needs root (as CI runs); elsewhere the
# journey goes on with its own reading client alone.
ORCA_ALONE = ["unshare", "--pid", "--fork", "--mount-proc", "--kill-child"]


def start_screen_reader(s):
    """Orca, the desktop's screen reader (without speech or braille), on the journey's bus,
    once it listens; None where it is not installed or cannot run apart from other Orcas."""
    if not shutil.which("orca"):
        return None
    if subprocess.run(ORCA_ALONE + ["true"], stdout=subprocess.DEVNULL,
                      stderr=subprocess.DEVNULL).returncode != 0:
        print("orca: not started, as it would end the other Orcas of this user")
        return None
    prefs = s.path("orca")
    os.makedirs(prefs, exist_ok=True)
    before = len(registered_event_listeners())
    orca = subprocess.Popen(ORCA_ALONE + ["orca", "--replace", "-d", "speech,braille,sound", "-u", prefs],
                            env=s.env(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wait_until(lambda: orca.poll() is not None or len(registered_event_listeners()) > before, 60, 0.2,
               "orca to listen")
    if orca.poll() is not None:
        raise JourneyFailure("orca ended as it started (%s)" % orca.returncode)
    return orca


@journey
def pages_come_and_go_under_a_screen_reader(s):
    """The search page, a category page and the video page open and close again and again while
    Orca and a second client read the tree and everything their events name, as screen readers
    do: the program keeps running and answering."""
    start_accepted(s)
    orca = start_screen_reader(s)
    reader = subprocess.Popen([sys.executable, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                            "screen_reader.py"), str(s.app.pid)],
                              stdout=subprocess.PIPE, text=True)
    counts = ""
    try:
        assert reader.stdout.readline().strip() == "ready"

        def alive(where):
            if s.app.proc.poll() is not None:
                raise JourneyFailure("the program ended (%s) %s" % (s.app.proc.returncode, where))

        for n in range(STRESS_ROUNDS):
            # The search page, left by its back button's accessible action.
            tab(s, "Audio")
            s.press("Buscar", role=pyatspi.ROLE_PUSH_BUTTON, timeout=20)
            s.click(s.find("Buscar", role=pyatspi.ROLE_TEXT))
            s.type_text("can")
            tile(s, "Canción suave")
            s.press("Atrás", role=pyatspi.ROLE_PUSH_BUTTON)
            s.absent("Buscar", role=pyatspi.ROLE_TEXT)
            alive("after the search page, round %d" % n)
            # A category page, left the same way.
            s.press(AUDIO_CATEGORY, role=pyatspi.ROLE_PUSH_BUTTON, timeout=20)
            tile(s, AUDIO_TITLES[0])
            s.press("Atrás", role=pyatspi.ROLE_PUSH_BUTTON)
            s.absent(AUDIO_TITLES[0], role=pyatspi.ROLE_LIST_ITEM)
            alive("after the category page, round %d" % n)
            # The video page, shrunk into the mini player, which is then closed.
            open_category(s, "Video", VIDEO_CATEGORY)
            s.press(tile(s, VIDEO_TITLES[0]))
            s.find("Siguientes Videos", role=pyatspi.ROLE_LABEL)
            s.key("Escape")
            s.absent("Siguientes Videos", role=pyatspi.ROLE_LABEL)
            s.find(re.compile("^Abrir video: "), role=pyatspi.ROLE_PUSH_BUTTON)
            s.press("Cerrar", role=pyatspi.ROLE_PUSH_BUTTON)
            s.absent(re.compile("^Abrir video: "), role=pyatspi.ROLE_PUSH_BUTTON)
            s.press("Atrás", role=pyatspi.ROLE_PUSH_BUTTON)
            s.absent(VIDEO_TITLES[0], role=pyatspi.ROLE_LIST_ITEM)
            alive("after the video page, round %d" % n)
    finally:
        reader.terminate()
        try:
            counts = reader.communicate(timeout=20)[0].strip()
        except subprocess.TimeoutExpired:
            reader.kill()
        if orca:
            # Its namespace ends with the one that made it (--kill-child), Orca with it.
            orca.kill()
            orca.wait(20)
        print("screen reader: %s; orca: %s" % (counts, "ran" if orca else "not run"))
    m = re.search(r"events (\d+) reads (\d+)", counts)
    assert m and int(m.group(1)) > 0 and int(m.group(2)) > 0, "the reader read nothing: %r" % counts


# ---- runner -----------------------------------------------------------------------------------

# ---- outside text and addresses -----------------------------------------------------------

@journey
def hostile_text_stays_text(s):
    # The catalogue's titles and names, the news and a subtitle cue carry HTML: an image from the
    # server's beacon (which only rich text would load), and in the news and the cue tags written
    # as character references. Everywhere they read as written, and nothing asks for the beacon.
    s.server.control("htmltext", path="*")
    image = '<img src="%s/beacon">' % s.server.origin
    start_accepted(s)
    s.find(image + "Puerto dorado", role=pyatspi.ROLE_LABEL, timeout=20)
    # The news as the desktop got it: escaped for its markup, the decoded link too.
    shown = wait_until(lambda: s.notifications(), 15, what="the news notification")[-1]
    assert shown["summary"] == image.replace("<", "&lt;").replace(">", "&gt;") + "Catálogo de ejemplo actualizado", shown
    assert shown["body"].startswith('&lt;a href="file:///etc/hostname"&gt;link&lt;/a&gt; Se agregaron'), shown
    assert "<" not in shown["summary"] + shown["body"], shown
    # A cue's escaped image is text, its own <b> styling (the name read is the plain text).
    open_category(s, "Video", image + VIDEO_CATEGORY)
    s.press(tile(s, image + VIDEO_TITLES[0]))
    s.find("Siguientes Videos", role=pyatspi.ROLE_LABEL)
    s.wait_player("video", playing=True)
    s.press("Pausar", role=pyatspi.ROLE_PUSH_BUTTON)
    s.wait_player("video", playing=False)
    s.press("Subtítulos", role=pyatspi.ROLE_PUSH_BUTTON)
    s.key("Home")
    s.key("2")
    s.find(image + " Brelta sample subtitle", timeout=10)
    s.key("Escape")
    s.find(re.compile("^Abrir video: "), role=pyatspi.ROLE_PUSH_BUTTON)
    # A category card's name and the page's tiles.
    open_category(s, "Audio", image + AUDIO_CATEGORY)
    played = s.mark()
    s.press(tile(s, image + AUDIO_TITLES[1]))
    # Its sound was asked for after every screen above was drawn.
    s.wait_player("audio", since=played, playing=True)
    assert s.server.count("/beacon") == 0, "the beacon was asked for %d times" % s.server.count("/beacon")


@journey
def local_addresses_stay_closed(s):
    # The catalogue names its media, subtitles and artwork by file:// addresses of real files on
    # this computer: nothing of them is played.
    s.server.control("localaddresses", path="/mediator/*")
    start_accepted(s)
    open_category(s, "Video", VIDEO_CATEGORY)
    s.press(tile(s, VIDEO_TITLES[0]))
    s.find("No se pudo reproducir el video", role=pyatspi.ROLE_LABEL, timeout=20)
    assert not (s.player("video") or {}).get("playing"), s.player("video")
    s.key("Escape")
    played = s.mark()
    open_category(s, "Audio", AUDIO_CATEGORY)
    s.press(tile(s, AUDIO_TITLES[1]))
    wait_until(lambda: any(l.startswith("Error audio: not a web address: file://") for l in s.app.output()[played:]), 20,
               what="the audio refused")
    assert not any(p.get("playing") for p in s.player("audio", since=played)), s.player("audio", since=played)


# ---- faults: settings from every tab, the window's place -------------------------------------

@journey
def settings_from_every_tab(s):
    start_accepted(s)
    # Each tab's app bar opens the settings page on that tab; Back returns to the tab.
    for name in ["Audio", "Video", "Colección", "Inicio"]:
        tab(s, name)
        s.press("Configuración", role=pyatspi.ROLE_PUSH_BUTTON)
        s.find("Idioma de contenido", role=pyatspi.ROLE_LABEL)
        s.press("Atrás", role=pyatspi.ROLE_PUSH_BUTTON)
        s.absent("Idioma de contenido", role=pyatspi.ROLE_LABEL)
    # Ctrl+, the desktop's key for it, from any tab.
    tab(s, "Video")
    s.find(VIDEO_CATEGORY, role=pyatspi.ROLE_PUSH_BUTTON, timeout=30)
    s.key("ctrl+comma")
    s.find("Idioma de contenido", role=pyatspi.ROLE_LABEL)
    # A new content language restarts the interface, and the settings page stays, now in English.
    choose_content_language(s, INTERFACE["S"], "English", "English", "E")
    s.find("Content language", role=pyatspi.ROLE_LABEL, timeout=20)
    # The default playlist is named in the new language.
    tab(s, "Collection")
    s.find("Favorites", role=pyatspi.ROLE_LIST_ITEM, timeout=20)


@journey
def playlist_chooser_offers_a_new_playlist(s):
    start_accepted(s)
    open_category(s, "Audio", AUDIO_CATEGORY)
    # Only the favourites exist: "Agregar a Playlist" still asks, and adds nothing by itself.
    s.press(tile_button(s, AUDIO_TITLES[3], "Más opciones"))
    s.press("Agregar a Playlist")
    dialog = s.find("Agregar a Playlist", role=pyatspi.ROLE_DIALOG)
    s.find("Favoritos", root=dialog)
    s.press("Nueva Playlist", root=dialog)
    field = s.find("Nombre de la playlist", role=pyatspi.ROLE_TEXT)
    s.click(field)
    s.type_text("Tardes")
    s.press("Crear", role=pyatspi.ROLE_PUSH_BUTTON)
    wait_until(lambda: any(p.get("name") == "Tardes" and AUDIO_TITLES[3] in json.dumps(p.get("items", []), ensure_ascii=False)
                           for p in stored_playlists(s)), what="the new playlist stored with the item")
    favourites = [p for p in stored_playlists(s) if p.get("id") == "favorites"]
    assert all(AUDIO_TITLES[3] not in json.dumps(p.get("items", []), ensure_ascii=False) for p in favourites), \
        "the item went into the favourites"


def own_screen(width, height):
    """A virtual screen of that size for one journey (the program and the harness's X calls go to
    it); answers a function that ends it."""
    for n in range(150, 200):
        if not os.path.exists("/tmp/.X%d-lock" % n) and not os.path.exists("/tmp/.X11-unix/X%d" % n):
            break
    server = subprocess.Popen(["Xvfb", ":%d" % n, "-screen", "0", "%dx%dx24" % (width, height), "-nolisten", "tcp"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wait_until(lambda: os.path.exists("/tmp/.X11-unix/X%d" % n), 10, 0.1, "the virtual screen")
    before = os.environ.get("DISPLAY")
    os.environ["DISPLAY"] = ":%d" % n

    def end():
        if before is None:
            os.environ.pop("DISPLAY", None)
        else:
            os.environ["DISPLAY"] = before
        server.terminate()
        server.wait()
    return end


def program_window_ids(s):
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(s.app.pid), "--name", "Brelta"],
                          capture_output=True, text=True, timeout=10).stdout.split()


@journey
def window_fits_and_keeps_its_place(s):
    end = own_screen(1366, 768)
    try:
        # A first start on a 1366x768 screen: the window and its bottom bar fit on it.
        start_accepted(s)
        x, y, w, h = s.extents(s.window)
        assert x >= 0 and y >= 0 and x + w <= 1366 and y + h <= 768, (x, y, w, h)
        bx, by, bw, bh = s.extents(s.find("Inicio", role=pyatspi.ROLE_PAGE_TAB))
        assert by + bh <= 768, "the bottom bar runs off the screen: %r" % ((bx, by, bw, bh),)
        # Moved and resized, it is stored in the preferences and comes back there.
        for wid in program_window_ids(s):
            subprocess.run(["xdotool", "windowsize", wid, "900", "600", "windowmove", wid, "120", "60"], check=True)
        wait_until(lambda: window_size(s) == (900, 600), 10, what="the window resized")
        want = {"x": 120, "y": 60, "width": 900, "height": 600, "maximized": False}
        wait_until(lambda: s.preferences().get("window_geometry") == want, 10,
                   what="the window's place stored: %r" % (s.preferences().get("window_geometry"),))
        s.restart()
        s.find("Inicio", role=pyatspi.ROLE_PAGE_TAB, timeout=20)
        wait_until(lambda: tuple(s.extents(s.window)) == (120, 60, 900, 600), 10,
                   what="the window back at its place: %r" % (s.extents(s.window),))
        # A hostile stored place, or one off every screen: the window opens on the screen, whole.
        for hostile in [{"x": 1e300, "y": "0", "width": -5, "height": [1]},
                        {"x": 40000, "y": 40000, "width": 800, "height": 600, "maximized": False},
                        "1366x768"]:
            s.stop()
            s.seed_preferences(window_geometry=hostile)
            s.start()
            s.find("Inicio", role=pyatspi.ROLE_PAGE_TAB, timeout=20)
            x, y, w, h = s.extents(s.window)
            assert x >= 0 and y >= 0 and x + w <= 1366 and y + h <= 768 and w >= 360, (hostile, (x, y, w, h))
        s.stop()
    finally:
        end()


def main(argv):
    if len(argv) > 1 and argv[1] == "--list":
        print("\n".join(JOURNEYS))
        return 0
    name = argv[1]
    session = Session(os.environ["BRELTA_BUILD_DIR"], os.environ["BRELTA_SOURCE_DIR"], name)
    started = time.monotonic()
    ok = False
    try:
        JOURNEYS[name](session)
        session.check_console()
        ok = True
    except Exception:
        traceback.print_exc()
        if session.app:
            try:
                print("---- accessibility tree ----\n" + session.dump())
            except Exception:
                pass
    finally:
        output = list(session.all_output) + (session.app.output() if session.app else [])
        try:
            session.close()
        except Exception:
            traceback.print_exc()
            ok = False
        if not ok:
            print("---- program output ----\n" + "\n".join(output[-200:]))
    print("journey %s: %.1f s" % (name, time.monotonic() - started))
    print("%d passed, %d failed" % (1 if ok else 0, 0 if ok else 1))
    return 0 if ok else 1


if __name__ == "__main__":
    if len(sys.argv) > 1 and sys.argv[1] == "--list":
        sys.exit(main(sys.argv))
    import pyatspi  # noqa: E402  (only where the journeys run)
    from harness import JourneyFailure, Session, registered_event_listeners, wait_until  # noqa: E402
    sys.exit(main(sys.argv))
