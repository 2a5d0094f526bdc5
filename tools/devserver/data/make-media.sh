#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brelta developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the small media files and artwork of the sample catalogue (committed; rerun only to change
# them). Needs ffmpeg and ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/files"
mkdir -p media img assets/m/502016501/univ/art

ff() { ffmpeg -hide_banner -loglevel error -y "$@"; }

# Audio: a few seconds each, mono mp3, different pitches so a listener hears the queue move on.
ff -f lavfi -i "sine=frequency=440:duration=4" -ac 1 -b:a 48k media/tone-a.mp3
ff -f lavfi -i "sine=frequency=523.25:duration=5" -ac 1 -b:a 48k media/tone-b.mp3
ff -f lavfi -i "sine=frequency=659.25:duration=3" -ac 1 -b:a 48k media/tone-c.mp3

# Video: tiny pictures, H.264 + AAC, index at the front so streaming can start at once.
ff -f lavfi -i "testsrc2=size=320x180:rate=24:duration=4" -f lavfi -i "sine=frequency=330:duration=4" \
   -c:v libx264 -profile:v baseline -pix_fmt yuv420p -crf 32 -c:a aac -b:a 48k -ac 1 \
   -movflags +faststart -shortest media/sample-720p.mp4
ff -f lavfi -i "smptebars=size=256x144:rate=24:duration=4" -f lavfi -i "sine=frequency=392:duration=4" \
   -c:v libx264 -profile:v baseline -pix_fmt yuv420p -crf 34 -c:a aac -b:a 48k -ac 1 \
   -movflags +faststart -shortest media/sample-360p.mp4
# The lowest quality runs 40 s: long enough for the player keys' 10-second seeks.
ff -f lavfi -i "testsrc=size=160x90:rate=12:duration=40" -f lavfi -i "sine=frequency=294:duration=40" \
   -c:v libx264 -profile:v baseline -pix_fmt yuv420p -crf 40 -c:a aac -b:a 24k -ac 1 \
   -movflags +faststart -shortest media/sample-240p.mp4

# Artwork: one square and one 16:9 picture per colour theme.
im=convert
[ -x /usr/bin/convert ] && im=/usr/bin/convert
themes=("teal:#0b6e72:#7fd1b9" "violet:#3b1f6e:#b48ee0" "amber:#7a4a05:#f2c14e" "crimson:#6e1024:#f07c8f"
        "ocean:#0d2b5e:#5fa8f0" "forest:#173d1a:#8fcf7a" "slate:#232a33:#9aa7b8" "sunset:#6b2a0e:#f5a25d")
for t in "${themes[@]}"; do
  IFS=: read -r name c1 c2 <<<"$t"
  $im -size 240x240 "gradient:${c1}-${c2}" -fill white -font DejaVu-Sans-Bold -pointsize 26 \
      -gravity center -annotate +0+0 "Brelta\n${name}" -quality 70 "img/${name}-sqr.jpg"
  $im -size 320x180 "gradient:${c2}-${c1}" -rotate 90 -resize 320x180\! -fill white -font DejaVu-Sans-Bold \
      -pointsize 24 -gravity southwest -annotate +14+12 "Brelta ${name}" -quality 70 "img/${name}-lss.jpg"
done
# Category artwork (the service's "wss" family): a wide picture per theme, drawn differently from the
# items' pictures so that a category's own picture can be told from its first item's.
for t in "${themes[@]}"; do
  IFS=: read -r name c1 c2 <<<"$t"
  $im -size 320x180 "radial-gradient:${c2}-${c1}" -fill white -font DejaVu-Sans-Bold -pointsize 26 \
      -gravity center -annotate +0+0 "${name^}" -quality 70 "img/${name}-wss.jpg"
done
$im -size 320x180 "gradient:#4A6DA7-#0A0A0A" -fill white -font DejaVu-Sans-Bold -pointsize 22 \
    -gravity center -annotate +0+0 "Brelta" -quality 70 assets/m/502016501/univ/art/502016501_univ_lsr_md.jpg
