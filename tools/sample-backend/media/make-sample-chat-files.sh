#!/usr/bin/env bash
# Makes the files the sample chats carry under $1/chat: the doubt's photo of
# a worksheet question, the study circle's five photos and the batch notes as
# a two-page PDF.
set -euo pipefail
out="$1/chat"
mkdir -p "$out"

photo() { # name colour caption
    ffmpeg -y -nostdin -loglevel error -f lavfi -i "color=c=$2:size=960x720" -frames:v 1 \
        -vf "drawbox=x=60:y=60:w=840:h=600:color=white@0.85:t=fill,drawtext=text='$3':x=100:y=320:fontsize=54:fontcolor=0x26233F" \
        -q:v 5 "$out/$1"
}
photo dpp1-q6.jpg 0x6A5ACD "DPP 1 - question 6"
colours=(0x1B9BC0 0xFF7E6B 0x17795C 0xF4B740 0xC4342A)
for i in 1 2 3 4 5; do
    photo "circle-$i.jpg" "${colours[$((i - 1))]}" "Wedge problem - step $i"
done

# A PDF written by hand: each object's byte offset goes into the table at
# the end, so the offsets are counted as the file grows.
pdf="$out/newtons-laws-notes.pdf"
body=""
offsets=()
add() {
    offsets+=("${#body}")
    body+="$1"$'\n'
}
page_text() {
    printf 'BT /F1 28 Tf 72 740 Td (%s) Tj ET\nBT /F1 16 Tf 72 700 Td (%s) Tj ET' "$1" "$2"
}
body=$'%PDF-1.4\n'
add "1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj"
add "2 0 obj << /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >> endobj"
add "3 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 5 0 R >> >> /Contents 6 0 R >> endobj"
add "4 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 5 0 R >> >> /Contents 7 0 R >> endobj"
add "5 0 obj << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> endobj"
first="$(page_text "Newton's laws" "1. A body stays at rest or in uniform motion unless a force acts.")"
second="$(page_text "Free-body diagrams" "Draw every force on the body alone; then apply F = ma.")"
add "6 0 obj << /Length ${#first} >> stream"$'\n'"$first"$'\n'"endstream endobj"
add "7 0 obj << /Length ${#second} >> stream"$'\n'"$second"$'\n'"endstream endobj"
table="${#body}"
body+=$'xref\n0 8\n0000000000 65535 f \n'
for offset in "${offsets[@]}"; do
    body+="$(printf '%010d 00000 n ' "$offset")"$'\n'
done
body+=$'trailer << /Size 8 /Root 1 0 R >>\nstartxref\n'"$table"$'\n%%EOF\n'
printf '%s' "$body" >"$pdf"
