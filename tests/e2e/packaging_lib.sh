# shellcheck shell=bash
# Sourced after lib.sh by the packaging and accessibility tests.
# shellcheck disable=SC2034  # XVFB_PID and WM_PID are lib.sh's, stopped by its cleanup
#
# start_private_display: an X server on a display number that the server
# itself finds free and locks (-displayfd), so tests started at the same moment
# never share one; and openbox known to be ready to manage windows (its
# --startup command runs once it is), so no window is mapped before it is.
start_private_display() {
    local number=$E2E_OUT/display ready=$E2E_OUT/openbox-ready
    rm -f "$number" "$ready"
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$number" >"$E2E_OUT/xvfb.log" 2>&1 &
    XVFB_PID=$!
    wait_until "[ -s '$number' ]" 100 || fail "Xvfb did not start: $(cat "$E2E_OUT/xvfb.log")"
    DISPLAY=:$(tr -d '[:space:]' <"$number")
    export DISPLAY
    wait_until xdpyinfo 50 || fail "Xvfb on $DISPLAY does not answer"
    openbox --startup "touch '$ready'" >"$E2E_OUT/openbox.log" 2>&1 &
    WM_PID=$!
    wait_until "[ -e '$ready' ]" 100 || fail "openbox did not start"
}

# Waits until window $1 has the input focus, asking the window manager for it
# if a new window was not given it on its own.
wait_active() {
    local active="xprop -root _NET_ACTIVE_WINDOW | grep -w '$1'"
    wait_until "$active" 20 && return 0
    xdotool windowactivate "$1" 2>/dev/null || true
    wait_until "$active" 50 || fail "window $1 does not get the focus"
}
