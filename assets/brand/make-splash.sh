#!/usr/bin/env bash
# Draws the five layers of the start-up wordmark on one 1400 × 560 artboard
# (transparent PNGs that line up when stacked). Run again after changing it;
# the PNGs are committed. BrandSplash.qml loads only the drawn part of each
# layer (its sourceClipRect, with a margin): keep those rectangles in step
# when a layer's drawing moves or grows.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
bold=/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf
regular=/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf
board=(-size 1400x560 xc:none)
convert "${board[@]}" -font "$bold" -pointsize 190 -fill '#0D0D54' -annotate +100+330 'Lumen' splash-wordmark-lumen.png
convert "${board[@]}" -font "$bold" -pointsize 190 -fill '#6A5ACD' -annotate +772+330 'pad' splash-wordmark-pad.png
convert "${board[@]}" -fill '#1B9BC0' -draw 'roundrectangle 766,405 1106,427 11,11' splash-bar.png
convert "${board[@]}" -fill '#F4B740' -draw 'polygon 1040,120 1140,80 1240,120 1140,160' \
    -fill '#F4B740' -draw 'rectangle 1095,135 1185,175' -stroke '#F4B740' -strokewidth 6 -draw 'line 1225,118 1225,185' splash-cap.png
convert "${board[@]}" -font "$regular" -pointsize 44 -fill '#6D6A7B' -annotate +880+500 'by Quorvel' splash-by.png
