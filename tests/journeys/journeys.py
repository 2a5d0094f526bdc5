# SPDX-FileCopyrightText: 2026 Brelta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Journeys through the real brelta window, each one what a person does from start to end.

    journeys.py --list          the journeys' names
    journeys.py NAME            runs one (under run-journey: private bus, virtual screen)
"""
import datetime
import json
import os
import re
import shutil
import signal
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
    """A button inside the tile of that title (its download or menu button)."""
    t = tile(s, title)
    return s.find(re.compile("^" + re.escape(name)), role=pyatspi.ROLE_PUSH_BUTTON, root=t)


def favourite_box(s, title, checked=None):
    """The favourite check box of the tile of that title; with checked, once it is in that state."""
    box = s.find("Favorito", role=pyatspi.ROLE_CHECK_BOX, root=tile(s, title))
    if checked is not None:
        wait_until(lambda: s.checked(box) == checked, what="the favourite of %r %s" % (title, "on" if checked else "off"))
    return box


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
    # The page's title says what the audio does: paused now.
    s.find("EN PAUSA", role=pyatspi.ROLE_LABEL)
    s.press("Minimizar", role=pyatspi.ROLE_PUSH_BUTTON)
    s.absent("EN PAUSA")
    s.press("Abrir reproductor: " + AUDIO_TITLES[1])
    s.find("EN PAUSA", role=pyatspi.ROLE_LABEL)
    after = s.value(s.find("Posición del audio"))
    assert abs(after - before) < 300, "reopening moved the position from %s to %s" % (before, after)
    p = s.player("audio")
    assert p["title"] == AUDIO_TITLES[1] and not p["playing"], p
    played = s.mark()
    s.press("Reproducir", role=pyatspi.ROLE_PUSH_BUTTON)
    s.wait_player("audio", since=played, title=AUDIO_TITLES[1], playing=True)
    s.find("REPRODUCIENDO", role=pyatspi.ROLE_LABEL)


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
    """A control over the video page's picture. They stay in the tree while hidden; should one
    be missing, the pointer is moved over the picture, as a person would, until it shows."""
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
    """Where the video page's player is, in ms (the bar reads in seconds)."""
    return s.value(video_control(s, "Posición del video")) * 1000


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
        s.press(favourite_box(s, title, checked=False))
        favourite_box(s, title, checked=True)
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
    s.press(favourite_box(s, AUDIO_TITLES[2], checked=False))
    favourite_box(s, AUDIO_TITLES[2], checked=True)
    wait_until(lambda: any(AUDIO_TITLES[2] in json.dumps(p.get("items", []), ensure_ascii=False)
                           for p in stored_playlists(s) if p.get("id") == "favorites"), what="the favourite stored")
    s.press(favourite_box(s, AUDIO_TITLES[2], checked=True))
    favourite_box(s, AUDIO_TITLES[2], checked=False)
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
    # A screen reader announces the question, an alert, by its title and text.
    dialog = s.find("¿Borrar descarga?", role=pyatspi.ROLE_ALERT)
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
              paused_title="PAUSED", position="Audio position", minimise="Minimise",
              category="Melodies of Hope", category_buttons=["Shuffle play", "Download all"],
              new_playlist="New Playlist", settings="Settings", content_language="Content language",
              search_hint="Search language..."),
    "S": dict(tabs=["Inicio", "Audio", "Video", "Colección"], featured="RECOMENDADO", open_player="Abrir reproductor: ",
              paused_title="EN PAUSA", position="Posición del audio", minimise="Minimizar",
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
    # The audio is paused: the page says so.
    s.find(words["paused_title"], role=pyatspi.ROLE_LABEL)
    s.find(words["position"])
    s.press(words["minimise"], role=pyatspi.ROLE_PUSH_BUTTON)
    s.absent(words["paused_title"])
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
    s.absent("EN PAUSA")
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


def download_from(s, tab_name, category, titles):
    """Downloads the items of titles from their category's page, each from its tile, and waits
    until each tile offers to delete its download."""
    open_category(s, tab_name, category)
    for title in titles:
        s.press(tile_button(s, title, "Descargar"))
    for title in titles:
        s.find("Borrar descarga", role=pyatspi.ROLE_PUSH_BUTTON, root=tile(s, title), timeout=30)


@journey
def collection_downloads_bulk_delete(s):
    start_accepted(s)
    download_from(s, "Audio", AUDIO_CATEGORY, AUDIO_TITLES[:2])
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
    s.press("Descargar", role=pyatspi.ROLE_MENU_ITEM)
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
        s.press(favourite_box(s, title, checked=False))
        favourite_box(s, title, checked=True)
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


def mpris_property(name, interface="org.mpris.MediaPlayer2.Player"):
    from gi.repository import GLib
    reply = mpris_call("Get", "org.freedesktop.DBus.Properties", GLib.Variant("(ss)", (interface, name)))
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
    s.press("Subtítulos", role=pyatspi.ROLE_CHECK_BOX)
    wait_until(lambda: s.preferences().get("subtitles_enabled") is True, what="the choice stored")
    # The cue runs from 0.5 s to 3.5 s: at 0 nothing, at 20 % (0.8 s) it shows.
    s.wait_console("Subtitles ready: ")
    assert not s.shown("Brelta sample subtitle")
    s.key("2")
    s.find("Brelta sample subtitle", timeout=10)
    s.press("Subtítulos", role=pyatspi.ROLE_CHECK_BOX)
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
    s.press("Subtítulos", role=pyatspi.ROLE_CHECK_BOX)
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
            counts = reader.communicate(timeout=60)[0].strip()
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
    s.press("Subtítulos", role=pyatspi.ROLE_CHECK_BOX)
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


# ---- dialogs, sheets and menus: the focus goes in and comes back, Enter, context menus ----------

def popup_roles():
    return (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT, pyatspi.ROLE_MENU, pyatspi.ROLE_POPUP_MENU)


def heard(s, node):
    """What a screen reader says as the focus lands on node: the name and description of the
    dialog, alert or menu it has just entered (innermost first), then the control's name."""
    around = []
    p = node.parent
    while p is not None:
        try:
            if p.getRole() in popup_roles():
                around.append((p.getRoleName(), p.name, p.description))
        except Exception:
            break
        p = p.parent
    return {"around": around, "name": node.name, "role": node.getRoleName()}


def focus_lands(s, name, inside=None, description=None, role=None, timeout=10):
    """Waits for the keyboard focus on the control of that name (a string or pattern); with
    inside, within a popup of that name (and description). Answers (control, what is heard)."""
    def ok():
        f = s.focused()
        if f is None:
            return None
        n = f.name or ""
        if not (name.search(n) if isinstance(name, re.Pattern) else n == name):
            return None
        if role is not None and f.getRole() != role:
            return None
        h = heard(s, f)
        if inside is not None:
            if not h["around"] or h["around"][0][1] != inside:
                return None
            if description is not None and h["around"][0][2] != description:
                return None
        return f, h
    try:
        return wait_until(ok, timeout, 0.1, "the focus on %r inside %r" % (name, inside))
    except JourneyFailure:
        f = s.focused()
        raise JourneyFailure("the focus is not on %r inside %r (%r): it is on %r" %
                             (name, inside, description, heard(s, f) if f is not None else None))


def arrow_to(s, name, inside, key="Down", steps=6):
    """Moves through a menu with the arrow keys, one press at a time, until the focus is on the
    entry of that name."""
    for _ in range(steps):
        f = s.focused()
        if f is not None and f.name == name:
            return focus_lands(s, name, inside=inside)
        before = f.name if f is not None else None
        s.key(key)
        wait_until(lambda: s.focused() is not None and s.focused().name != before, 5, 0.05,
                   "the focus to move from %r" % before)
    return focus_lands(s, name, inside=inside)


def popup_of(node):
    while node is not None and node.getRole() not in popup_roles():
        node = node.parent
    return node


@journey
def item_menu_by_keyboard_and_right_click(s):
    start_accepted(s)
    open_category(s, "Audio", AUDIO_CATEGORY)
    title = AUDIO_TITLES[0]
    # The Menu key on a focused tile: the menu, named by the item, has its first entry focused.
    s.focus(tile(s, title))
    s.key("Menu")
    focus_lands(s, "Información", inside=title, role=pyatspi.ROLE_MENU_ITEM)
    # Return chooses, here "Agregar a Favoritos"; the focus is back on the tile.
    arrow_to(s, "Agregar a Favoritos", inside=title)
    s.key("Return")
    favourite_box(s, title, checked=True)
    focus_lands(s, title, role=pyatspi.ROLE_LIST_ITEM)
    # Shift+F10 too; Escape closes it and gives the focus back.
    s.key("shift+F10")
    focus_lands(s, "Información", inside=title)
    s.key("Escape")
    focus_lands(s, title, role=pyatspi.ROLE_LIST_ITEM)
    # The "Más opciones" button opens it below itself, whole (the bottom bar never covers it).
    more = tile_button(s, AUDIO_TITLES[1], "Más opciones")
    s.focus(more)
    s.key("Return")
    entry, _ = focus_lands(s, "Información", inside=AUDIO_TITLES[1])
    mx, my, mw, mh = s.extents(popup_of(entry))
    bx, by, bw, bh = s.extents(more)
    wx, wy, ww, wh = s.extents(s.window)
    assert my + mh <= wy + wh and mx + mw <= wx + ww, "the menu leaves the window: %r" % ((mx, my, mw, mh),)
    assert abs(my - (by + bh)) < 4 or abs(my + mh - by) < 4, "the menu is not at its button: %r, %r" % (
        (mx, my, mw, mh), (bx, by, bw, bh))
    # The keypad's Enter chooses "Información": a dialog named so, about the item, its button focused.
    s.key("KP_Enter")
    focus_lands(s, "Cerrar", inside="Información", description=AUDIO_TITLES[1], role=pyatspi.ROLE_PUSH_BUTTON)
    s.key("Return")
    focus_lands(s, "Más opciones", role=pyatspi.ROLE_PUSH_BUTTON)
    assert s.focused().parent is not None
    # A right click on a tile opens the menu where the pointer is.
    row = tile(s, AUDIO_TITLES[2])
    x, y, w, h = s.extents(row)
    s.click(row, button=3, dx=0.3, dy=0.5)
    entry, _ = focus_lands(s, "Información", inside=AUDIO_TITLES[2])
    mx, my, _, _ = s.extents(popup_of(entry))
    assert abs(mx - (x + w * 0.3)) < 12 and abs(my - (y + h * 0.5)) < 12, "the menu is not at the pointer: %r" % (
        (mx, my), (x + w * 0.3, y + h * 0.5))
    s.key("Escape")
    focus_lands(s, AUDIO_TITLES[2], role=pyatspi.ROLE_LIST_ITEM)


@journey
def confirmation_is_read_and_answered_by_keyboard(s):
    start_accepted(s)
    open_category(s, "Audio", AUDIO_CATEGORY)
    title = AUDIO_TITLES[0]
    s.press(tile_button(s, title, "Descargar"))
    s.find("Borrar descarga", role=pyatspi.ROLE_PUSH_BUTTON, root=tile(s, title), timeout=30)
    wait_until(lambda: len(s.media_files()) == 1, what="the downloaded file")
    # From the item menu, by keyboard: the question is an alert, read with its text as the
    # focus lands on its answer.
    s.focus(tile(s, title))
    s.key("Menu")
    focus_lands(s, "Información", inside=title)
    arrow_to(s, "Eliminar descarga", inside=title)
    s.key("Return")
    _, h = focus_lands(s, "Borrar", inside="¿Borrar descarga?", description="Se eliminará el archivo de tu dispositivo.",
                       role=pyatspi.ROLE_PUSH_BUTTON)
    assert h["around"][0][0] == "alert", h
    # Escape answers no; the focus is back on the tile the menu was opened from.
    s.key("Escape")
    focus_lands(s, title, role=pyatspi.ROLE_LIST_ITEM)
    assert len(s.media_files()) == 1
    # The tile's own button asks the same; the keypad's Enter answers yes. The list may have
    # drawn the tile anew since the download finished: its button is looked up again.
    s.focus(s.find("Borrar descarga", role=pyatspi.ROLE_PUSH_BUTTON, root=tile(s, title)))
    s.key("Return")
    focus_lands(s, "Borrar", inside="¿Borrar descarga?")
    s.key("KP_Enter")
    wait_until(lambda: not s.media_files(), what="the file deleted")
    focus_lands(s, "Descargar", role=pyatspi.ROLE_PUSH_BUTTON)


@journey
def disclaimer_shortcuts_and_settings_by_keyboard(s):
    s.start()
    # The disclaimer: its heading and body are read as the focus lands on its accept button,
    # which Return presses.
    _, h = focus_lands(s, "Aceptar y continuar", inside="Aviso", timeout=20)
    assert "NO OFICIAL" in h["around"][0][2] and "Watchtower" in h["around"][0][2], h
    s.key("Return")
    wait_until(lambda: s.preferences().get("legal_accept_v1") is True, what="the acceptance stored")
    s.find("Puerto dorado", role=pyatspi.ROLE_LABEL, timeout=20)
    # The shortcuts sheet: named, its button focused; each row read once (no label inside repeats it).
    tab_node = s.find("Inicio", role=pyatspi.ROLE_PAGE_TAB)
    s.focus(tab_node)
    s.key("question")
    closer, _ = focus_lands(s, "Cerrar", inside="Atajos de teclado")
    sheet = popup_of(closer)
    rows = [n for n in s.find_all(root=sheet, role=pyatspi.ROLE_LABEL) if ": " in (n.name or "")]
    assert "?: Mostrar estos atajos" in [r.name for r in rows], s.dump(sheet)
    for r in rows:
        assert r.childCount == 0, "the row %r is read again by its parts" % r.name
    texts = s.texts(sheet)
    assert "Mostrar estos atajos" not in texts and "?" not in texts, texts
    s.key("KP_Enter")
    focus_lands(s, "Inicio", role=pyatspi.ROLE_PAGE_TAB)
    # The settings page: the language sheet takes the focus to its search, and gives it back.
    s.press(s.scroll_to("Configuración", role=pyatspi.ROLE_PUSH_BUTTON))
    row = s.scroll_to("Idioma de contenido")
    s.focus(row)
    s.key("Return")
    focus_lands(s, "Buscar idioma...", inside="Seleccionar idioma", role=pyatspi.ROLE_TEXT)
    s.key("Escape")
    focus_lands(s, row.name)
    # The quality menu: one choice of several, the current one checked (Qt 6.4's bridge tells
    # neither the radio role of a menu entry nor that it can be checked).
    quality = s.scroll_to("Calidad de video")
    s.focus(quality)
    s.key("Return")
    first, _ = focus_lands(s, "Automática", inside="Calidad de video")
    items = s.find_all(root=popup_of(first), role=first.getRole())
    assert [n.name for n in items] == ["Automática", "720p", "480p", "360p", "240p"], [n.name for n in items]
    assert [n.name for n in items if s.checked(n)] == ["Automática"], [(n.name, s.checked(n)) for n in items]
    arrow_to(s, "720p", inside="Calidad de video")
    chosen = s.focused()
    s.key("KP_Enter")
    wait_until(lambda: s.preferences().get("video_quality") == chosen.name, what="the quality stored")
    focus_lands(s, quality.name)


@journey
def collection_menus_at_the_pointer_and_the_card(s):
    start_accepted(s)
    # A pinned category and a playlist.
    tab(s, "Audio")
    s.long_press(s.find(AUDIO_CATEGORY, role=pyatspi.ROLE_PUSH_BUTTON, timeout=20))
    wait_until(lambda: "KingdomMelodies" in json.dumps(s.preferences().get("favorite_categories", [])),
               what="the pinned category stored")
    tab(s, "Colección")
    s.press("Nueva Playlist", role=pyatspi.ROLE_PUSH_BUTTON)
    field, _ = focus_lands(s, "Nombre de la playlist", inside="Nueva Playlist", role=pyatspi.ROLE_TEXT)
    s.type_text("Mornings")
    s.key("Return")
    wait_until(lambda: "Mornings" in playlist_names(s), what="the new playlist stored")
    # The window takes clicks again once the dialog has gone.
    s.absent("Nueva Playlist", role=pyatspi.ROLE_DIALOG)
    # A right click on the playlist's row: its menu at the pointer, Escape back to the row.
    row = s.find("Mornings", role=pyatspi.ROLE_LIST_ITEM)
    s.click(row, button=3)
    focus_lands(s, "Información", inside="Mornings", role=pyatspi.ROLE_MENU_ITEM)
    s.key("Escape")
    focus_lands(s, "Mornings", role=pyatspi.ROLE_LIST_ITEM)
    # The Menu key on it, then "Renombrar" with Return: the rename dialog has the focus in its field.
    s.key("Menu")
    focus_lands(s, "Información", inside="Mornings")
    arrow_to(s, "Renombrar", inside="Mornings")
    s.key("Return")
    focus_lands(s, "Nombre de la playlist", inside="Renombrar Playlist", role=pyatspi.ROLE_TEXT)
    s.key("Escape")
    focus_lands(s, "Mornings", role=pyatspi.ROLE_LIST_ITEM)
    s.absent("Renombrar Playlist", role=pyatspi.ROLE_DIALOG)
    # "Agregar a Playlist" from an item's menu by keyboard: the first playlist has the focus, read
    # inside the dialog about the item; the keypad's Enter adds it to the one chosen.
    open_category(s, "Audio", AUDIO_CATEGORY)
    title = AUDIO_TITLES[3]
    s.focus(tile(s, title))
    s.key("Menu")
    focus_lands(s, "Información", inside=title)
    arrow_to(s, "Agregar a Playlist", inside=title)
    s.key("Return")
    focus_lands(s, "Favoritos", inside="Agregar a Playlist", description=title, role=pyatspi.ROLE_LIST_ITEM)
    s.key("Down")
    focus_lands(s, "Mornings", inside="Agregar a Playlist", description=title)
    s.key("KP_Enter")
    wait_until(lambda: any(title in json.dumps(p.get("items", []), ensure_ascii=False)
                           for p in stored_playlists(s) if p.get("name") == "Mornings"), what="the item in the playlist")
    focus_lands(s, title, role=pyatspi.ROLE_LIST_ITEM)
    s.absent("Agregar a Playlist", role=pyatspi.ROLE_DIALOG)
    # The pinned category's card on Home, by a right click: its one entry unpins it.
    tab(s, "Inicio")
    card = s.find(AUDIO_CATEGORY, role=pyatspi.ROLE_PUSH_BUTTON, timeout=20)
    s.click(card, button=3)
    focus_lands(s, "Quitar de Inicio", inside=AUDIO_CATEGORY, role=pyatspi.ROLE_MENU_ITEM)
    s.key("Return")
    wait_until(lambda: "KingdomMelodies" not in json.dumps(s.preferences().get("favorite_categories", [])),
               what="the category unpinned")


# ---- desktop player controls, play state and console (mpris) -------------------------------

def repeated_console_lines(lines):
    """The console lines (not the player's own reports) that came more than once, with counts; lines
    that differ only in an address they name count as the same line."""
    counts = {}
    for line in lines:
        if not line.strip() or line.startswith("player:"):
            continue
        key = re.sub(r"[a-z]+://\S+", "<address>", line)
        counts[key] = counts.get(key, 0) + 1
    return {line: n for line, n in counts.items() if n > 1}


@journey
def browsing_console_stays_quiet(s):
    # Twice: the second start shows its pictures from the picture cache.
    for start in range(2):
        if start:
            s.restart()
            s.find("Inicio", role=pyatspi.ROLE_PAGE_TAB, timeout=20)
        else:
            start_accepted(s)
        s.find(re.compile("^Puerto dorado$"), role=pyatspi.ROLE_LABEL, timeout=20)
        open_category(s, "Audio", AUDIO_CATEGORY)
        tile(s, AUDIO_TITLES[0])
        s.key("Escape")
        s.absent(AUDIO_TITLES[0], role=pyatspi.ROLE_LIST_ITEM)
        open_category(s, "Video", VIDEO_CATEGORY)
        tile(s, VIDEO_TITLES[0])
        s.key("Escape")
        s.absent(VIDEO_TITLES[0], role=pyatspi.ROLE_LIST_ITEM)
        tab(s, "Inicio")
        s.find(re.compile("^Puerto dorado$"), role=pyatspi.ROLE_LABEL, timeout=20)
        repeated = repeated_console_lines(s.app.output())
        assert not repeated, "start %d: lines repeated on the console:\n%s" % (start + 1, "\n".join(
            "%d x %s" % (n, line) for line, n in sorted(repeated.items(), key=lambda kv: -kv[1])))


def mpris_root(name):
    return mpris_property(name, "org.mpris.MediaPlayer2")


def mpris_set(name, value, interface="org.mpris.MediaPlayer2"):
    from gi.repository import GLib
    mpris_call("Set", "org.freedesktop.DBus.Properties",
               GLib.Variant("(ssv)", (interface, name, GLib.Variant("b", value))))




@journey
def audio_says_what_it_does(s):
    start_accepted(s)
    open_category(s, "Audio", AUDIO_CATEGORY)
    played = s.mark()
    s.press(tile(s, AUDIO_TITLES[2]))  # 5 s, the next to last of its queue
    s.wait_player("audio", since=played, title=AUDIO_TITLES[2], playing=True)
    s.find("REPRODUCIENDO", role=pyatspi.ROLE_LABEL)
    s.press("Pausar", role=pyatspi.ROLE_PUSH_BUTTON)
    s.find("EN PAUSA", role=pyatspi.ROLE_LABEL)
    s.press("Minimizar", role=pyatspi.ROLE_PUSH_BUTTON)
    s.find("En pausa", role=pyatspi.ROLE_LABEL)
    # The desktop's Stop stops and keeps the item in the mini bar; its Play starts it again.
    mpris_call("Stop")
    s.find("Detenido", role=pyatspi.ROLE_LABEL)
    wait_until(lambda: mpris_property("PlaybackStatus") == "Stopped", 10, what="MPRIS to say Stopped")
    assert mpris_property("Metadata")["xesam:title"] == AUDIO_TITLES[2]
    s.find("Abrir reproductor: " + AUDIO_TITLES[2])
    metadata = mpris_property("Metadata")
    assert metadata.get("xesam:album") == AUDIO_CATEGORY, metadata
    assert metadata.get("xesam:artist") == [AUDIO_CATEGORY], metadata
    played = s.mark()
    mpris_call("Play")
    s.wait_player("audio", since=played, title=AUDIO_TITLES[2], playing=True)
    s.find("Reproduciendo ahora", role=pyatspi.ROLE_LABEL)
    # The last item of the queue: nothing comes after it, and when it has played the queue has
    # ended, as the mini bar and the page say.
    mpris_call("Next")
    s.wait_player("audio", title=AUDIO_TITLES[3], playing=True)
    wait_until(lambda: mpris_property("CanGoNext") is False, 10, what="no next at the end of the queue")
    s.find("Terminado", role=pyatspi.ROLE_LABEL, timeout=20)
    wait_until(lambda: mpris_property("PlaybackStatus") == "Stopped", 10, what="MPRIS to say Stopped at the end")
    s.press("Abrir reproductor: " + AUDIO_TITLES[3])
    s.find("TERMINADO", role=pyatspi.ROLE_LABEL)
    assert not s.shown("REPRODUCIENDO")
    played = s.mark()
    s.press("Reproducir", role=pyatspi.ROLE_PUSH_BUTTON)
    s.wait_player("audio", since=played, title=AUDIO_TITLES[3], playing=True)


@journey
def video_end_and_full_screen_from_the_desktop(s):
    start_accepted(s)
    assert mpris_root("CanSetFullscreen") is False
    open_paused_video(s, VIDEO_TITLES[0])
    # The card names the video's category (not its key) as album and artist, and its file.
    wait_until(lambda: mpris_property("Metadata").get("xesam:title") == VIDEO_TITLES[0], 10,
               what="MPRIS to show the video")
    metadata = mpris_property("Metadata")
    assert metadata.get("xesam:album") == VIDEO_CATEGORY, metadata
    assert metadata.get("xesam:artist") == [VIDEO_CATEGORY], metadata
    assert metadata.get("xesam:url", "").startswith(s.server.origin + "/media/"), metadata
    assert metadata.get("mpris:length", 0) > 0, metadata
    # The desktop may make the open video page fill the screen, and sees it do so.
    wait_until(lambda: mpris_root("CanSetFullscreen") is True, 10, what="full screen offered")
    mpris_set("Fullscreen", True)
    s.find("Salir de pantalla completa", role=pyatspi.ROLE_PUSH_BUTTON)
    s.absent("Siguientes Videos")
    wait_until(lambda: mpris_root("Fullscreen") is True, 10, what="MPRIS to say full screen")
    mpris_set("Fullscreen", False)
    s.find("Siguientes Videos", role=pyatspi.ROLE_LABEL)
    wait_until(lambda: mpris_root("Fullscreen") is False, 10, what="MPRIS to say windowed")
    # Paused near its start, a step of 10 s goes past the end of this 4-second video: that is
    # its end, and the list moves on to the next video, without the decoder's complaints.
    begun = s.mark()
    s.press(video_control(s, "Adelantar 10 segundos", role=pyatspi.ROLE_PUSH_BUTTON))
    s.wait_player("video", since=begun, title=VIDEO_TITLES[1], playing=True)
    wait_until(lambda: video_position(s) > 300, 10, what="the next video playing")
    noise = [l for l in s.app.output()[begun:] if "CRITICAL" in l or "data flow" in l or "segment" in l]
    assert not noise, "the decoder complained:\n" + "\n".join(noise)


# ---- screens: names, roles and states at every focus stop --------------------------------------

def stop(s, role, name, checked=None, description=None, timeout=5.0):
    """Waits for the keyboard focus to be on that control (name: a text or a pattern) and checks
    its states: checked (True/False) and a description matching a pattern. Answers the node."""
    def on_it():
        f = s.focused()
        if f is None or f.getRole() != role:
            return None
        n = f.name or ""
        if (not name.search(n)) if isinstance(name, re.Pattern) else n != name:
            return None
        return f
    try:
        node = wait_until(on_it, timeout, 0.05, "the focus on %r" % (name,))
    except JourneyFailure:
        f = s.focused()
        raise JourneyFailure("the focus is on %s %r, not on %s %r" % (
            f.getRoleName() if f else None, f.name if f else None, role, name))
    if checked is not None:
        wait_until(lambda: s.checked(node) == checked, 5, 0.05, "%r %s" % (name, "checked" if checked else "unchecked"))
    if description is not None:
        assert re.search(description, node.description or ""), "%r says %r" % (name, node.description)
    return node


def press_key(s, key, role, name, **states):
    """Presses a key and waits for the focus to land on that control."""
    s.key(key)
    return stop(s, role, name, **states)


# A focus stop is a control a screen reader can name: never a bare container.
def named_control(s):
    try:
        f = wait_until(s.focused, 5, 0.05, "a focused control")
    except JourneyFailure:
        raise JourneyFailure("the focus went nowhere a screen reader can see")
    role = f.getRole()
    assert role not in (pyatspi.ROLE_LAYERED_PANE, pyatspi.ROLE_FILLER, pyatspi.ROLE_UNKNOWN), \
        "the focus went to a %s %r" % (f.getRoleName(), f.name)
    assert (f.name or "").strip(), "the focus went to an unnamed %s" % f.getRoleName()
    return f


def _where(node):
    try:
        return (node.getRole(), node.name, s_extents(node))
    except Exception:
        return None


def s_extents(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (e.x, e.y, e.width, e.height)


def next_stop(s, key="Tab"):
    """Presses Tab (or another key) and answers the named control the focus moved to."""
    before = _where(s.focused()) if s.focused() is not None else None
    s.key(key)
    try:
        wait_until(lambda: s.focused() is not None and _where(s.focused()) != before, 5, 0.05, "the focus to move")
    except JourneyFailure:
        raise JourneyFailure("%s left the focus where it was (%r)" % (key, before))
    return named_control(s)


def announced(s, text, timeout=10.0):
    """The window's notification with that text (a text or a pattern), which screen readers
    speak as it appears."""
    return s.find(text, role=pyatspi.ROLE_NOTIFICATION, timeout=timeout)


TIME_OF = r"^\d+:\d\d de \d+:\d\d$"


def walk_category_page_by_keys(s, heard=None):
    """From the focused Audio tab: into the grid, along it with the arrows, into the category
    page, its bar first, the pin and a favourite switched with Space, along the list; answers on
    the first tile. heard(pattern), when given, waits after each step for a screen reader to
    have said it."""
    heard = heard or (lambda pattern: None)
    heard(r"^Audio page tab")
    press_key(s, "Return", pyatspi.ROLE_PAGE_TAB, "Audio")
    announced(s, "Audio")
    heard(r"^notification Audio")
    s.find("Audio", role=pyatspi.ROLE_PANEL)
    s.find(AUDIO_CATEGORY, role=pyatspi.ROLE_PUSH_BUTTON, timeout=20)
    for _ in range(40):
        f = next_stop(s)
        if f.name == AUDIO_CATEGORY:
            break
    else:
        raise JourneyFailure("Tab never reached the card %r" % AUDIO_CATEGORY)
    heard(r"^" + re.escape(AUDIO_CATEGORY) + " push button")
    # The arrows go from card to card, each a named button, and back.
    for there, back in (("Right", "Left"), ("Down", "Up"), ("Left", "Right")):
        s.key(there)
        wait_until(lambda: (s.focused() is not None and s.focused().name != AUDIO_CATEGORY), 5, 0.05,
                   "the focus to leave the card by %s" % there)
        f = named_control(s)
        assert f.getRole() == pyatspi.ROLE_PUSH_BUTTON, (there, f.getRoleName(), f.name)
        heard(r"^" + re.escape(f.name) + " push button")
        press_key(s, back, pyatspi.ROLE_PUSH_BUTTON, AUDIO_CATEGORY)
        heard(r"^" + re.escape(AUDIO_CATEGORY) + " push button")
    s.key("Return")
    # The page takes the focus, so that a reader says its name.
    stop(s, pyatspi.ROLE_PANEL, AUDIO_CATEGORY, timeout=15)
    tile(s, AUDIO_TITLES[0])
    # The keys go on once the page has slid in: the page under it gone, the focus still here.
    s.absent("Audio", role=pyatspi.ROLE_PANEL)
    stop(s, pyatspi.ROLE_PANEL, AUDIO_CATEGORY)
    heard(r"^" + re.escape(AUDIO_CATEGORY) + " panel")
    # The bar comes first: back, then the pin, an on/off switch.
    press_key(s, "Tab", pyatspi.ROLE_PUSH_BUTTON, "Atrás")
    heard(r"^Atrás push button")
    pin = press_key(s, "Tab", pyatspi.ROLE_CHECK_BOX, "Fijar en Inicio", checked=False)
    heard(r"^Fijar en Inicio check box no marcada")
    # An icon alone: focused from the keyboard, it shows its tip as under the pointer.
    s.find("Agregar a Inicio", role=pyatspi.ROLE_TOOL_TIP)
    s.key("space")
    stop(s, pyatspi.ROLE_CHECK_BOX, "Fijar en Inicio", checked=True)
    s.find("Quitar de Inicio", role=pyatspi.ROLE_TOOL_TIP)
    heard(r"^marcada")
    announced(s, "✓ Categoría agregada a Inicio")
    heard(r"^notification ✓ Categoría agregada a Inicio")
    wait_until(lambda: "KingdomMelodies" in json.dumps(s.preferences().get("favorite_categories", [])),
               what="the pin stored")
    assert s.checked(pin)
    press_key(s, "Tab", pyatspi.ROLE_PUSH_BUTTON, "Reproducir")
    press_key(s, "Tab", pyatspi.ROLE_PUSH_BUTTON, "Reproducir en aleatorio")
    s.find("Reproducir en aleatorio", role=pyatspi.ROLE_TOOL_TIP)
    press_key(s, "Tab", pyatspi.ROLE_PUSH_BUTTON, "Descargar todo")
    s.absent("Reproducir en aleatorio", role=pyatspi.ROLE_TOOL_TIP)
    press_key(s, "Tab", pyatspi.ROLE_LIST_ITEM, AUDIO_TITLES[0], description=r"^\d+:\d\d")
    heard(r"^" + re.escape(AUDIO_TITLES[0]))
    # Down and Up go along the rows, End and Home to the ends; Up from the first, to the bar.
    press_key(s, "Down", pyatspi.ROLE_LIST_ITEM, AUDIO_TITLES[1])
    heard(r"^" + re.escape(AUDIO_TITLES[1]))
    press_key(s, "End", pyatspi.ROLE_LIST_ITEM, AUDIO_TITLES[-1])
    press_key(s, "Home", pyatspi.ROLE_LIST_ITEM, AUDIO_TITLES[0])
    press_key(s, "Up", pyatspi.ROLE_PUSH_BUTTON, "Descargar todo")
    press_key(s, "Down", pyatspi.ROLE_LIST_ITEM, AUDIO_TITLES[0])
    # The favourite: one name, its state said and switched with Space.
    press_key(s, "Tab", pyatspi.ROLE_CHECK_BOX, "Favorito", checked=False)
    heard(r"^Favorito check box no marcada")
    s.find("Agregar a favoritos", role=pyatspi.ROLE_TOOL_TIP)
    s.key("space")
    stop(s, pyatspi.ROLE_CHECK_BOX, "Favorito", checked=True)
    heard(r"^marcada")
    wait_until(lambda: any(p.get("id") == "favorites" and p.get("items") for p in stored_playlists(s)),
               what="the favourite stored")
    return press_key(s, "shift+Tab", pyatspi.ROLE_LIST_ITEM, AUDIO_TITLES[0])


@journey
def keyboard_walk(s):
    """The main screens with the keyboard alone: each focus stop is a named control of its role,
    the on/off controls say their state, outcomes that show nothing focusable are announced, and
    closing a page gives the focus back to what opened it."""
    start_accepted(s)
    s.find("Puerto dorado", role=pyatspi.ROLE_LABEL, timeout=20)
    s.find("Inicio", role=pyatspi.ROLE_PANEL)
    # Home's video tiles: Down to the next, Home back to the first.
    s.focus(tile(s, "Puerto dorado"))
    s.key("Down")
    wait_until(lambda: s.focused() is not None and s.focused().name != "Puerto dorado", 5, 0.05, "the next tile")
    assert named_control(s).getRole() == pyatspi.ROLE_LIST_ITEM, s.focused().getRoleName()
    press_key(s, "Home", pyatspi.ROLE_LIST_ITEM, "Puerto dorado")
    s.focus(s.find("Inicio", role=pyatspi.ROLE_PAGE_TAB))
    # Left and Right go along the bottom tabs.
    press_key(s, "Right", pyatspi.ROLE_PAGE_TAB, "Audio")
    press_key(s, "Left", pyatspi.ROLE_PAGE_TAB, "Inicio")
    press_key(s, "Right", pyatspi.ROLE_PAGE_TAB, "Audio")
    walk_category_page_by_keys(s)
    # The audio page: named, its switches and bars say their states and values.
    played = s.mark()
    s.key("Return")
    s.find("Reproductor de audio")
    s.wait_player("audio", since=played, title=AUDIO_TITLES[0], playing=True)
    # A player key shows nothing focusable: what it did is announced. (Paused, the short sample
    # stays on this item while the page is walked.)
    paused = s.mark()
    s.key("k")
    announced(s, "En pausa")
    s.wait_player("audio", since=paused, title=AUDIO_TITLES[0], playing=False)
    seen = {}
    for _ in range(20):
        f = next_stop(s)
        seen.setdefault(f.name, (f.getRole(), s.checked(f), f.description or ""))
        if f.name == "Volumen":
            break
    assert seen.get("Aleatorio", (None,))[:2] == (pyatspi.ROLE_CHECK_BOX, False), seen
    assert seen.get("Silenciar", (None,))[:2] == (pyatspi.ROLE_CHECK_BOX, False), seen
    assert seen.get("Favorito", (None,))[:2] == (pyatspi.ROLE_CHECK_BOX, True), seen
    assert seen.get("Posición del audio", (None,))[0] == pyatspi.ROLE_SLIDER, seen
    assert re.search(TIME_OF, seen["Posición del audio"][2]), seen
    assert seen.get("Volumen", (None, None, ""))[2] == "100 %", seen
    # Closing the page gives the focus back to the tile that opened it, and the category page
    # back to its card.
    s.key("Escape")
    s.absent("Reproductor de audio")
    stop(s, pyatspi.ROLE_LIST_ITEM, AUDIO_TITLES[0])
    s.key("Escape")
    s.absent(AUDIO_CATEGORY, role=pyatspi.ROLE_PANEL)
    stop(s, pyatspi.ROLE_PUSH_BUTTON, AUDIO_CATEGORY)


@journey
def video_controls_by_keyboard(s):
    """While a video plays, its controls stay reachable with Tab; the position bar reads as
    people say a time and holds still while focused; the volume reads in percent."""
    # The lowest quality's sample runs 40 s: it plays on through the walk.
    s.seed_preferences(video_quality="240p")
    start_accepted(s)
    open_category(s, "Video", VIDEO_CATEGORY)
    s.focus(tile(s, VIDEO_TITLES[0]))
    played = s.mark()
    s.key("Return")
    s.find("Reproductor de video: " + VIDEO_TITLES[0])
    s.wait_player("video", since=played, title=VIDEO_TITLES[0], playing=True)
    # Well past the time they hide, untouched, the controls are still there for the keyboard.
    wait_until(lambda: s.value(s.find_all("Posición del video", role=pyatspi.ROLE_SLIDER)[0]) >= 4.5, 30, 0.2,
               "4.5 s played")
    press_key(s, "Tab", pyatspi.ROLE_PUSH_BUTTON, "Retroceder 10 segundos")
    press_key(s, "Tab", pyatspi.ROLE_PUSH_BUTTON, "Pausar")
    press_key(s, "Tab", pyatspi.ROLE_PUSH_BUTTON, "Adelantar 10 segundos")
    bar = press_key(s, "Tab", pyatspi.ROLE_SLIDER, "Posición del video", description=TIME_OF)
    said = bar.description
    # The play goes on (the time beside the bar moves), the bar's reading does not.
    clock = s.find(re.compile(r"^\d+:\d\d / \d+:\d\d$"), role=pyatspi.ROLE_LABEL)
    shown = clock.name
    wait_until(lambda: s.find_all(re.compile(r"^\d+:\d\d / "), role=pyatspi.ROLE_LABEL)[0].name != shown, 10, 0.1,
               "the time to move on")
    assert bar.description == said, "the focused bar moved from %r to %r" % (said, bar.description)
    # Its keys move it, and it says where it went.
    s.key("Right")
    wait_until(lambda: bar.description != said, 5, 0.05, "the bar to move")
    assert re.search(TIME_OF, bar.description), bar.description
    mute = press_key(s, "Tab", pyatspi.ROLE_CHECK_BOX, "Silenciar", checked=False)
    s.key("space")
    stop(s, pyatspi.ROLE_CHECK_BOX, "Silenciar", checked=True)
    wait_until(lambda: s.preferences().get("player_muted") is True, what="mute stored")
    s.key("space")
    stop(s, pyatspi.ROLE_CHECK_BOX, "Silenciar", checked=False)
    assert not s.checked(mute)
    volume = press_key(s, "Tab", pyatspi.ROLE_SLIDER, "Volumen", description=r"^100 %$")
    s.key("Left")
    wait_until(lambda: volume.description == "95 %", 5, 0.05, "the volume at 95 %%")
    # A player key: what it did is announced.
    paused = s.mark()
    s.key("k")
    announced(s, "En pausa")
    s.wait_player("video", since=paused, title=VIDEO_TITLES[0], playing=False)
    # The page shrinks into the mini player; the tile that opened it has the focus again.
    s.key("Escape")
    s.find(re.compile("^Abrir video: "), role=pyatspi.ROLE_PUSH_BUTTON)
    stop(s, pyatspi.ROLE_LIST_ITEM, VIDEO_TITLES[0])


@journey
def search_results_follow_the_field(s):
    """Tab from the search field goes to the results; their number is announced."""
    start_accepted(s)
    open_category(s, "Audio", AUDIO_CATEGORY)
    tile(s, "Canción suave")
    s.key("Escape")
    s.key("ctrl+f")
    field = s.find("Buscar", role=pyatspi.ROLE_TEXT)
    s.find("Búsqueda", role=pyatspi.ROLE_PANEL)
    stop(s, pyatspi.ROLE_TEXT, "Buscar")
    s.type_text("cancion sua")
    tile(s, "Canción suave")
    announced(s, re.compile(r"^\d+ resultados?$"))
    press_key(s, "Tab", pyatspi.ROLE_LIST_ITEM, "Canción suave")
    press_key(s, "shift+Tab", pyatspi.ROLE_TEXT, "Buscar")
    s.key("ctrl+a")
    s.type_text("zzzz")
    announced(s, "Sin resultados")
    assert field.getState().contains(pyatspi.STATE_FOCUSED)


class OrcaSpeech:
    """Orca as start_screen_reader starts it, speaking to no device (its speech service is a
    socket nobody serves), with its debug log on a terminal so that each line comes as it is
    written: the "SPEECH OUTPUT" lines are what it said."""

    def __init__(self, s):
        import pty
        import threading
        self.lines = []
        self._heard = 0
        self._lock = threading.Lock()
        master, slave = pty.openpty()
        prefs = s.path("orca")
        os.makedirs(prefs, exist_ok=True)
        before = len(registered_event_listeners())
        env = s.env(SPEECHD_ADDRESS="unix_socket:" + s.path("no-speech", "speechd.sock"))
        self.proc = subprocess.Popen(ORCA_ALONE + ["orca", "--replace", "-d", "braille,sound", "-u", prefs,
                                                  "--debug-file", "/dev/stdout"],
                                     env=env, stdin=subprocess.DEVNULL, stdout=slave, stderr=subprocess.DEVNULL)
        os.close(slave)
        self._master = master
        threading.Thread(target=self._read, daemon=True).start()
        wait_until(lambda: self.proc.poll() is not None or len(registered_event_listeners()) > before, 60, 0.2,
                   "orca to listen")
        if self.proc.poll() is not None:
            raise JourneyFailure("orca ended as it started (%s)" % self.proc.returncode)
        # It says so once it follows the desktop.
        self.wait_said(r"^Lector de pantalla activado|^Screen reader on", timeout=60)

    def _read(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self._master, 65536)
            except OSError:
                return
            if not chunk:
                return
            pending += chunk
            *done, pending = pending.split(b"\n")
            for raw in done:
                m = re.search(r"SPEECH OUTPUT: '(.*?)'\s*(\{.*\})?\s*$", raw.decode("utf-8", "replace"))
                if m:
                    with self._lock:
                        self.lines.append(m.group(1).strip())

    def said(self):
        with self._lock:
            return list(self.lines)

    def heard(self, pattern, timeout=20):
        """Waits for Orca to say something matching pattern after what it was last heard saying."""
        def found():
            said = self.said()
            for i in range(self._heard, len(said)):
                if re.search(pattern, said[i]):
                    self._heard = i + 1
                    return said[i]
            return None
        return wait_until(found, timeout, 0.05, "orca to say %r (it said %r)" % (pattern, self.said()[self._heard:][-8:]))

    def wait_said(self, pattern, since=0, timeout=20):
        """Waits for Orca to say something matching pattern (after the mark since)."""
        return wait_until(lambda: next((l for l in self.said()[since:] if re.search(pattern, l)), None),
                          timeout, 0.05, "orca to say %r (it said %r)" % (pattern, self.said()[since:][-5:]))

    def stop(self):
        """Ends Orca as a desktop does (SIGTERM); its namespace goes with it."""
        try:
            with open("/proc/%d/task/%d/children" % (self.proc.pid, self.proc.pid)) as f:
                inside = [int(p) for p in f.read().split()]
        except OSError:
            inside = []
        for pid in inside:
            try:
                os.kill(pid, signal.SIGTERM)
            except OSError:
                pass
        try:
            self.proc.wait(20)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait(20)
        os.close(self._master)


def orca_can_run():
    if not shutil.which("orca"):
        return False
    if subprocess.run(ORCA_ALONE + ["true"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode != 0:
        print("orca: not started, as it would end the other Orcas of this user")
        return False
    return True


@journey
def keyboard_walk_under_orca(s):
    """The category walk of keyboard_walk and the audio page with Orca running, each step once
    Orca has said it: it names each control with its role and state, says the switch of a state,
    the pin's snack bar, a player key's outcome, the position as a time, the pages, and the tile
    and the card the focus goes back to. Its transcript is printed (and written to
    $BRELTA_ORCA_TRANSCRIPT when set)."""
    start_accepted(s)
    s.find("Puerto dorado", role=pyatspi.ROLE_LABEL, timeout=20)
    if not orca_can_run():
        print("orca: not run; the walk is checked through the tree alone")
        s.focus(s.find("Inicio", role=pyatspi.ROLE_PAGE_TAB))
        press_key(s, "Right", pyatspi.ROLE_PAGE_TAB, "Audio")
        walk_category_page_by_keys(s)
        return
    orca = OrcaSpeech(s)
    try:
        s.focus(s.find("Inicio", role=pyatspi.ROLE_PAGE_TAB))
        orca.wait_said(r"^Inicio page tab")
        press_key(s, "Right", pyatspi.ROLE_PAGE_TAB, "Audio")
        walk_category_page_by_keys(s, heard=orca.heard)
        orca.heard(r"^" + re.escape(AUDIO_TITLES[0]))
        # The audio page: its name, a player key's outcome, the position as a time.
        played = s.mark()
        s.key("Return")
        s.wait_player("audio", since=played, title=AUDIO_TITLES[0], playing=True)
        orca.heard(r"^Reproductor de audio")
        s.key("k")
        announced(s, "En pausa")
        orca.heard(r"^notification En pausa")
        for _ in range(5):
            if next_stop(s).name == "Posición del audio":
                break
        orca.heard(r"^Posición del audio slider")
        orca.heard(TIME_OF.replace("$", r"\.?$"))
        # Closed, the tile has the focus again; the category page closed, its card.
        s.key("Escape")
        stop(s, pyatspi.ROLE_LIST_ITEM, AUDIO_TITLES[0])
        orca.heard(r"^" + re.escape(AUDIO_TITLES[0]))
        s.key("Escape")
        s.absent(AUDIO_CATEGORY, role=pyatspi.ROLE_PANEL)
        stop(s, pyatspi.ROLE_PUSH_BUTTON, AUDIO_CATEGORY)
        orca.heard(r"^" + re.escape(AUDIO_CATEGORY) + " push button")
    finally:
        orca.stop()
        transcript = "\n".join(orca.said())
        print("---- orca said ----\n" + transcript)
        if os.environ.get("BRELTA_ORCA_TRANSCRIPT"):
            with open(os.environ["BRELTA_ORCA_TRANSCRIPT"], "w") as f:
                f.write(transcript + "\n")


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


# ---- the downloads page: the queue's jobs and the stored downloads -----------------------------
def page_picture(s, name):
    """With BRELTA_JOURNEY_PICTURES set to a folder, the screen as it is now, to look at."""
    folder = os.environ.get("BRELTA_JOURNEY_PICTURES")
    if folder:
        subprocess.run(["import", "-window", "root", os.path.join(folder, name + ".png")], check=False)


@journey
def downloads_page_lists_size_and_space(s):
    """A downloaded item is on the collection's downloads page with its file's size, above it what
    music and videos take and the free space."""
    start_accepted(s)
    open_category(s, "Audio", AUDIO_CATEGORY)
    s.press(tile_button(s, AUDIO_TITLES[0], "Descargar"))
    s.find("Borrar descarga", role=pyatspi.ROLE_PUSH_BUTTON, root=tile(s, AUDIO_TITLES[0]), timeout=30)
    wait_until(lambda: len(s.media_files()) == 1, what="the downloaded file")
    tab(s, "Colección")
    s.press("Descargas", role=pyatspi.ROLE_PAGE_TAB)
    space = s.find(re.compile(r"^Música: .+ · Videos: .+ · Libre: .+"))
    assert not space.name.startswith("Música: 0 "), space.name
    # The stored row tells the file's size (its job, while the queue still finishes it, tells its
    # state instead): each look finds the rows again.
    size = re.compile(r"\d+([.,]\d)? (bytes|[kKMG]B)")
    wait_until(lambda: any(size.search(r.description or "")
                           for r in s.find_all(AUDIO_TITLES[0], pyatspi.ROLE_LIST_ITEM)),
               what="the stored row with its size")
    for name in ("Fecha", "Tamaño", "Nombre"):
        s.find(name, role=pyatspi.ROLE_PAGE_TAB)
    s.find("Eliminar descargas antiguas", role=pyatspi.ROLE_PUSH_BUTTON)
    page_picture(s, "downloads-stored")


@journey
def downloads_page_pauses_and_resumes(s):
    """A slow download of a download-all is paused from its row on the downloads page, then resumed;
    it finishes and its file is the served one."""
    start_accepted(s)
    open_category(s, "Audio", AUDIO_CATEGORY)
    s.server.control("throttle", path="/media/*", bps=3000)
    s.press("Descargar todo", role=pyatspi.ROLE_PUSH_BUTTON)
    tab(s, "Colección")
    s.press("Descargas", role=pyatspi.ROLE_PAGE_TAB)
    s.find(re.compile(r"^Cola de descargas \(\d+\)$"))
    # Not stored yet: the only row of that title is its job's.
    row = s.find(AUDIO_TITLES[0], role=pyatspi.ROLE_LIST_ITEM, timeout=30)
    s.press("Pausar", role=pyatspi.ROLE_PUSH_BUTTON, root=row)
    s.find("En pausa", root=row)
    page_picture(s, "downloads-paused")
    s.find("Reanudar", role=pyatspi.ROLE_PUSH_BUTTON, root=row)
    s.server.control("clear")
    s.press("Reanudar", role=pyatspi.ROLE_PUSH_BUTTON, root=row)
    wait_until(lambda: any(r.get("title") == AUDIO_TITLES[0] for r in (s.downloads_index() or [])), timeout=60,
               what="the resumed item stored")


@journey
def downloads_page_deletes_watched_and_old(s):
    """From the downloads page: the watched videos go, then the downloads older than 30 days; what
    is newer or unwatched stays, files and index alike."""
    start_accepted(s)
    download_from(s, "Audio", AUDIO_CATEGORY, AUDIO_TITLES[:2])
    download_from(s, "Video", VIDEO_CATEGORY, VIDEO_TITLES[:2])
    wait_until(lambda: len(s.media_files()) == 4, what="four files")
    # As an earlier session would have left them: the first video watched, the first song
    # downloaded 40 days ago.
    s.stop()
    records = s.downloads_index()
    by_title = {r["title"]: r for r in records}
    s.seed_preferences(watched=[by_title[VIDEO_TITLES[0]]["guid"]])
    old = by_title[AUDIO_TITLES[0]]
    when = datetime.datetime.strptime(old["downloadDate"][:19], "%Y-%m-%dT%H:%M:%S") - datetime.timedelta(days=40)
    old["downloadDate"] = when.strftime("%Y-%m-%dT%H:%M:%S") + old["downloadDate"][19:]
    index_path = [os.path.join(b, "downloaded_items.json") for b, _, f in os.walk(s.path("localappdata"))
                  if "downloaded_items.json" in f][0]
    with open(index_path, "w") as f:
        json.dump(records, f)
    s.start()
    s.find("Inicio", role=pyatspi.ROLE_PAGE_TAB, timeout=20)
    tab(s, "Colección")
    s.press("Descargas", role=pyatspi.ROLE_PAGE_TAB)
    s.press(re.compile(r"^Videos \(2\)$"), role=pyatspi.ROLE_PAGE_TAB)
    s.press("Eliminar videos vistos", role=pyatspi.ROLE_PUSH_BUTTON)
    dialog = s.find("¿Eliminar videos vistos?", role=pyatspi.ROLE_ALERT)
    s.press("Eliminar", role=pyatspi.ROLE_PUSH_BUTTON, root=dialog)
    wait_until(lambda: sorted(r["title"] for r in s.downloads_index()) ==
               sorted(AUDIO_TITLES[:2] + VIDEO_TITLES[1:2]), what="the watched video gone from the index")
    assert len(s.media_files()) == 3, s.media_files()
    s.press(re.compile(r"^Música \(2\)$"), role=pyatspi.ROLE_PAGE_TAB)
    s.press("Eliminar descargas antiguas", role=pyatspi.ROLE_PUSH_BUTTON)
    s.press("De más de 30 días", role=pyatspi.ROLE_MENU_ITEM)
    dialog = s.find("¿Eliminar descargas de más de 30 días?", role=pyatspi.ROLE_ALERT)
    s.press("Eliminar", role=pyatspi.ROLE_PUSH_BUTTON, root=dialog)
    wait_until(lambda: sorted(r["title"] for r in s.downloads_index()) ==
               sorted(AUDIO_TITLES[1:2] + VIDEO_TITLES[1:2]), what="the old song gone from the index")
    assert len(s.media_files()) == 2, s.media_files()
    s.absent(AUDIO_TITLES[0], role=pyatspi.ROLE_LIST_ITEM)
    s.find(AUDIO_TITLES[1], role=pyatspi.ROLE_LIST_ITEM)
    page_picture(s, "downloads-after-deletions")


# ---- desktop: checking the stored downloads ----------------------------------------------------

@journey
def verify_downloads_finds_a_damaged_file(s):
    """A stored file damaged on disk is found by "Verificar descargas", downloaded again from
    there, and a second check finds everything fine."""
    start_accepted(s)
    open_category(s, "Audio", AUDIO_CATEGORY)
    s.press(tile_button(s, AUDIO_TITLES[0], "Descargar"))
    s.find("Borrar descarga", role=pyatspi.ROLE_PUSH_BUTTON, root=tile(s, AUDIO_TITLES[0]), timeout=30)
    wait_until(lambda: len(s.media_files()) == 1, what="the downloaded file")
    path = s.media_files()[0]
    with open(path, "rb") as f:
        good = f.read()
    damaged = bytearray(good)
    damaged[len(damaged) // 2] ^= 0x01
    with open(path, "wb") as f:
        f.write(bytes(damaged))
    # The desktop's key for the settings, from the category page.
    s.key("ctrl+comma")
    s.press(s.scroll_to("Verificar descargas"))
    s.scroll_to("1 archivo dañado", role=pyatspi.ROLE_LABEL, timeout=30)
    again = s.scroll_to("Descargar de nuevo", role=pyatspi.ROLE_PUSH_BUTTON)
    s.find(AUDIO_TITLES[0], role=pyatspi.ROLE_LABEL, root=again.parent)
    s.press(again)

    def fixed():
        with open(path, "rb") as f:
            return f.read() == good
    wait_until(fixed, 30, what="the file downloaded again")
    s.press(s.scroll_to("Verificar descargas"))
    s.scroll_to("Todas las descargas están bien", role=pyatspi.ROLE_LABEL, timeout=30)
    s.absent("Descargar de nuevo", role=pyatspi.ROLE_PUSH_BUTTON)


@journey
def download_choices_are_kept(s):
    """The download rows of the settings store what the queue reads."""
    start_accepted(s)
    s.key("ctrl+comma")
    s.press(s.scroll_to("Descargas simultáneas"))
    s.press(s.find("4", role=pyatspi.ROLE_MENU_ITEM))
    wait_until(lambda: str(s.preferences().get("download_concurrency")) == "4", what="the concurrency stored")
    s.press(s.scroll_to("Límite de velocidad"))
    s.press(s.find("0,5 MB/s", role=pyatspi.ROLE_MENU_ITEM))
    wait_until(lambda: s.preferences().get("download_bandwidth") == 500000, what="the limit stored")
    s.press(s.scroll_to("Descargar con conexión medida", role=pyatspi.ROLE_CHECK_BOX))
    wait_until(lambda: s.preferences().get("download_on_metered") is True, what="the metered choice stored")
    s.restart()
    s.find("Inicio", role=pyatspi.ROLE_PAGE_TAB, timeout=20)
    s.key("ctrl+comma")
    for row_name, value in (("Descargas simultáneas", "4"), ("Límite de velocidad", "0,5 MB/s")):
        s.scroll_to(row_name, role=pyatspi.ROLE_LIST_ITEM)
        # The page may still be settling from the scroll and draw its rows anew: each look finds
        # the row again.
        wait_until(lambda: any(s.find_all(value, pyatspi.ROLE_LABEL, row)
                               for row in s.find_all(row_name, pyatspi.ROLE_LIST_ITEM)),
                   what="%r showing %r" % (row_name, value))

# ---- download queue ----------------------------------------------------------------------------

def md5_of(path):
    import hashlib
    with open(path, "rb") as f:
        return hashlib.md5(f.read()).hexdigest()


def served_md5s(record):
    """The MD5 of every file the sample server gives for a stored record's catalogue entry."""
    import hashlib
    import urllib.request
    found = set()
    for f in record.get("files", []):
        url = f.get("progressiveDownloadURL", "")
        if url.startswith("http://127.0.0.1") or url.startswith("http://localhost"):
            with urllib.request.urlopen(url, timeout=10) as r:
                found.add(hashlib.md5(r.read()).hexdigest())
    return found


@journey
def download_all_survives_a_restart(s):
    """A category's download-all, the program closed while it is on its way: started again, the
    queue goes on by itself and every stored file is the one the catalogue names."""
    start_accepted(s)
    open_category(s, "Audio", AUDIO_CATEGORY)
    s.server.control("throttle", path="/media/*", bps=20000)
    s.press("Descargar todo", role=pyatspi.ROLE_PUSH_BUTTON)
    s.find("Cancelar descargas", role=pyatspi.ROLE_PUSH_BUTTON)
    wait_until(lambda: len(s.media_files()) >= 1, 60, 0.2, "the first item stored")
    queue = [os.path.join(base, "download_queue.json") for base, _, files in os.walk(s.path("localappdata"))
             if "download_queue.json" in files]
    assert queue, "no download_queue.json beside the downloads index"
    s.stop()
    stored_before = len(s.media_files())
    assert stored_before < len(AUDIO_TITLES), "everything was stored before the program closed"
    with open(queue[0]) as f:
        jobs = json.load(f)["jobs"]
    assert any(j["state"] != "done" for j in jobs), jobs
    s.server.control("clear")
    s.start()
    s.find("Inicio", role=pyatspi.ROLE_PAGE_TAB, timeout=20)
    # Nobody presses anything: the queue read back finishes the category.
    wait_until(lambda: len(s.media_files()) == len(AUDIO_TITLES), 60, 0.5, "every item of the category stored")
    wait_until(lambda: len(s.downloads_index() or []) == len(AUDIO_TITLES), 30, 0.5, "every item indexed")
    records = s.downloads_index()
    by_name = {}
    for r in records:
        by_name[str(r.get("guid", r.get("title", "")))] = r
    for path in s.media_files():
        name = os.path.splitext(os.path.basename(path))[0]
        record = by_name.get(name)
        assert record is not None, "a stored file without its record: " + path
        md5 = md5_of(path)
        assert record.get("fileChecksum") == md5, (path, record.get("fileChecksum"), md5)
        assert md5 in served_md5s(record), "stored file differs from the served one: " + path
        if record.get("files") and record["files"][0].get("checksum"):
            assert md5 in {f.get("checksum", "").lower() for f in record["files"]}, path
    s.stop()


@journey
def dropped_download_resumes(s):
    """The connection drops halfway through a tile's download: the queue tries again and asks
    only for the rest, and the stored file is whole."""
    start_accepted(s)
    open_category(s, "Audio", AUDIO_CATEGORY)
    s.server.control("clearlog")
    s.server.control("dropafter", path="/media/*", bytes=8000, times=1)
    s.press(tile_button(s, AUDIO_TITLES[0], "Descargar"))
    s.find("Borrar descarga", role=pyatspi.ROLE_PUSH_BUTTON, root=tile(s, AUDIO_TITLES[0]), timeout=30)
    wait_until(lambda: len(s.media_files()) == 1, what="the downloaded file")
    media = [r for r in s.server.log()["requests"] if r["path"].startswith("/media/")]
    assert len(media) == 2, media
    ranges = [v for r in media for k, v in r["headers"].items() if k.lower() == "range"]
    assert ranges == ["bytes=8000-"], ranges
    record = (s.downloads_index() or [None])[0]
    assert record and record.get("fileChecksum") == md5_of(s.media_files()[0]), record
    assert md5_of(s.media_files()[0]) in served_md5s(record), "the resumed file differs from the served one"
    s.stop()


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
