#!/usr/bin/env bash
# Renders the UI kit's gallery to PNG files under a private X server (Xvfb),
# so the graphical effects draw with OpenGL as they do in the program.
#   scripts/kit-gallery.sh [output folder]     (default: screenshots/kit)
# The gallery is the one built in build/ (scripts/build.sh), or in
# $QV_BUILD_DIR when that is set.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${1:-$root/screenshots/kit}"
program="${QV_BUILD_DIR:-$root/build}/tools/kit-gallery/kit-gallery"
[ -x "$program" ] || { echo "kit-gallery: build it first (scripts/build.sh)" >&2; exit 1; }

work="$(mktemp -d)"
cleanup() {
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Tall enough for the longest sheet on the narrow window.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1600x6000x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"

mkdir -p "$out"
QT_QPA_PLATFORM=xcb "$program" "$out"
