#!/usr/bin/env bash
# Start-up beside an empty Qt Quick Controls window of the same size, under a
# private X server with Mesa's software renderer:
#   bench/startup.sh [runs]          (default 9 runs of each, alternating)
# Each run starts with a fresh home folder. Reports, for the program and the
# control, the median time from the start of the process to its first frame
# with content (the program: the brand splash's white at the window's centre;
# the control: its first frame), the processor time used until then, and the
# resident memory 5 s after that frame, with the program's figures as a
# multiple of the control's.
# QV_BENCH_KEYRING=1 runs each start in its own D-Bus session with an unlocked
# gnome-keyring, as on a desktop; otherwise there is no session bus and no
# Secret Service.
# Uses the build in build/ (scripts/build.sh), or $QV_BUILD_DIR; $QV_BENCH_PROGRAM
# names another build of the program to measure.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QV_BUILD_DIR:-$root/build}"
runs="${1:-9}"
program="${QV_BENCH_PROGRAM:-$build/src/host/lumenpad-quorvel}"
control="$build/bench/qv-empty-window"
probe="$build/bench/qv-window-probe"
for file in "$program" "$control" "$probe"; do
    [ -x "$file" ] || { echo "startup: build it first (scripts/build.sh): $file" >&2; exit 1; }
done

work="$(mktemp -d)"
cleanup() {
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1
unset DBUS_SESSION_BUS_ADDRESS XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_RUNTIME_DIR

# One measured start: prints the probe's line.
measure() {
    local home
    home="$(mktemp -d "$work/home.XXXXXX")"
    if [ "${QV_BENCH_KEYRING:-0}" = 1 ]; then
        mkdir -m 700 "$home/run"
        # An empty line is the new login keyring's password.
        HOME="$home" XDG_RUNTIME_DIR="$home/run" dbus-run-session -- bash -c '
            echo "" | gnome-keyring-daemon --unlock --components=secrets >/dev/null
            exec "$@"' bash "$probe" "$@"
    else
        HOME="$home" "$probe" "$@"
    fi
    rm -rf "$home"
}

# The median of the numbers on standard input.
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
field() { tr ' ' '\n' | sed -n "s/^$1=//p"; }

# A first start of each warms the disk cache.
"$probe" --colour ffffff -- "$program" >/dev/null
"$probe" -- "$control" >/dev/null
: >"$work/program" >"$work/control"
for run in $(seq "$runs"); do
    measure --colour ffffff -- "$program" | tee -a "$work/program" | sed "s/^/program $run: /"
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
