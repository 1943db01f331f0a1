# Sourced by the scripts that draw under a private X server (Xvfb).
#   start_private_display <width>x<height>x<depth>
# starts one in the caller's folder "$work", lets it pick a free display and
# exports DISPLAY; stop_private_display (in the caller's exit trap) ends it.
start_private_display() {
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    export DISPLAY=":$(head -n1 "$work/display")"
}

stop_private_display() {
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
}
