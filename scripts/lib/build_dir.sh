# Sourced by the scripts that build or use a build: sets $build, the build
# folder. $QV_BUILD_DIR when set; else build-dev/ for a developer's per-file
# build (QV_DEV_BUILD=1), build/ for the README's commands and CI.
if [ -n "${QV_BUILD_DIR:-}" ]; then
    build="$QV_BUILD_DIR"
elif [ "${QV_DEV_BUILD:-}" = "1" ]; then
    build="$root/build-dev"
else
    build="$root/build"
fi
