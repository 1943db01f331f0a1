#!/usr/bin/env bash
# Runs each fuzz target of build-asan/ (scripts/sanitize.sh builds them) for
# QV_FUZZ_SECONDS seconds (12 by default) from its seeds; fails on the first
# crash, leak, time-out or sanitizer report, leaving the input that caused it
# in build-asan/fuzz-findings/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${QV_FUZZ_SECONDS:-12}"
bin="$root/build-asan/fuzz"
findings="$root/build-asan/fuzz-findings"
mkdir -p "$findings"
export ASAN_OPTIONS="detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# The fuzzer cannot see the key comparisons inside Qt that would teach it the
# records' keys, so they come from the readers' sources as a dictionary,
# beside the JSON tokens and edge numbers of fuzz/json.dict.
records_dict="$findings/records.dict"
{
    cat "$root/fuzz/json.dict"
    grep -ohE 'u"[A-Za-z][A-Za-z0-9_]*"' "$root"/src/app/api/*.cpp "$root"/src/app/usage/*.cpp \
        | sort -u | sed -E 's/^u"(.*)"$/"\\"\1\\""/'
} > "$records_dict"
# The same for the stored records and the token's claims, whose keys are
# written as plain strings too.
stored_dict="$findings/stored.dict"
{
    cat "$root/fuzz/json.dict"
    grep -ohE '"[A-Za-z][A-Za-z0-9_]*"' "$root"/src/app/session/sign_in.cpp "$root"/src/app/session/token_claims.cpp \
        "$root"/src/app/usage/*.cpp "$root"/src/app/downloads/download_record.cpp \
        | sort -u | sed -E 's/^"(.*)"$/"\\"\1\\""/'
} > "$stored_dict"
# And for the games' round layouts.
layouts_dict="$findings/layouts.dict"
{
    cat "$root/fuzz/json.dict"
    grep -ohE 'u"[A-Za-z][A-Za-z0-9_]*"' "$root"/src/app/features/games/game_round_layouts.cpp \
        | sort -u | sed -E 's/^u"(.*)"$/"\\"\1\\""/'
} > "$layouts_dict"

run() {
    local name="$1"
    shift
    local corpus
    corpus="$(mktemp -d)"
    echo "fuzz: $name for ${seconds} s"
    # The fresh corpus takes what the run finds; the seed folders are only read.
    "$bin/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
        -print_final_stats=1 -artifact_prefix="$findings/$name-" "$corpus" "$@"
    rm -rf "$corpus"
}

run fuzz_records -dict="$records_dict" "$root/fuzz/seeds/records" "$root/tests/data" \
    "$root/tools/sample-backend/data"
run fuzz_hub_protocol "$root/fuzz/seeds/hub"
run fuzz_http_date "$root/fuzz/seeds/http_date"
run fuzz_note_html "$root/fuzz/seeds/note_html"
run fuzz_playlists -dict="$root/fuzz/playlists.dict" "$root/fuzz/seeds/playlists"
run fuzz_token_claims -dict="$stored_dict" "$root/fuzz/seeds/token_claims"
run fuzz_file_names "$root/fuzz/seeds/file_names"
run fuzz_stored_records -dict="$stored_dict" "$root/fuzz/seeds/stored_records"
run fuzz_request_head -dict="$root/fuzz/request_head.dict" "$root/fuzz/seeds/request_head"
run fuzz_game_layouts -dict="$layouts_dict" "$root/fuzz/seeds/game_layouts"
