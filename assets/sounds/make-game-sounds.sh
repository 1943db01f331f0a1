#!/usr/bin/env bash
# Makes the games' sound under $1/assets/sounds, a small mono WAV at 22050 Hz
# that Qt's sound effect plays as it is:
#   game-click.wav  a tap on a game: a short dry tick (40 ms)
# The build runs it; nothing it makes is committed.
set -euo pipefail
out="$1/assets/sounds"
mkdir -p "$out"
wav=(-ar 22050 -ac 1 -c:a pcm_s16le -fflags +bitexact -flags:a +bitexact -map_metadata -1)
ffmpeg -y -nostdin -loglevel error \
    -f lavfi -i "sine=frequency=1900:sample_rate=22050:duration=0.04" \
    -af "volume=1.6,afade=t=out:st=0:d=0.04:curve=exp" \
    "${wav[@]}" "$out/game-click.wav"
