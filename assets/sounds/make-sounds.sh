#!/usr/bin/env bash
# Makes the live test's three sounds under $1/assets/sounds, small mono WAVs
# at 22050 Hz that Qt's sound effect plays as they are:
#   ding.wav      a right answer: two bell partials dying away (0.7 s)
#   drumroll.wav  the end of the test: fast noise bursts swelling (2.6 s)
#   applause.wav  the result: band-passed noise clapping unevenly (2 s)
# The build runs it; nothing it makes is committed.
set -euo pipefail
out="$1/assets/sounds"
mkdir -p "$out"
wav=(-ar 22050 -ac 1 -c:a pcm_s16le -fflags +bitexact -flags:a +bitexact -map_metadata -1)
ffmpeg -y -nostdin -loglevel error \
    -f lavfi -i "sine=frequency=1318.5:sample_rate=22050:duration=0.7" \
    -f lavfi -i "sine=frequency=2637:sample_rate=22050:duration=0.7" \
    -filter_complex "[0][1]amix=inputs=2:weights=1 0.35,volume=4,afade=t=out:st=0:d=0.7:curve=exp" \
    "${wav[@]}" "$out/ding.wav"
ffmpeg -y -nostdin -loglevel error \
    -f lavfi -i "anoisesrc=color=brown:sample_rate=22050:duration=2.6:seed=38" \
    -af "lowpass=f=900,tremolo=f=16:d=0.85,volume='0.35+0.65*t/2.6':eval=frame,volume=1.1,afade=t=out:st=2.45:d=0.15" \
    "${wav[@]}" "$out/drumroll.wav"
ffmpeg -y -nostdin -loglevel error \
    -f lavfi -i "anoisesrc=color=pink:sample_rate=22050:duration=2:seed=7" \
    -af "highpass=f=600,lowpass=f=5000,tremolo=f=9:d=0.6,tremolo=f=13.7:d=0.4,volume=2.5,afade=t=in:d=0.15,afade=t=out:st=1.2:d=0.8" \
    "${wav[@]}" "$out/applause.wav"
