#!/usr/bin/env bash
# The screen gallery: signs the sample student in against the sample backend,
# opens every built route, and writes one PNG per route, language and width
# (1280 and 1920, plus 360 for screens with a narrow layout) under a private X
# server (Xvfb), so the graphical effects draw with OpenGL as in the program.
#   scripts/screens.sh [output folder]     (default: screenshots/screens)
# It fails when a route ends in an error, stays loading, or QML warns. The
# gallery is the one built in build/ (scripts/build.sh), or in $QV_BUILD_DIR.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${1:-$root/screenshots/screens}"
program="${QV_BUILD_DIR:-$root/build}/tools/screen-gallery/screen-gallery"
[ -x "$program" ] || { echo "screens: build it first (scripts/build.sh)" >&2; exit 1; }

work="$(mktemp -d)"
cleanup() {
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 2560x1600x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"

mkdir -p "$out"
QT_QPA_PLATFORM=xcb "$program" "$out"
