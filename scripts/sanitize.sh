#!/usr/bin/env bash
# Builds the core library (AppCore, the hub client) and its tests with clang
# and the address and undefined-behaviour sanitizers into build-asan/, runs
# those tests (any sanitizer report fails them), then runs each fuzz target
# for a bounded time (scripts/fuzz.sh). Extra arguments go to cmake.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
: "${QV_SAMPLE_BACKEND_PORT:=8787}"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# -O1 keeps the sanitized build and its runs cheap; -g1 is enough for the
# line numbers of a report; a unity build, as CI's main build, reads the
# headers once for many files.
cmake -S "$root" -B "$root/build-asan" -G Ninja \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
    -DQV_BASE_URL="http://127.0.0.1:${QV_SAMPLE_BACKEND_PORT}" \
    -DQV_SANITIZE=ON -DQV_FUZZ=ON -DQV_BUILD_BENCH=OFF \
    -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=16 \
    "${launcher[@]}" "$@"
cmake --build "$root/build-asan" --target qv_core_tests qv_fuzzers
(cd "$root/build-asan" && ctest --output-on-failure --timeout 300 -j "$(nproc)")
bash "$root/scripts/fuzz.sh"
