#!/usr/bin/env bash
# Makes the pictures the brain-break picture sets name under $1/games: lab
# glassware for memory match and elements for odd one out, each a labelled
# tile in a colour of its group (metals blue, gases green, the rest amber).
set -euo pipefail
out="$1/games"
mkdir -p "$out"

tile() { # name colour caption
    ffmpeg -y -nostdin -loglevel error -f lavfi -i "color=c=$2:size=256x256" -frames:v 1 \
        -vf "drawbox=x=16:y=16:w=224:h=224:color=white@0.85:t=fill,drawbox=x=16:y=16:w=224:h=224:color=$2:t=6,drawtext=text='$3':x=(w-text_w)/2:y=(h-text_h)/2:fontsize=34:fontcolor=0x26233F" \
        "$out/$1.png"
}
tile beaker 0xF4B740 "Beaker"
tile flask 0xF4B740 "Flask"
tile test-tube 0xF4B740 "Test tube"
tile burette 0xF4B740 "Burette"
tile iron 0x1B9BC0 "Fe"
tile copper 0x1B9BC0 "Cu"
tile zinc 0x1B9BC0 "Zn"
tile sodium 0x1B9BC0 "Na"
tile sulphur 0xF4B740 "S"
tile oxygen 0x17795C "O"
tile nitrogen 0x17795C "N"
tile neon 0x17795C "Ne"
