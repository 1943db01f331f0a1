#!/usr/bin/env bash
# The UI's fonts from the npm registry: Public Sans, the Material Icons
# glyphs (filled, outlined and round styles, with their codepoint list) and
# Font Awesome Free's brands and solid sets (the social links' glyphs; 6.4.2
# or later has the X mark at U+E61B).
# They go into third_party/npm, which is not committed; the build reads the
# codepoint list from there and the app loads the font files from there.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
target="$root/third_party/npm"
packages=(material-icons@1.13.14 @fontsource/public-sans@5.3.0 @fortawesome/fontawesome-free@6.7.2)

have_all=true
[ -f "$target/node_modules/material-icons/css/_codepoints.scss" ] || have_all=false
[ -f "$target/node_modules/@fontsource/public-sans/files/public-sans-latin-400-normal.woff2" ] || have_all=false
[ -f "$target/node_modules/@fortawesome/fontawesome-free/webfonts/fa-brands-400.ttf" ] || have_all=false
if [ "$have_all" = true ]; then
    exit 0
fi
mkdir -p "$target"
echo "setup: installing ${packages[*]} into third_party/npm"
npm install --prefix "$target" --no-audit --no-fund --no-save --ignore-scripts "${packages[@]}"
