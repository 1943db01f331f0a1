#!/bin/sh
# Runs a command inside a private D-Bus session with its own unlocked
# gnome-keyring, so tests of the secure store and of desktop services never
# touch the user's own session or keyring.
#   with_private_bus.sh <program> [arguments…]
set -eu

if [ -z "${QV_PRIVATE_KEYRING:-}" ]; then
    QV_PRIVATE_KEYRING=1 exec dbus-run-session -- "$0" "$@"
fi

home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/run"
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/run"
# An empty line is the login keyring's password: the daemon creates the
# keyring and unlocks it without asking anybody.
echo "" | gnome-keyring-daemon --unlock --components=secrets >/dev/null
"$@"
