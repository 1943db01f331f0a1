#!/usr/bin/env bash
# Makes the files the sample assignments name under $1/assignments: the
# teachers' worksheets and lab sheet (PDFs), the set-up photo and the chart of
# the IELTS task 1, and a handed-in answer's pages with its checked copy.
set -euo pipefail
out="$1/assignments"
mkdir -p "$out"

photo() { # name colour caption
    ffmpeg -y -nostdin -loglevel error -f lavfi -i "color=c=$2:size=960x1280" -frames:v 1 \
        -vf "drawbox=x=60:y=60:w=840:h=1160:color=white@0.9:t=fill,drawtext=text='$3':x=100:y=600:fontsize=54:fontcolor=0x26233F" \
        -q:v 5 "$out/$1"
}
photo setup.jpg 0x1B9BC0 "Projectile set-up"
photo screen-time-chart.jpg 0xF4B740 "Screen time by age"
photo vectors-page-1.jpg 0x6A5ACD "Vectors - page 1"
photo vectors-page-2.jpg 0x6A5ACD "Vectors - page 2"

# A one-page PDF written by hand: each object's byte offset goes into the
# table at the end, so the offsets are counted as the file grows.
pdf() { # name title line
    local body offsets=() text table
    body=$'%PDF-1.4\n'
    add() {
        offsets+=("${#body}")
        body+="$1"$'\n'
    }
    text="$(printf 'BT /F1 28 Tf 72 740 Td (%s) Tj ET\nBT /F1 16 Tf 72 700 Td (%s) Tj ET' "$2" "$3")"
    add "1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj"
    add "2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 >> endobj"
    add "3 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 4 0 R >> >> /Contents 5 0 R >> endobj"
    add "4 0 obj << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> endobj"
    add "5 0 obj << /Length ${#text} >> stream"$'\n'"$text"$'\n'"endstream endobj"
    table="${#body}"
    body+=$'xref\n0 6\n0000000000 65535 f \n'
    for offset in "${offsets[@]}"; do
        body+="$(printf '%010d 00000 n ' "$offset")"$'\n'
    done
    body+=$'trailer << /Size 6 /Root 1 0 R >>\nstartxref\n'"$table"$'\n%%EOF\n'
    printf '%s' "$body" >"$out/$1"
}
pdf motion-graphs-worksheet.pdf "Motion graphs" "Sketch x-t and v-t graphs for the five motions below."
pdf projectile-lab-sheet.pdf "Projectile lab" "Record the range for launch angles 15 to 75 degrees."
pdf kinematics-answers.pdf "Kinematics - answers" "Worked answers to questions 1 to 8."
pdf kinematics-corrected.pdf "Kinematics - checked" "Q3: sign of g. Q6: units. Well done otherwise."
