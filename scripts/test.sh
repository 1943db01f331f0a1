#!/usr/bin/env bash
# Sets up, builds and runs every test. With CI=true warnings are errors, the
# formatting and qmllint's reading of the QML are checked too, and the core
# library's tests run once more under the sanitizers, followed by the fuzz
# targets (scripts/sanitize.sh).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
build_options=(-DQV_WERROR=OFF -DCMAKE_UNITY_BUILD=OFF)
if [ "${CI:-}" = "true" ]; then
    # Warnings are errors; no debug information, which a clean build spends
    # much of its compile and link time on (at -O1 GCC 12 warns of
    # uninitialised std::optional members that are not); a unity build, which
    # reads the Qt and GoogleTest headers once for many files instead of once
    # a file. Names private to a file must therefore differ across a target.
    build_options=(-DQV_WERROR=ON "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG" -DCMAKE_UNITY_BUILD=ON
        -DCMAKE_UNITY_BUILD_BATCH_SIZE=16)
    bash "$root/scripts/check-format.sh"
fi
bash "$root/scripts/build.sh" "${build_options[@]}"
if [ "${CI:-}" = "true" ]; then
    # qmllint with the settings of .qmllint.ini; a warning fails the run.
    cmake --build "$root/build" --target all_qmllint
fi
(cd "$root/build" && ctest --output-on-failure --timeout 300 -j "$(nproc)")
if [ "${CI:-}" = "true" ]; then
    bash "$root/scripts/sanitize.sh"
fi
