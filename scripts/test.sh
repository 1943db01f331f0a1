#!/usr/bin/env bash
# Sets up, builds and runs every test. With CI=true warnings are errors, the
# formatting and qmllint's reading of the QML are checked too, and the core
# library's tests run once more under the sanitizers, followed by the fuzz
# targets (scripts/sanitize.sh).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/lib/build_dir.sh"
bash "$root/scripts/setup.sh"
build_options=(-DQV_WERROR=OFF)
if [ "${CI:-}" = "true" ]; then
    # Warnings are errors.
    build_options=(-DQV_WERROR=ON)
    bash "$root/scripts/check-format.sh"
fi
bash "$root/scripts/build.sh" "${build_options[@]}"
if [ "${CI:-}" = "true" ]; then
    # qmllint with the settings of .qmllint.ini; a warning fails the run.
    cmake --build "$build" --target all_qmllint
fi
(cd "$build" && ctest --output-on-failure --timeout 300 -j "$(nproc)")
if [ "${CI:-}" = "true" ]; then
    bash "$root/scripts/sanitize.sh"
fi
