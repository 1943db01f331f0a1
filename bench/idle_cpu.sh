#!/usr/bin/env bash
# CPU use of a window left alone, beside an empty Qt Quick window, under a
# private X server with Mesa's software renderer:
#   bench/idle_cpu.sh [runs]          (default 3 runs of each, alternating)
# The program starts with a fresh home folder, so it shows the sign-in
# screen. Once the brand splash is over (its white has left a point near the
# window's top-left corner, outside the wordmark, and the point has settled)
# and a second more, its CPU time is read over 10 s, as a share of one core
# (all threads). Qt Quick moves animations on by one display frame per frame
# drawn, so on a busy machine, where frames take long, the splash takes
# longer than its 2.3 s. The control is measured from 4 s after its first
# frame. Reports each run and the medians.
# Uses the build in build/ (scripts/build.sh), or $QV_BUILD_DIR; $QV_BENCH_PROGRAM
# names another build of the program to measure.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QV_BUILD_DIR:-$root/build}"
runs="${1:-3}"
program="${QV_BENCH_PROGRAM:-$build/src/host/lumenpad-quorvel}"
control="$build/bench/qv-empty-window"
probe="$build/bench/qv-window-probe"
for file in "$program" "$control" "$probe"; do
    [ -x "$file" ] || { echo "idle_cpu: build it first (scripts/build.sh): $file" >&2; exit 1; }
done

# shellcheck source=/dev/null
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib/private_display.sh"
work="$(mktemp -d)"
cleanup() {
    stop_private_display
    rm -rf "$work"
}
trap cleanup EXIT

start_private_display 1920x1080x24
export QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1
unset DBUS_SESSION_BUS_ADDRESS XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_RUNTIME_DIR

measure() {
    local home
    home="$(mktemp -d "$work/home.XXXXXX")"
    HOME="$home" "$probe" --cpu-for 10 --memory-after 4 "$@"
    rm -rf "$home"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
field() { tr ' ' '\n' | sed -n "s/^$1=//p"; }

: >"$work/program" >"$work/control"
for run in $(seq "$runs"); do
    measure --colour ffffff --cpu-once-gone -600,-380 --cpu-after 1 -- "$program" | tee -a "$work/program" \
        | sed "s/^/program $run: /"
    measure --cpu-after 4 -- "$control" | tee -a "$work/control" | sed "s/^/control $run: /"
done
printf 'cpu_percent   program %s   control %s   (of one core, median of %s)\n' \
    "$(field cpu_percent <"$work/program" | median)" "$(field cpu_percent <"$work/control" | median)" "$runs"
