#!/usr/bin/env bash
# Installs what building, testing and running need on Debian 12: the packages
# of scripts/apt-packages.txt, then each step in scripts/setup.d/ (fonts and
# the like from their registries). Safe to run again.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

sudo_if_needed() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

mapfile -t packages < <(grep -v -E '^\s*(#|$)' "$here/apt-packages.txt")
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ "${#missing[@]}" -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    sudo_if_needed apt-get update -q
    DEBIAN_FRONTEND=noninteractive sudo_if_needed apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

for step in "$here"/setup.d/*.sh; do
    [ -e "$step" ] || continue
    bash "$step"
done
