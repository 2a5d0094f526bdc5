#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Brelta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the sample catalogue's JSON (catalog/<LANG>/<key>.json, languages.json, alerts/<LANG>.json).

Two shapes are written. The default (catalog/, alerts/) answers as the real public service does:
no "durationFormatted" and no file "format", duplicate files with subtitles burnt in (listed
first), category artwork in families such as "wss", missing or empty images, "parentCategory"
null at the top, alerts as {guid, languageCode, title, body (HTML), type}, and one large category
that the server hands out page by page. The older shape (legacy/catalog/, legacy/alerts/) keeps
what earlier tests were written against; the server serves it with --legacy-shapes.

The output is committed; rerun after editing this file (or after make-media.sh changed the media,
since file sizes and checksums are read from the files). Addresses hold the placeholder {{ORIGIN}},
which the server replaces with its own origin when it answers.

Every title and description here is invented for the sample catalogue.
"""
import hashlib
import json
import os
import shutil

HERE = os.path.dirname(os.path.abspath(__file__))
FILES = os.path.join(HERE, "files")
O = "{{ORIGIN}}"
SIZES = ["xs", "sm", "md", "lg", "xl"]
THEMES = ["teal", "violet", "amber", "crimson", "ocean", "forest", "slate", "sunset"]

LANGS = {
    "E": {"languageCode": "E", "locale": "en", "script": "ROMAN", "direction": "ltr", "isSignLanguage": False},
    "S": {"languageCode": "S", "locale": "es", "script": "ROMAN", "direction": "ltr", "isSignLanguage": False},
}

# key: (parent, type, media kind or None, English name, Spanish name, theme index, item count)
# Containers list their children in display order in CHILDREN.
CATS = {
    "Audio": (None, "container", None, "Audio", "Audio", 4, 0),
    "AudioOriginalSongs": ("Audio", "ondemand", "audio", "Original Songs", "Canciones originales", 0, 5),
    "KingdomMelodies": ("Audio", "ondemand", "audio", "Melodies of Hope", "Melodías de esperanza", 1, 4),
    "SJJMeetings": ("Audio", "ondemand", "audio", "Songs for Meetings", "Canciones para reuniones", 2, 4),
    "SJJChorus": ("Audio", "ondemand", "audio", "Choir Recordings", "Grabaciones de coro", 3, 4),
    "SJJInstrumental": ("Audio", "ondemand", "audio", "Instrumental", "Instrumental", 4, 3),
    "Vocal": ("Audio", "ondemand", "audio", "Vocal Renditions", "Versiones vocales", 5, 3),
    "AudioChildrenSongs": ("Audio", "ondemand", "audio", "Songs for Children", "Canciones para niños", 6, 4),
    "DramaticBibleReadings": ("Audio", "container", None, "Dramatic Readings", "Lecturas dramatizadas", 7, 0),
    "DramaticReadingsPartOne": ("DramaticBibleReadings", "ondemand", "audio", "Readings, Part One",
                                "Lecturas, primera parte", 0, 3),
    "DramaticReadingsPartTwo": ("DramaticBibleReadings", "ondemand", "audio", "Readings, Part Two",
                                "Lecturas, segunda parte", 1, 3),
    "Dramas": ("Audio", "ondemand", "audio", "Audio Dramas", "Dramas en audio", 2, 3),
    "AudioBibleReadings": ("Audio", "ondemand", "audio", "Narrated Readings", "Lecturas narradas", 3, 3),
    "VideoOnDemand": (None, "container", None, "Video", "Video", 0, 0),
    "VODStudio": ("VideoOnDemand", "container", None, "From Our Studio", "Desde nuestro estudio", 6, 0),
    "StudioTalks": ("VODStudio", "ondemand", "video", "Studio Talks", "Charlas del estudio", 7, 4),
    "VODStudioMonthly": ("VODStudio", "ondemand", "video", "Monthly Program", "Programa mensual", 5, 3),
    "VODMusicVideos": ("VideoOnDemand", "container", None, "Music Videos", "Videos musicales", 1, 0),
    "VODOriginalSongs": ("VODMusicVideos", "ondemand", "video", "Original Songs", "Canciones originales", 2, 4),
    "VODSJJMeetings": ("VODMusicVideos", "ondemand", "video", "Meeting Songs", "Canciones de reunión", 3, 3),
    "VODConvMusic": ("VODMusicVideos", "ondemand", "video", "Convention Music", "Música de asambleas", 4, 3),
    "VODSingToJah": ("VODMusicVideos", "ondemand", "video", "Sing Along", "Canta con nosotros", 5, 3),
    "MakingMusic": ("VODMusicVideos", "ondemand", "video", "Making the Music", "Cómo se hizo la música", 6, 3),
    "VODMovies": ("VideoOnDemand", "ondemand", "video", "Movies", "Películas", 7, 3),
    "VODProgramsEvents": ("VideoOnDemand", "ondemand", "video", "Programs and Events", "Programas y eventos", 0, 3),
    "ChildrensSongs": ("VideoOnDemand", "ondemand", "video", "Children's Songs", "Canciones infantiles", 1, 4),
    "DramasGoodNews": ("VideoOnDemand", "ondemand", "video", "Good News Dramas", "Dramas de buenas noticias", 2, 3),
    "BibleBooks": ("VideoOnDemand", "ondemand", "video", "Book Introductions", "Introducciones a los libros", 3, 4),
    "recomendados": (None, "ondemand", "video", "Featured", "Recomendados", 4, 4),
    "LatestVideos": (None, "ondemand", "video", "Latest Videos", "Videos recientes", 5, 6),
}
# Served only in the real shape; large enough that the server answers it in pages.
LARGE_KEY = "AudioCompleteCollection"
LARGE = ("Audio", "ondemand", "audio", "Complete Collection", "Colección completa", 6, 120)
CHILDREN = {}
for k, v in CATS.items():
    if v[0]:
        CHILDREN.setdefault(v[0], []).append(k)

WORDS_E = ["Morning", "Steady", "Quiet", "River", "Harvest", "Open", "Bright", "Hidden", "Gentle", "Lasting",
           "Mountain", "Evening", "Faithful", "Patient", "Wide", "Golden"]
NOUNS_E = ["Light", "Hands", "Road", "Garden", "Promise", "Door", "Voices", "Path", "Shelter", "Friendship",
           "Valley", "Song", "Harbor", "Seeds", "Horizon", "Bridge"]
WORDS_S = ["Mañana", "Firme", "Silencio", "Río", "Cosecha", "Abierta", "Brillante", "Oculto", "Suave", "Duradera",
           "Montaña", "Tarde", "Fiel", "Paciente", "Amplio", "Dorado"]
NOUNS_S = ["Luz", "Manos", "Camino", "Jardín", "Promesa", "Puerta", "Voces", "Senda", "Refugio", "Amistad",
           "Valle", "Canción", "Puerto", "Semillas", "Horizonte", "Puente"]


def md5_of(path):
    with open(path, "rb") as f:
        return hashlib.md5(f.read()).hexdigest()


def file_info(name):
    p = os.path.join(FILES, "media", name)
    return os.path.getsize(p), md5_of(p)


def images(theme, families):
    out = {}
    for fam in families:
        shape = "sqr" if fam in ("sqr", "sqs", "cvr") else "lss"
        url = f"{O}/img/{THEMES[theme % len(THEMES)]}-{shape}.jpg"
        out[fam] = {s: url for s in SIZES}
    return out


def fake_guid(*parts):
    h = hashlib.sha1("/".join(parts).encode()).hexdigest()
    return f"{h[:8]}-{h[8:12]}-{h[12:16]}-{h[16:20]}-{h[20:32]}"


def fmt_hhmm(sec):
    s = int(sec)
    return f"{s // 3600}:{(s % 3600) // 60:02d}" if s >= 3600 else f"0:{s // 60:02d}"


def fmt_minsec(sec):
    s = int(sec)
    return f"{s // 60}m {s % 60}s"


def fmt_display(sec):
    s = int(sec)
    return f"{s // 3600}:{(s % 3600) // 60:02d}:{s % 60:02d}" if s >= 3600 else f"{s // 60}:{s % 60:02d}"


def media_file(name, modified, bit_rate, duration, mimetype, width, height, label, subtitled):
    size, md5 = file_info(name)
    return {
        "progressiveDownloadURL": f"{O}/media/{name}",
        "checksum": md5,
        "filesize": size,
        "modifiedDatetime": modified,
        "bitRate": bit_rate,
        "duration": duration,
        "mimetype": mimetype,
        "frameWidth": width,
        "frameHeight": height,
        "label": label,
        "subtitled": subtitled,
    }


NO_FORMAT = ("Vocal", "DramaticReadingsPartTwo")
AUDIO_FILES = [("tone-a.mp3", 4.0), ("tone-b.mp3", 5.0), ("tone-c.mp3", 3.0)]
counter = [0]


def media_item(lang, key, idx, kind, theme, real):
    """One media item. Variations by position keep every shape the program must cope with."""
    n = counter[0]
    counter[0] += 1
    words, nouns = (WORDS_E, NOUNS_E) if lang == "E" else (WORDS_S, NOUNS_S)
    title = (f"{words[n % 16]} {nouns[(n * 7 + 3) % 16]}" if lang == "E"
             else f"{nouns[(n * 7 + 3) % 16]} {words[n % 16].lower()}")
    if key == LARGE_KEY:  # numbered, so that each of its many items can be told apart
        title = f"{title} {idx + 1}"
    nk_base = f"pub-{key.lower()}_{idx + 1}"
    # The advertised length is a real catalogue-like figure; the sample files themselves are short.
    duration = round(95.5 + (n * 37.713) % 600, 3)
    item = {
        "guid": fake_guid(key, str(idx), kind),
        "languageAgnosticNaturalKey": f"{nk_base}_{'AUDIO' if kind == 'audio' else 'VIDEO'}",
        "naturalKey": f"{nk_base}_{lang}_{'AUDIO' if kind == 'audio' else 'VIDEO'}",
        "type": kind,
        "primaryCategory": key,
        "title": title,
        "description": (f"A short sample {'recording' if kind == 'audio' else 'video'} for the Brelta demo catalogue."
                        if lang == "E" else
                        f"{'Una grabación' if kind == 'audio' else 'Un video'} breve de ejemplo para el catálogo de demostración de Brelta."),
        "firstPublished": f"202{3 + n % 3}-{1 + n % 12:02d}-{1 + (n * 3) % 27:02d}T09:00:00.000Z",
        "duration": duration,
        "durationFormattedHHMM": fmt_hhmm(duration),
        "durationFormattedMinSec": fmt_minsec(duration),
        "tags": ["AllowOnLatestPage"] if kind == "video" and idx % 2 == 0 else [],
        "images": images(theme + idx, ["sqr", "sqs", "cvr"] if kind == "audio" else ["lss", "wss", "sqr", "pnr"]),
        "availableLanguages": ["E", "S", "F", "T", "X", "I"],
        "printReferences": [],
    }
    if idx % 2 == 1:
        item["durationFormatted"] = fmt_display(duration)
    if kind == "audio":
        name, secs = AUDIO_FILES[n % len(AUDIO_FILES)]
        f = media_file(name, "2024-03-18T11:42:07.000Z", 48.0, secs, "audio/mpeg", 0, 0, "48kbps", False)
        # Whether the real service sends "format" is not certain: two categories' files have none.
        if key not in NO_FORMAT:
            f["format"] = "mp3"
        if real:
            f.pop("format", None)
        item["files"] = [f]
    else:
        files = []
        for label, plain, w, h, br in (("360p", "sample-360p.mp4", 256, 144, 160.0),
                                       ("720p", "sample-720p.mp4", 320, 180, 320.0)):
            # The real service lists some labels twice, the copy with subtitles burnt in first.
            burnt = [True, False] if real and idx % 2 == 0 else [False]
            group = []
            for subtitled in burnt:
                name = plain.replace(".mp4", "-subtitled.mp4") if subtitled else plain
                f = media_file(name, "2024-05-02T08:15:31.000Z", br, 4.0, "video/mp4", w, h, label, subtitled)
                if real:
                    f["frameRate"] = 23.976
                if idx % 2 == 0:
                    f["subtitles"] = {"url": f"{O}/media/sample.vtt", "modifiedDatetime": "2024-05-02T08:15:31.000Z",
                                      "checksum": md5_of(os.path.join(FILES, "media", "sample.vtt"))}
                group.append(f)
            files.append(group)
        # Every third video item has only its smaller file, so the "first file" choice is exercised.
        item["files"] = [f for g in (files[:1] if idx % 3 == 2 else files) for f in g]
        # The real service lists more qualities than two; one lower label (a longer file) is listed
        # last, so the quality setting has a third file to choose.
        if real and idx % 3 != 2:
            item["files"].append(media_file("sample-240p.mp4", "2024-05-02T08:15:31.000Z", 40.0, 40.0,
                                            "video/mp4", 160, 90, "240p", False))
    # Items without some members, as the real service sometimes sends them.
    if idx == 2:
        del item["guid"]
    if idx == 1:
        del item["description"]
    if idx == 3:
        del item["images"]
    if idx == 4:
        # The artwork host's path form of "lsr".
        item["images"] = {"lsr": "/assets/m/502016501/univ/art/502016501_univ_lsr_md.jpg"}
    if real:
        item.pop("durationFormatted", None)
        if idx == 2:
            # Only families outside the usual artwork order, in sizes the service really sends.
            fams = images(theme + idx, ["sqs", "cvr"] if kind == "audio" else ["pnr", "wss"])
            item["images"] = {f: ({"lg": v["lg"]} if f == "pnr" else {"lg": v["lg"], "sm": v["sm"]})
                              for f, v in fams.items()}
        if idx == 3 and kind == "video":
            item["images"] = {}
    return item


def cat_info(key):
    return LARGE if key == LARGE_KEY else CATS[key]


REAL_THEME = {"VODMusicVideos": 5}
# Real categories without artwork of their own.
NO_CATEGORY_IMAGES = ("recomendados", "LatestVideos")
EMPTY_CATEGORY_IMAGES = ("Dramas",)


def summary(lang, key, real):
    parent, ctype, kind, en, es, theme, _ = cat_info(key)
    out = {
        "key": key,
        "type": ctype,
        "name": en if lang == "E" else es,
        "description": "",
        "tags": ["JWLExclude"] if key in ("recomendados",) else [],
        "images": images(theme, ["sqr", "lss", "wss", "pnr", "cvr"]),
    }
    if real:
        # Category pictures come in the wide and portrait families, e.g. {"wss": {"sm": ...}}.
        # Containers of the Video tab take colours its other cards do not use.
        picture = f"{O}/img/{THEMES[REAL_THEME.get(key, theme) % len(THEMES)]}-wss.jpg"
        out["images"] = {"wss": {"sm": picture, "lg": picture}, "pnr": {"lg": picture}}
        if key in NO_CATEGORY_IMAGES:
            del out["images"]
        elif key in EMPTY_CATEGORY_IMAGES:
            out["images"] = {}
    return out


def children(key, real):
    out = list(CHILDREN.get(key, []))
    if real and key == LARGE[0]:
        out.append(LARGE_KEY)
    return out


def category(lang, key, real):
    parent, ctype, kind, en, es, theme, count = cat_info(key)
    cat = summary(lang, key, real)
    cat["description"] = (f"Sample category {en} of the Brelta demo catalogue." if lang == "E"
                          else f"Categoría de ejemplo {es} del catálogo de demostración de Brelta.")
    if parent:
        cat["parentCategory"] = {k: v for k, v in summary(lang, parent, real).items() if k in ("key", "name", "type")}
    elif real:
        cat["parentCategory"] = None
    answer = {"category": cat, "language": LANGS[lang]}
    if ctype == "container":
        cat["subcategories"] = [summary(lang, c, real) for c in children(key, real)]
        if real:
            for sub in cat["subcategories"]:
                sub["media"] = []
        else:
            answer["pagination"] = {"limit": 50, "offset": 0, "totalCount": 0}
    else:
        cat["media"] = [media_item(lang, key, i, kind, theme, real) for i in range(count)]
        page = {"limit": 50, "offset": 0, "totalCount": count}
        if not real:
            cat["pagination"] = page
        answer["pagination"] = page
    return answer


LANGUAGES = [
    # code, locale, name, vernacular, script, rtl, sign
    ("E", "en", "English", "English", "ROMAN", False, False),
    ("S", "es", "Spanish", "español", "ROMAN", False, False),
    ("T", "pt", "Portuguese (Brazil)", "Português (Brasil)", "ROMAN", False, False),
    ("F", "fr", "French", "Français", "ROMAN", False, False),
    ("I", "it", "Italian", "Italiano", "ROMAN", False, False),
    ("X", "de", "German", "Deutsch", "ROMAN", False, False),
    ("KO", "ko", "Korean", "한국어", "HANGUL", False, False),
    ("J", "ja", "Japanese", "日本語", "JAPANESE", False, False),
    ("CHS", "cmn-Hans", "Chinese Mandarin (Simplified)", "中文简体（普通话）", "CHINESE", False, False),
    ("A", "ar", "Arabic", "العربية", "ARABIC", True, False),
    ("ASL", "ase", "American Sign Language", "American Sign Language", "ROMAN", False, True),
    ("LSM", "mfs", "Mexican Sign Language", "lengua de señas mexicana", "ROMAN", False, True),
]

ALERTS = {
    "E": [
        {"id": 48213, "title": "Sample catalogue updated",
         "description": "New sample songs and videos were added to the demo catalogue.",
         "url": "/en/news/sample-catalogue-updated/"},
        {"id": 48120, "title": "Welcome to the demo",
         "description": "Everything you see here is served from your own computer.",
         "url": "/en/news/welcome-to-the-demo/"},
    ],
    "S": [
        {"id": "48214", "title": "Catálogo de ejemplo actualizado",
         "description": "Se agregaron canciones y videos de ejemplo al catálogo de demostración.",
         "url": "/es/noticias/catalogo-de-ejemplo-actualizado/"},
        {"id": "48121", "title": "Bienvenido a la demostración",
         "description": "Todo lo que ve aquí se sirve desde su propia computadora.",
         "url": "/es/noticias/bienvenido-a-la-demostracion/"},
    ],
}


def html_body(text, lang):
    more = "Read more" if lang == "E" else "Leer más"
    return f"<p>{text.replace('&', '&amp;')}</p>\n<p>  <a href=\"#\">{more}</a> &nbsp;&#8250;</p>"


def write(path, obj):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(obj, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    vtt = os.path.join(FILES, "media", "sample.vtt")
    if not os.path.exists(vtt):
        with open(vtt, "w", encoding="utf-8") as f:
            f.write("WEBVTT\n\n00:00:00.500 --> 00:00:03.500\nBrelta sample subtitle\n")
    for plain in ("sample-360p.mp4", "sample-720p.mp4"):
        burnt = os.path.join(FILES, "media", plain.replace(".mp4", "-subtitled.mp4"))
        if not os.path.exists(burnt):
            shutil.copyfile(os.path.join(FILES, "media", plain), burnt)
    for real, folder in ((True, HERE), (False, os.path.join(HERE, "legacy"))):
        shutil.rmtree(os.path.join(folder, "catalog"), ignore_errors=True)
        for lang in LANGS:
            counter[0] = 0
            for key in list(CATS) + ([LARGE_KEY] if real else []):
                write(os.path.join(folder, "catalog", lang, key + ".json"), category(lang, key, real))
    write(os.path.join(HERE, "languages.json"), {"languages": [
        {"code": c, "locale": loc, "name": n, "vernacular": v, "script": s, "isRTL": rtl, "isSignLanguage": sign,
         "altSpellings": [n, v], "isLangPair": False, "isCounted": True, "hasWebContent": True}
        for c, loc, n, v, s, rtl, sign in LANGUAGES], "localizedCount": "%d languages" % len(LANGUAGES)})
    for lang, alerts in ALERTS.items():
        write(os.path.join(HERE, "legacy", "alerts", lang + ".json"), {"alerts": [
            dict(a, type="news", lang=lang, publishDate="2026-04-12T10:00:00Z") for a in alerts]})
        # The real shape: "guid" instead of "id", an HTML "body" instead of "description", no "url".
        write(os.path.join(HERE, "alerts", lang + ".json"), {"alerts": [
            {"guid": fake_guid("alert", str(a["id"])), "languageCode": lang, "title": a["title"],
             "body": html_body(a["description"], lang), "type": "news"} for a in alerts]})


if __name__ == "__main__":
    main()
