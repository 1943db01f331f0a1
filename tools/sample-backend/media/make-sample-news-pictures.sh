#!/usr/bin/env bash
# Makes the pictures the sample news, shorts and gallery name (data/areas/
# news.json) under $1: post photos and the lab tour's poster in news/, the
# shorts' posters (portrait) in shorts/, album photos and the annual day
# video's poster in gallery/. Each is a diagonal two-colour gradient with a
# soft panel and its caption in the middle, so every picture is told apart at
# a glance.
set -euo pipefail
out="$1"
mkdir -p "$out/news" "$out/shorts" "$out/gallery"
captions="$(mktemp -d)"
trap 'rm -rf "$captions"' EXIT

# picture file width height colour-from colour-to caption
picture() {
    local file="$1" w="$2" h="$3" caption="$captions/$(basename "$1").txt"
    printf '%s' "$6" > "$caption"
    local size=$((w < h ? w / 14 : h / 14))
    # Shapes and the caption stay near the middle, so a picture cropped to
    # any box still shows them.
    local shapes="drawbox=x=$((w / 2 - h / 3)):y=$((h / 8)):w=$((h * 2 / 3)):h=$((h * 3 / 4)):color=white@0.12:t=fill"
    shapes+=",drawbox=x=0:y=$((h / 2 - size)):w=$w:h=$((size * 2)):color=black@0.28:t=fill"
    shapes+=",drawtext=textfile='$caption':x=(w-text_w)/2:y=(h-text_h)/2:fontsize=$size:fontcolor=white"
    ffmpeg -y -nostdin -loglevel error \
        -f lavfi -i "gradients=s=${w}x${h}:c0=$4:c1=$5:x0=0:y0=0:x1=$w:y1=$h:n=2" \
        -frames:v 1 -vf "$shapes" -q:v 5 "$out/$file"
}
photo() { picture "$1" 960 720 "$2" "$3" "$4"; }
poster() { picture "$1" 1280 720 "$2" "$3" "$4"; }
portrait() { picture "$1" 540 960 "$2" "$3" "$4"; }

violet=0x6A5ACD navy=0x2B1F86 teal=0x1B9BC0 coral=0xFF7E6B green=0x17795C amber=0xF4B740 red=0xC4342A

photo news/att-toppers-stage.jpg $navy $violet "The toppers on stage"
photo news/att-toppers-group.jpg $violet $coral "With their teachers"
poster news/att-lab-tour-poster.jpg $teal $navy "Lab tour"
photo news/att-note-01.jpg $amber $coral "Doubt class at 6 pm"
photo news/att-note-04.jpg $green $teal "Parent-teacher meeting"
photo news/att-note-07.jpg $coral $red "Chemistry batch"
photo news/att-note-10.jpg $navy $teal "Guest lecture"
photo news/att-note-13.jpg $teal $green "Wi-Fi upgrade"
photo news/att-note-16.jpg $amber $green "New bus route"

portrait shorts/short-newtons-cradle.jpg $navy $teal "Newton's cradle"
portrait shorts/short-projectile-trick.jpg $violet $coral "The 45° trick"
portrait shorts/short-mitosis.jpg $green $teal "Mitosis"
portrait shorts/short-percent.jpg $amber $coral "Percent change"
portrait shorts/short-ielts-tfng.jpg $red $violet "True, False, Not given"
portrait shorts/short-free-body.jpg $navy $violet "Free-body diagrams"
portrait shorts/short-cell-organelles.jpg $green $amber "Organelles"
portrait shorts/short-ratio.jpg $coral $amber "Ratios"
portrait shorts/short-gauss.jpg $teal $violet "Gauss's law"
portrait shorts/short-speaking.jpg $violet $teal "Speaking part 2"
portrait shorts/short-friction.jpg $red $amber "Friction"
portrait shorts/short-topper-tips.jpg $navy $coral "Morning routine"
portrait shorts/short-memory.jpg $teal $green "Formula stories"
portrait shorts/short-exam-day.jpg $coral $violet "Exam day"
portrait shorts/n1-short-villi.jpg $green $red "Villi"

poster gallery/annual-video-poster.jpg $violet $navy "The welcome dance"
photo gallery/annual-01.jpg $amber $red "Lighting the lamp"
photo gallery/annual-02.jpg $violet $coral "The welcome dance"
photo gallery/annual-03.jpg $navy $violet "The Physics of Love"
photo gallery/annual-04.jpg $amber $coral "Prize giving"
photo gallery/annual-05.jpg $teal $navy "Toppers with the director"
photo gallery/annual-06.jpg $green $teal "Morning batch"
photo gallery/annual-07.jpg $navy $teal "Evening batch"
photo gallery/annual-08.jpg $coral $violet "Vote of thanks"
photo gallery/fair-01.jpg $teal $green "Hydro plant model"
photo gallery/fair-02.jpg $red $amber "Projectile launcher"
photo gallery/fair-03.jpg $coral $red "DNA from a strawberry"
photo gallery/fair-04.jpg $amber $green "Solar cooker"
photo gallery/fair-05.jpg $navy $green "The judges' round"
photo gallery/felicitation-02.jpg $teal $violet "Parents in the audience"
photo gallery/felicitation-03.jpg $green $navy "The teachers' table"
photo gallery/felicitation-04.jpg $coral $amber "Cake!"
# Last: the build checks for this one.
photo gallery/felicitation-01.jpg $violet $amber "Ananya's award"
