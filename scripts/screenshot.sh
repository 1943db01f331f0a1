#!/usr/bin/env bash
# Renders the program's window to a PNG under a private X server (Xvfb).
#   scripts/screenshot.sh [out.png] [WIDTHxHEIGHT]
# The program is the one scripts/build.sh built (scripts/lib/build_dir.sh
# says where). The window keeps
# its own size unless a size is given; the screen is made large enough.
# Environment: QV_SCREENSHOT_SETTLE (seconds to let the first frames draw,
# default 2), LANGUAGE/LANG as the program should see them.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${1:-$root/screenshots/window.png}"
size="${2:-}"
source "$root/scripts/lib/build_dir.sh"
program="$build/src/host/lumenpad-quorvel"
title="Lumenpad - Quorvel"
[ -x "$program" ] || { echo "screenshot: build the program first (scripts/build.sh)" >&2; exit 1; }
mkdir -p "$(dirname "$out")"

# shellcheck source=/dev/null
source "$(dirname "${BASH_SOURCE[0]}")/lib/private_display.sh"
work="$(mktemp -d)"
cleanup() {
    [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null || true
    stop_private_display
    rm -rf "$work"
}
trap cleanup EXIT

# Let Xvfb pick a free display and tell us which.
start_private_display 2560x1600x24

QT_QPA_PLATFORM=xcb "$program" >"$work/app.log" 2>&1 &
app_pid=$!

window=""
for _ in $(seq 150); do
    window="$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n1 || true)"
    [ -n "$window" ] && break
    kill -0 "$app_pid" 2>/dev/null || { cat "$work/app.log" >&2; echo "screenshot: the program ended" >&2; exit 1; }
    sleep 0.1
done
[ -n "$window" ] || { cat "$work/app.log" >&2; echo "screenshot: no window titled '$title'" >&2; exit 1; }

[ -n "$size" ] && xdotool windowsize "$window" "${size%x*}" "${size#*x}"
sleep "${QV_SCREENSHOT_SETTLE:-2}"
import -window "$window" "$out"
echo "$out: $(identify -format '%wx%h' "$out"); window $(xdotool getwindowgeometry "$window" | tr -s ' \n' ' ')"
