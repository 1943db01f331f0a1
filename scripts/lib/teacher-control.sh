# What the teacher-control scripts share (sourced, not run): the sample
# backend's address, the usage text from the calling script's head, and one
# call to the backend whose answer goes to the console.
base="${QV_SAMPLE_BACKEND_URL:-http://127.0.0.1:${QV_SAMPLE_BACKEND_PORT:-8787}}"

# The calling script's comment lines after the first, up to `set -euo`.
usage() {
    sed -n '2,/^set -euo/p' "$0" | sed -e '$d' -e 's/^# \{0,1\}//'
    exit 2
}

call() {
    # The backend's answer goes to the console as it is, an error too.
    local answer status
    answer="$(curl --silent --show-error --noproxy '*' --write-out '\n%{http_code}' "$@")"
    status="${answer##*$'\n'}"
    printf '%s\n' "${answer%$'\n'*}"
    [ "$status" = 200 ]
}
