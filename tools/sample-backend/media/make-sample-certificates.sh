#!/usr/bin/env bash
# Makes the sample certificates under $1/certificates: Asha's Maths Basics
# certificate as a one-page landscape PDF (a coloured frame, the texts and a
# highlight annotation over the grade), and the Olympiad workshop's
# certificate as a printable HTML page, as a backend answers while the PDF
# is not ready.
set -euo pipefail
out="$1/certificates"
mkdir -p "$out"

# A PDF written by hand: each object's byte offset goes into the table at
# the end, so the offsets are counted as the file grows.
pdf="$out/cert-asha-maths.pdf"
body=""
offsets=()
add() {
    offsets+=("${#body}")
    body+="$1"$'\n'
}
page="0.96 0.72 0.25 rg 20 20 802 555 re f
1 1 1 rg 36 36 770 523 re f
0.42 0.35 0.80 rg 36 470 770 89 re f
BT /F1 34 Tf 1 1 1 rg 220 505 Td (Certificate of completion) Tj ET
BT /F1 18 Tf 0.15 0.14 0.25 rg 300 400 Td (This certifies that) Tj ET
BT /F1 30 Tf 0.15 0.14 0.25 rg 330 350 Td (Asha Verma) Tj ET
BT /F1 18 Tf 0.15 0.14 0.25 rg 230 300 Td (has completed the course Maths Basics) Tj ET
BT /F1 22 Tf 0.09 0.47 0.36 rg 370 240 Td (Grade: A+) Tj ET
BT /F1 12 Tf 0.4 0.4 0.45 rg 60 60 Td (Certificate no. QV-2026-00417) Tj ET"
body=$'%PDF-1.4\n'
add "1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj"
add "2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 >> endobj"
add "3 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 842 595] /Resources << /Font << /F1 4 0 R >> >> /Contents 5 0 R /Annots [6 0 R] >> endobj"
add "4 0 obj << /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold >> endobj"
add "5 0 obj << /Length ${#page} >> stream"$'\n'"$page"$'\n'"endstream endobj"
add "6 0 obj << /Type /Annot /Subtype /Square /Rect [355 225 520 270] /C [0.96 0.72 0.25] /IC [1 0.95 0.8] /CA 0.5 /Border [0 0 3] /Contents (Grade) >> endobj"
table="${#body}"
body+=$'xref\n0 7\n0000000000 65535 f \n'
for offset in "${offsets[@]}"; do
    body+="$(printf '%010d 00000 n ' "$offset")"$'\n'
done
body+=$'trailer << /Size 7 /Root 1 0 R >>\nstartxref\n'"$table"$'\n%%EOF\n'
printf '%s' "$body" >"$pdf"

cat >"$out/cert-asha-olympiad.html" <<'HTML'
<!DOCTYPE html>
<html lang="en">
<head><meta charset="utf-8"><title>Certificate of participation</title>
<style>
body { font-family: sans-serif; margin: 40px; }
.frame { border: 12px solid #F4B740; padding: 48px; text-align: center; }
h1 { color: #6A5ACD; }
@media print { body { margin: 0; } }
</style></head>
<body><div class="frame">
<h1>Certificate of participation</h1>
<p>This certifies that</p>
<h2>Asha Verma</h2>
<p>took part in the Science Olympiad workshop.</p>
<p>Certificate no. QV-2026-00188</p>
</div></body>
</html>
HTML
