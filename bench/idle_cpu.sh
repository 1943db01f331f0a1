#!/usr/bin/env bash
# CPU use of a window left alone, beside an empty Qt Quick window, under a
# private X server with Mesa's software renderer:
#   bench/idle_cpu.sh [runs]          (default 3 runs of each, alternating)
# Two screens of the program:
# - the sign-in screen: the program starts with a fresh home folder. Once the
#   brand splash is over (its white has left a point near the window's
#   top-left corner, outside the wordmark, and the point has settled) and a
#   second more, its CPU time is read over 10 s. Qt Quick moves animations on
#   by one display frame per frame drawn, so on a busy machine, where frames
#   take long, the splash takes longer than its 2.3 s.
# - the Today tab: the program starts with a stored sign-in of the sample
#   student (in its own D-Bus session with an unlocked gnome-keyring) against
#   the sample backend, which this script starts on 127.0.0.1 at the port the
#   build's address names (QV_SAMPLE_BACKEND_PORT, 8787 by default). Its CPU
#   time is read over 10 s from 20 s after the tab's first frame with its
#   content (the debug line the tab writes then): the splash and the cards'
#   entrances are over by then, and so are the few moves the banner carousel
#   makes when it comes into view (5 s apart).
# The control is measured from 4 s after its first frame. Each figure is a
# share of one core (all threads). Reports each run and the medians.
# Uses the build in build/ (scripts/build.sh), or $QV_BUILD_DIR; $QV_BENCH_PROGRAM
# names another build of the program to measure.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QV_BUILD_DIR:-$root/build}"
runs="${1:-3}"
program="${QV_BENCH_PROGRAM:-$build/src/host/lumenpad-quorvel}"
control="$build/bench/qv-empty-window"
probe="$build/bench/qv-window-probe"
helper="$build/bench/qv-bench-sign-in"
backend="$build/tools/sample-backend/qv-sample-backend"
for file in "$program" "$control" "$probe" "$helper" "$backend"; do
    [ -x "$file" ] || { echo "idle_cpu: build it first (scripts/build.sh): $file" >&2; exit 1; }
done

# shellcheck source=/dev/null
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib/private_display.sh"
# shellcheck source=/dev/null
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib/sample_backend.sh"
work="$(mktemp -d)"
cleanup() {
    stop_private_display
    [ -n "${backend_pid:-}" ] && kill "$backend_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

start_private_display 1920x1080x24
export QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1
unset DBUS_SESSION_BUS_ADDRESS XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_RUNTIME_DIR

start_signed_in_backend idle_cpu "$work" "$backend" "$helper"

# One measured start with a fresh home folder: prints the probe's line.
measure() {
    local home
    home="$(mktemp -d "$work/home.XXXXXX")"
    HOME="$home" "$probe" --cpu-for 10 --memory-after 4 "$@"
    rm -rf "$home"
}

# The same with the stored sign-in in the keyring of a session of its own
# (an empty line is the new login keyring's password).
measure_signed_in() {
    local home
    home="$(mktemp -d "$work/home.XXXXXX")"
    mkdir -m 700 "$home/run"
    # The program's own messages go to a log, shown when the run fails.
    HOME="$home" XDG_RUNTIME_DIR="$home/run" QT_LOGGING_RULES="qv.home.debug=true" dbus-run-session -- bash -c '
        echo "" | gnome-keyring-daemon --unlock --components=secrets >/dev/null
        "$1" store "$2" || exit 1
        shift 2
        exec "$@"' bash "$helper" "$work/sign-in.json" \
        "$probe" --cpu-for 10 --memory-after 4 "$@" 2>"$work/today.log" || {
        cat "$work/today.log" >&2
        return 1
    }
    rm -rf "$home"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
field() { tr ' ' '\n' | sed -n "s/^$1=//p"; }

for file in sign-in today control; do : >"$work/$file"; done
for run in $(seq "$runs"); do
    measure --colour ffffff --cpu-once-gone -600,-380 --cpu-after 1 -- "$program" | tee -a "$work/sign-in" \
        | sed "s/^/sign-in screen $run: /"
    measure_signed_in --content-line "The Today tab's content is on screen" --cpu-after 20 -- "$program" \
        | tee -a "$work/today" | sed "s/^/today tab $run: /"
    measure --cpu-after 4 -- "$control" | tee -a "$work/control" | sed "s/^/control $run: /"
done
printf 'cpu_percent   sign-in screen %s   today tab %s   control %s   (of one core, median of %s)\n' \
    "$(field cpu_percent <"$work/sign-in" | median)" "$(field cpu_percent <"$work/today" | median)" \
    "$(field cpu_percent <"$work/control" | median)" "$runs"
