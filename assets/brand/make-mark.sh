#!/usr/bin/env bash
# Draws the brand's mark and logo in the kit's colours (src/app/ui/qv_tokens.h),
# from the same pieces as the start-up wordmark (make-splash.sh): a bold "L",
# the amber cap and the teal bar.
#   mark.png   200 × 200, transparent: for dark grounds (the sign-in screen's
#              aurora, the navy tile beside the name); mark@2x.png for HiDPI.
#   logo.png   84 × 84, the mark on the aurora's navy-to-violet diagonal, full
#              bleed (the about screen rounds its corners); logo@2x.png too.
# Each is drawn once on an 800 × 800 board and scaled down. Run again after
# changing it; the PNGs are committed.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
bold=/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf
navy='#0D0D54'
deep_violet='#2B1F86'
violet='#6A5ACD'
teal='#1B9BC0'
amber='#F4B740'
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
board=(-size 800x800 xc:none)

# The letter, white, standing on the bar.
convert "${board[@]}" -font "$bold" -pointsize 600 -fill white -gravity center \
    -annotate -40+10 'L' "$work/letter.png"
convert "${board[@]}" -fill "$teal" -draw 'roundrectangle 190,640 610,684 22,22' "$work/bar.png"
# The cap: a board seen from the front, the crown under it and the tassel,
# tipped a little and set on the letter's stem.
convert "${board[@]}" -fill "$amber" -draw 'polygon 160,330 300,272 440,330 300,388' \
    -draw 'roundrectangle 222,352 378,420 14,14' \
    -stroke "$amber" -strokewidth 12 -draw 'line 418,334 418,440' \
    -stroke none -draw 'circle 418,450 418,468' \
    -distort SRT '300,340 1 -12 312,200' "$work/cap.png"
convert "$work/letter.png" "$work/bar.png" -composite "$work/cap.png" -composite "$work/mark.png"

# Stripped of dates and other chunks, so that drawing again changes no byte.
out=(-depth 8 -strip)
convert "$work/mark.png" -resize 400x400 "${out[@]}" mark@2x.png
convert "$work/mark.png" -resize 200x200 "${out[@]}" mark.png

convert -size 800x800 -define gradient:angle=135 "gradient:$navy-$violet" \
    \( -size 800x800 radial-gradient:"$deep_violet"-none \) -compose over -composite \
    \( "$work/mark.png" -resize 600x600 \) -gravity center -compose over -composite \
    "$work/logo.png"
convert "$work/logo.png" -resize 168x168 "${out[@]}" logo@2x.png
convert "$work/logo.png" -resize 84x84 "${out[@]}" logo.png
