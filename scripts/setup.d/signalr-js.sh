#!/usr/bin/env bash
# Installs the official SignalR JavaScript client that the hub conformance test
# and the hub benchmark run with node (tests/signalr/js), from the npm registry
# at the versions of its package-lock.json.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
js="$root/tests/signalr/js"

sudo_if_needed() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Debian's nodejs comes without npm (its own package); a node from elsewhere
# usually brings npm along and refuses Debian's.
if ! command -v npm >/dev/null 2>&1; then
    echo "setup: installing npm"
    # The package lists may be missing when every other package was there.
    sudo_if_needed apt-get update -q
    DEBIAN_FRONTEND=noninteractive sudo_if_needed apt-get install -y -q --no-install-recommends npm
fi

# npm ci writes node_modules/.package-lock.json; newer than the lock file
# means the install is current.
if [ "$js/node_modules/.package-lock.json" -nt "$js/package-lock.json" ]; then
    exit 0
fi
echo "setup: npm ci in tests/signalr/js"
(cd "$js" && npm ci --no-audit --no-fund --loglevel=error)
