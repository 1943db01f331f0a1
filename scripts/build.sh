#!/usr/bin/env bash
# Configures and builds into build/ with the sample backend's address, so the
# program and the tests talk to the local stand-in. Extra arguments go to cmake.
# QV_BUILD_TARGETS (names separated by blanks) builds only those targets and
# what they need; without it everything is built, tests and benchmarks too.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
: "${QV_SAMPLE_BACKEND_PORT:=8787}"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$root/build" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQV_BASE_URL="http://127.0.0.1:${QV_SAMPLE_BACKEND_PORT}" \
    "${launcher[@]}" "$@"
targets=()
if [ -n "${QV_BUILD_TARGETS:-}" ]; then
    read -ra names <<<"$QV_BUILD_TARGETS"
    targets=(--target "${names[@]}")
fi
cmake --build "$root/build" "${targets[@]}"
