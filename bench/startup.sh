#!/usr/bin/env bash
# Start-up beside an empty Qt Quick Controls window of the same size, under a
# private X server with Mesa's software renderer:
#   bench/startup.sh [runs] [--signed-in]   (default 9 runs of each, alternating)
# Each run starts with a fresh home folder. Reports, for the program and the
# control, the median time from the start of the process to its first frame
# with content (the program: the brand splash's white at the window's centre;
# the control: its first frame), the processor time used until then, and the
# resident memory 5 s after that frame, with the program's figures as a
# multiple of the control's.
# QV_BENCH_KEYRING=1 runs each start in its own D-Bus session with an unlocked
# gnome-keyring, as on a desktop; otherwise there is no session bus and no
# Secret Service.
# --signed-in: the program starts with a stored sign-in of the sample student
# (in the keyring, so QV_BENCH_KEYRING=1 is implied) against the sample
# backend, which this script starts on 127.0.0.1 at the port the build's
# address names (QV_SAMPLE_BACKEND_PORT, 8787 by default). The program's
# content is then the first frame of the Today tab with its tests and courses
# (the debug line the tab writes after that frame), under the brand splash;
# its memory is read 5 s after that.
# Uses the build in build/ (scripts/build.sh), or $QV_BUILD_DIR; $QV_BENCH_PROGRAM
# names another build of the program to measure.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QV_BUILD_DIR:-$root/build}"
runs="${1:-9}"
signed_in=0
[ "${2:-}" = --signed-in ] && signed_in=1
program="${QV_BENCH_PROGRAM:-$build/src/host/lumenpad-quorvel}"
control="$build/bench/qv-empty-window"
probe="$build/bench/qv-window-probe"
helper="$build/bench/qv-bench-sign-in"
backend="$build/tools/sample-backend/qv-sample-backend"
needed=("$program" "$control" "$probe")
[ "$signed_in" = 1 ] && needed+=("$helper" "$backend")
for file in "${needed[@]}"; do
    [ -x "$file" ] || { echo "startup: build it first (scripts/build.sh): $file" >&2; exit 1; }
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

content_line="The Today tab's content is on screen"
program_probe=(--colour ffffff)
keyring="${QV_BENCH_KEYRING:-0}"
stored=""
if [ "$signed_in" = 1 ]; then
    keyring=1
    start_signed_in_backend startup "$work" "$backend" "$helper"
    stored="$work/sign-in.json"
    program_probe=(--content-line "$content_line")
    export QT_LOGGING_RULES="qv.home.debug=true"
fi

# One measured start: prints the probe's line.
measure() {
    local home
    home="$(mktemp -d "$work/home.XXXXXX")"
    if [ "$keyring" = 1 ]; then
        mkdir -m 700 "$home/run"
        # An empty line is the new login keyring's password; the stored
        # sign-in goes in before the program starts.
        HOME="$home" XDG_RUNTIME_DIR="$home/run" dbus-run-session -- bash -c '
            echo "" | gnome-keyring-daemon --unlock --components=secrets >/dev/null
            if [ -n "$1" ]; then "$2" store "$1" || exit 1; fi
            shift 2
            exec "$@"' bash "$stored" "$helper" "$probe" "$@"
    else
        HOME="$home" "$probe" "$@"
    fi
    rm -rf "$home"
}

# The median of the numbers on standard input.
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
field() { tr ' ' '\n' | sed -n "s/^$1=//p"; }

# A first start of each warms the disk cache.
measure "${program_probe[@]}" -- "$program" >/dev/null
"$probe" -- "$control" >/dev/null
: >"$work/program" >"$work/control"
for run in $(seq "$runs"); do
    measure "${program_probe[@]}" -- "$program" | tee -a "$work/program" | sed "s/^/program $run: /"
    measure -- "$control" | tee -a "$work/control" | sed "s/^/control $run: /"
done

# Medians of each figure, the ratio of the medians, and the median of the
# ratios of each pair of runs (which a machine whose load drifts between runs
# disturbs less).
for what in first_content_ms content_cpu_ms rss_kb anon_kb; do
    p="$(field "$what" <"$work/program" | median)"
    c="$(field "$what" <"$work/control" | median)"
    pairs="$(paste -d' ' <(field "$what" <"$work/program") <(field "$what" <"$work/control") \
        | awk '$2 > 0 { printf "%.3f\n", $1 / $2 }' | median)"
    printf '%-17s program %8s   control %8s   ratio %s   pairs %s\n' "$what" "$p" "$c" \
        "$(awk -v p="$p" -v c="$c" 'BEGIN { printf "%.2f", p / c }')" "$pairs"
done
