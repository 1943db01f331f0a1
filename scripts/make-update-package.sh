#!/usr/bin/env bash
# Packs a per-user install tree as an update package and signs it:
#   scripts/make-update-package.sh <install folder> <build number> <Ed25519 private key (PEM)> <package>
# writes <package> (a gzip-compressed tar of the tree, with the build number
# in its top-level "qv-build") and <package>.sig (the 64-byte Ed25519
# signature over the package). Serve both side by side and name the package's
# https address and the build in the update feed ({"build", "url"}). The app
# takes it only when the signature holds for the key it was built with
# (QV_UPDATE_PUBLIC_KEY) and the build is above its own.
set -euo pipefail
[ $# -eq 4 ] || { sed -n '2,3p' "$0" >&2; exit 2; }
tree="$1" build="$2" key="$3" package="$4"
[[ "$build" =~ ^[1-9][0-9]*$ ]] || { echo "make-update-package: the build is a whole number from 1" >&2; exit 2; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -a "$tree/." "$work/"
echo "$build" >"$work/qv-build"
tar -C "$work" --owner=0 --group=0 -czf "$package" .
openssl pkeyutl -sign -rawin -inkey "$key" -in "$package" -out "$package.sig"
