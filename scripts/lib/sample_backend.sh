# Starts the sample backend program on 127.0.0.1 at the port the build's
# address names (QV_SAMPLE_BACKEND_PORT, 8787 by default) and signs the
# sample student in, storing the sign-in at <work>/sign-in.json:
#   start_signed_in_backend <who is asking> <work folder> <backend program> <sign-in helper>
# Sets backend_pid; the caller stops it.
start_signed_in_backend() {
    local asker="$1" work="$2" backend="$3" helper="$4"
    local port="${QV_SAMPLE_BACKEND_PORT:-8787}"
    "$backend" --address 127.0.0.1 --port "$port" >"$work/backend.log" 2>&1 &
    backend_pid=$!
    for _ in $(seq 100); do grep -q "listening on" "$work/backend.log" && break; sleep 0.1; done
    grep -q "listening on" "$work/backend.log" || {
        echo "$asker: the sample backend did not start on port $port:" >&2
        cat "$work/backend.log" >&2
        exit 1
    }
    "$helper" sign-in "http://127.0.0.1:$port" "$work/backend.log" "$work/sign-in.json"
}
