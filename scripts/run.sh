#!/usr/bin/env bash
# Sets up, builds, starts the sample backend on 127.0.0.1 and opens the
# program against it. The backend prints each one-time code on this console;
# it is stopped when the program's window closes.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
: "${QV_SAMPLE_BACKEND_PORT:=8787}"
export QV_SAMPLE_BACKEND_PORT
source "$root/scripts/lib/build_dir.sh"
bash "$root/scripts/setup.sh"
# Only what runs here: the program and the sample backend (the tests and
# benchmarks are built by scripts/test.sh).
QV_BUILD_TARGETS="lumenpad-quorvel qv-sample-backend" bash "$root/scripts/build.sh"

backend="$build/tools/sample-backend/qv-sample-backend"
# QV_SAMPLE_BACKEND_ARGS adds the sample backend's own switches
# (--brain-break-closed), split at spaces.
# shellcheck disable=SC2086
"$backend" --address 127.0.0.1 --port "$QV_SAMPLE_BACKEND_PORT" ${QV_SAMPLE_BACKEND_ARGS:-} &
backend_pid=$!
trap 'kill "$backend_pid" 2>/dev/null || true' EXIT

# Wait until the backend answers before the window asks it anything.
for _ in $(seq 50); do
    (exec 3<>"/dev/tcp/127.0.0.1/$QV_SAMPLE_BACKEND_PORT") 2>/dev/null && break
    kill -0 "$backend_pid" 2>/dev/null || { echo "run: the sample backend did not start" >&2; exit 1; }
    sleep 0.1
done

"$build/src/host/lumenpad-quorvel"
