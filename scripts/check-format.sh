#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what .clang-format makes of it,
# or when a QML file outside the kit writes a colour as a hex literal.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 -r clang-format --dry-run --Werror

# Colours come from the kit's tokens (`Qv`, src/app/ui/palette.h): a screen
# that needs a new colour adds a token named for its role. Only the kit's own
# folders (ui/, widgets/ with widgets/desk/, and the desktop kit's Desk* files
# while they still sit in desktop/) write colours as "#RRGGBB".
hex_colours="$(git ls-files -z '*.qml' \
    | grep -zv -e '^src/app/ui/' -e '^src/app/widgets/' -e '^src/app/desktop/Desk[^/]*\.qml$' \
    | xargs -0 -r grep -nHE "[\"']#([0-9a-fA-F]{3,4}|[0-9a-fA-F]{6}|[0-9a-fA-F]{8})\\\\?[\"']" || true)"
if [ -n "$hex_colours" ]; then
    echo "$hex_colours" | sed 's/^\([^:]*:[0-9]*\):.*/\1: a raw hex colour outside the kit; use a Qv token (src\/app\/ui\/palette.h)/' >&2
    exit 1
fi
