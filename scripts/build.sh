#!/usr/bin/env bash
# Configures and builds with the sample backend's address (and its update
# feed), so the program and the tests talk to the local stand-in. Extra arguments go to cmake.
#
# The README's commands and CI build alike into build/ (or $QV_BUILD_DIR): no
# debug information, which a clean build spends much of its compile and link
# time on (at -O1 GCC 12 warns of uninitialised std::optional members that are
# not), and each target as a unity build, which reads the Qt and GoogleTest
# headers once for many files instead of once a file. So `scripts/run.sh`
# followed by `scripts/test.sh` compiles the program once. Names private to a
# file must therefore differ across a target.
#
# QV_DEV_BUILD=1 builds into build-dev/ (scripts/lib/build_dir.sh) one file at a time
# with debug information instead: slower from clean, but a change recompiles
# only its own file.
#
# QV_BUILD_TARGETS (names separated by blanks) builds only those targets and
# what they need; without it everything is built, tests and benchmarks too.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
: "${QV_SAMPLE_BACKEND_PORT:=8787}"
source "$root/scripts/lib/build_dir.sh"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
if [ "${QV_DEV_BUILD:-}" = "1" ]; then
    options=(-DCMAKE_UNITY_BUILD=OFF "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g -DNDEBUG")
else
    options=(-DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=16
        "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG")
fi
cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQV_BASE_URL="http://127.0.0.1:${QV_SAMPLE_BACKEND_PORT}" \
    -DQV_UPDATE_FEED_URL="http://127.0.0.1:${QV_SAMPLE_BACKEND_PORT}/updates/linux.json" \
    "${launcher[@]}" "${options[@]}" "$@"
targets=()
if [ -n "${QV_BUILD_TARGETS:-}" ]; then
    read -ra names <<<"$QV_BUILD_TARGETS"
    targets=(--target "${names[@]}")
fi
cmake --build "$build" "${targets[@]}"
