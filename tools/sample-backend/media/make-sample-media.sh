#!/usr/bin/env bash
# Makes the sample backend's media under $1: the lessons' sample video (20 s
# of a test picture with a tone, as HLS with 720p and 360p renditions), the
# shorts' upright video and the IELTS listening section's recording (45 s of
# tones, AAC in MP4).
set -euo pipefail
out="$1"
mkdir -p "$out/lesson" "$out/listening/test-ielts-mock-1"
cd "$out"
ffmpeg -y -nostdin -loglevel error \
    -f lavfi -i "testsrc2=size=1280x720:rate=25:duration=20" \
    -f lavfi -i "sine=frequency=440:sample_rate=48000:duration=20" \
    -filter_complex "[0:v]split=2[a][b];[b]scale=640:360[c]" \
    -map "[a]" -map "[c]" -map 1:a -map 1:a \
    -c:v libx264 -preset veryfast -g 50 -keyint_min 50 -sc_threshold 0 -c:a aac -b:a 96k \
    -f hls -hls_time 4 -hls_playlist_type vod \
    -hls_segment_filename "lesson/%v/s%d.ts" -master_pl_name master.m3u8 \
    -var_stream_map "v:0,a:0,name:720p v:1,a:1,name:360p" "lesson/%v/index.m3u8"

# The same lesson for offline downloads: AES-128 encrypted renditions with
# one content key. The key tag names "key"; the backend hands the key out
# with the download, and the app's own loopback server serves it.
mkdir -p offline
head -c 16 /dev/urandom > offline/key
printf 'key\n%s\n' "$PWD/offline/key" > offline/key-info
ffmpeg -y -nostdin -loglevel error \
    -f lavfi -i "testsrc2=size=1280x720:rate=25:duration=20" \
    -f lavfi -i "sine=frequency=440:sample_rate=48000:duration=20" \
    -filter_complex "[0:v]split=2[a][b];[b]scale=640:360[c]" \
    -map "[a]" -map "[c]" -map 1:a -map 1:a \
    -c:v libx264 -preset veryfast -g 50 -keyint_min 50 -sc_threshold 0 -c:a aac -b:a 96k \
    -f hls -hls_time 4 -hls_playlist_type vod -hls_key_info_file offline/key-info \
    -hls_segment_filename "offline/%v/s%d.ts" \
    -var_stream_map "v:0,a:0,name:720p v:1,a:1,name:360p" "offline/%v/index.m3u8"
rm offline/key-info
# The shorts' sample video: 10 s upright, as HLS with 720p, 540p and 360p
# renditions, each also as "<quality>.m3u8" beside the master, where a short's
# page asks for one rendition. "short-sd" is the same video without its 720p
# rendition.
mkdir -p short
ffmpeg -y -nostdin -loglevel error \
    -f lavfi -i "testsrc2=size=720x1280:rate=25:duration=10" \
    -f lavfi -i "sine=frequency=523:sample_rate=48000:duration=10" \
    -filter_complex "[0:v]split=3[a][b][c];[b]scale=540:960[d];[c]scale=360:640[e]" \
    -map "[a]" -map "[d]" -map "[e]" -map 1:a -map 1:a -map 1:a \
    -c:v libx264 -preset veryfast -g 50 -keyint_min 50 -sc_threshold 0 -c:a aac -b:a 96k \
    -f hls -hls_time 2 -hls_playlist_type vod \
    -hls_segment_filename "short/%v/s%d.ts" -master_pl_name master.m3u8 \
    -var_stream_map "v:0,a:0,name:720p v:1,a:1,name:540p v:2,a:2,name:360p" "short/%v/index.m3u8"
for quality in 720p 540p 360p; do
    sed "s#^s\([0-9]*\.ts\)#$quality/s\1#" "short/$quality/index.m3u8" > "short/$quality.m3u8"
done
rm -rf short-sd
mkdir -p short-sd
cp -r short/540p short/540p.m3u8 short/360p short/360p.m3u8 short-sd/
awk '/RESOLUTION=720x1280/ { skip = 2 } skip > 0 { skip--; next } { print }' short/master.m3u8 \
    > short-sd/master.m3u8
ffmpeg -y -nostdin -loglevel error \
    -f lavfi -i "sine=frequency=392:sample_rate=44100:duration=45" \
    -af "volume=0.4,tremolo=f=2:d=0.6" -c:a aac -b:a 64k \
    "listening/test-ielts-mock-1/audio.m4a"
# The home banners' pictures (2:1): a plain colour each, so the carousel shows
# pictures rather than its fallback gradient.
mkdir -p banners
colours=(0x6A5ACD 0x1B9BC0 0xFF7E6B 0x2B1F86 0x17795C 0xF4B740 0xC4342A)
i=0
for id in bnr-live-now bnr-quiz bnr-neet bnr-new-lesson bnr-doubts bnr-sprint bnr-board bnr-rewards \
    bnr-assignment bnr-coupons bnr-certificate bnr-news bnr-gallery bnr-short bnr-video-request \
    bnr-lecture bnr-live-test bnr-notifications bnr-ncert bnr-store bnr-welcome; do
    ffmpeg -y -nostdin -loglevel error -f lavfi -i "color=c=${colours[$((i % 7))]}:s=960x480:d=1" \
        -frames:v 1 -q:v 4 "banners/$id.jpg"
    i=$((i + 1))
done
# The live quiz's picture: a block on a floor with a push against it.
mkdir -p live-tests
block="drawbox=x=0:y=330:w=800:h=10:color=0x6D6A7B:t=fill"
block+=",drawbox=x=330:y=180:w=220:h=150:color=0x6A5ACD:t=fill"
block+=",drawtext=text='5 kg':x=395:y=232:fontsize=40:fontcolor=white"
block+=",drawbox=x=110:y=249:w=190:h=12:color=0xC4342A:t=fill"
for i in 0 1 2 3 4 5 6 7 8 9; do
    block+=",drawbox=x=$((300 + i * 2)):y=$((235 + i * 2)):w=2:h=$((40 - i * 4)):color=0xC4342A:t=fill"
done
block+=",drawtext=text='F':x=190:y=200:fontsize=40:fontcolor=0xC4342A"
block+=",drawtext=text='μs = 0.4':x=340:y=360:fontsize=34:fontcolor=0x26233F"
ffmpeg -y -nostdin -loglevel error -f lavfi -i "color=white:size=800x450" -frames:v 1 -vf "$block" -q:v 4 \
    "live-tests/friction-block.jpg"
