#!/usr/bin/env bash
# Makes the page pictures of the sample backend's page documents under $1:
# "pages/<document>/<n>.jpg", A4 at 150 dpi, drawn by ffmpeg. The printed part
# sits inside wide white margins (so the reader's trimming shows); page 3 has
# little on it and the last page is printed edge to edge (shown untrimmed).
set -euo pipefail
out="$1"
doc="$out/pages/kinematics-dpp"
mkdir -p "$doc"
pages=6
for n in $(seq 1 "$pages"); do
    filters="drawtext=text='Daily practice problems 1':x=150:y=150:fontsize=46:fontcolor=0x0D0D54"
    filters+=",drawtext=text='Page $n of $pages':x=150:y=214:fontsize=26:fontcolor=0x6D6A7B"
    if [ "$n" -eq 3 ]; then
        filters+=",drawbox=x=150:y=290:w=520:h=14:color=0x9A98A8:t=fill"
        filters+=",drawbox=x=150:y=330:w=380:h=14:color=0x9A98A8:t=fill"
    elif [ "$n" -eq "$pages" ]; then
        filters+=",drawbox=x=0:y=0:w=1240:h=1754:color=0xEEEBFA:t=fill"
        filters+=",drawbox=x=20:y=20:w=1200:h=1714:color=0x6A5ACD:t=6"
        filters+=",drawtext=text='Answer key':x=150:y=150:fontsize=46:fontcolor=0x0D0D54"
    else
        for q in 0 1 2 3; do
            y=$((300 + q * 330))
            filters+=",drawtext=text='Q$((q + 1 + (n - 1) * 4)).':x=150:y=$y:fontsize=30:fontcolor=0x26233F"
            for l in 0 1 2 3; do
                w=$((l % 2 == 0 ? 860 : 700))
                filters+=",drawbox=x=220:y=$((y + 8 + l * 44)):w=$w:h=14:color=0x9A98A8:t=fill"
            done
            filters+=",drawbox=x=220:y=$((y + 190)):w=420:h=90:color=0x6A5ACD@0.25:t=fill"
        done
    fi
    ffmpeg -y -nostdin -loglevel error -f lavfi -i "color=white:size=1240x1754" -frames:v 1 \
        -vf "$filters" -q:v 4 "$doc/$n.jpg"
done
