#!/usr/bin/env bash
# Renders the UI kit's gallery to PNG files under a private X server (Xvfb),
# so the graphical effects draw with OpenGL as they do in the program.
#   scripts/kit-gallery.sh [output folder]     (default: screenshots/kit)
# The gallery is the one scripts/build.sh built (scripts/lib/build_dir.sh
# says where).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${1:-$root/screenshots/kit}"
source "$root/scripts/lib/build_dir.sh"
program="$build/tools/kit-gallery/kit-gallery"
[ -x "$program" ] || { echo "kit-gallery: build it first (scripts/build.sh)" >&2; exit 1; }

# shellcheck source=/dev/null
source "$(dirname "${BASH_SOURCE[0]}")/lib/private_display.sh"
work="$(mktemp -d)"
cleanup() {
    stop_private_display
    rm -rf "$work"
}
trap cleanup EXIT

# Tall enough for the longest sheet on the narrow window.
start_private_display 1600x6000x24

mkdir -p "$out"
QT_QPA_PLATFORM=xcb "$program" "$out"
