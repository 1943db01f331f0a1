#!/bin/sh
# Runs a command inside a private D-Bus session bus, so tests of desktop
# services never talk to the user's own session.
set -eu
if [ -z "${QV_PRIVATE_BUS:-}" ]; then
    QV_PRIVATE_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
"$@"
