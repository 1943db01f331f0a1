#!/usr/bin/env bash
# The screen gallery: signs the sample student in against the sample backend,
# opens every built route, and writes one PNG per route, language and width
# (1280 and 1920, plus 360 for screens with a narrow layout) under a private X
# server (Xvfb), so the graphical effects draw with OpenGL as in the program.
#   scripts/screens.sh [output folder]     (default: screenshots/screens)
# It fails when a route ends in an error, stays loading, or QML warns. The
# gallery is the one scripts/build.sh built (scripts/lib/build_dir.sh says
# where).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${1:-$root/screenshots/screens}"
source "$root/scripts/lib/build_dir.sh"
program="$build/tools/screen-gallery/screen-gallery"
[ -x "$program" ] || { echo "screens: build it first (scripts/build.sh)" >&2; exit 1; }

# shellcheck source=/dev/null
source "$(dirname "${BASH_SOURCE[0]}")/lib/private_display.sh"
work="$(mktemp -d)"
cleanup() {
    stop_private_display
    rm -rf "$work"
}
trap cleanup EXIT

start_private_display 2560x1600x24

mkdir -p "$out"
QT_QPA_PLATFORM=xcb "$program" "$out"
