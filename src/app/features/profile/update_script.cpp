#include "features/profile/update_script.h"

namespace qv {

QString updateScriptText()
{
    // Every path is one quoted word, so blanks in paths are safe.
    return QStringLiteral(R"(#!/bin/bash
pid="$1"
new="$2"
target="$3"
program="$4"
staging="$5"
backup="$target.old"

for _ in $(seq 120); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.5
done

start() {
    setsid -f "$target/$program" </dev/null >/dev/null 2>&1
}

fail() {
    if [ -d "$backup" ] && [ ! -e "$target" ]; then
        mv "$backup" "$target"
    fi
    rm -rf "$staging"
    start
    exit 1
}

rm -rf "$backup"
mv "$target" "$backup" || fail
if ! cp -a "$new" "$target"; then
    rm -rf "$target"
    fail
fi
rm -rf "$backup" "$staging"
start
)");
}

} // namespace qv
