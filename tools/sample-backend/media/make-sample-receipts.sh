#!/usr/bin/env bash
# Makes the fee receipts the sample ledgers name under $1/receipts: one
# one-page PDF per receipt number, saying what was paid.
set -euo pipefail
out="$1/receipts"
mkdir -p "$out"

# A PDF written by hand: each object's byte offset goes into the table at
# the end, so the offsets are counted as the file grows.
receipt() { # number coaching amount course
    local body="" offsets=() content table
    add() {
        offsets+=("${#body}")
        body+="$1"$'\n'
    }
    content="$(printf 'BT /F1 26 Tf 72 760 Td (Fee receipt %s) Tj ET\nBT /F1 16 Tf 72 720 Td (%s) Tj ET\nBT /F1 16 Tf 72 690 Td (Received Rs. %s for %s) Tj ET' \
        "$1" "$2" "$3" "$4")"
    body=$'%PDF-1.4\n'
    add "1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj"
    add "2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 >> endobj"
    add "3 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 4 0 R >> >> /Contents 5 0 R >> endobj"
    add "4 0 obj << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> endobj"
    add "5 0 obj << /Length ${#content} >> stream"$'\n'"$content"$'\n'"endstream endobj"
    table="${#body}"
    body+=$'xref\n0 6\n0000000000 65535 f \n'
    for offset in "${offsets[@]}"; do
        body+="$(printf '%010d 00000 n ' "$offset")"$'\n'
    done
    body+=$'trailer << /Size 6 /Root 1 0 R >>\nstartxref\n'"$table"$'\n%%EOF\n'
    printf '%s' "$body" >"$out/$1.pdf"
}
receipt RCP-2026-1187 "Demo Coaching Academy" "30,000" "JEE Physics Foundation"
receipt RCP-2026-1642 "Demo Coaching Academy" "20,000" "JEE Physics Foundation"
receipt RCP-2026-1301 "Demo Coaching Academy" "60,000" "JEE Physics Foundation"
receipt PNI-0042 "Pulse NEET Institute" "6,999" "NEET Biology Intensive"
