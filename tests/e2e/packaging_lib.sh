# shellcheck shell=bash
# Sourced after lib.sh by the packaging and accessibility tests.
# shellcheck disable=SC2034  # XVFB_PID and WM_PID are lib.sh's, stopped by its cleanup

# Waits until window $1 has the input focus, asking the window manager for it
# if a new window was not given it on its own.
wait_active() {
    local active="xprop -root _NET_ACTIVE_WINDOW | grep -w '$1'"
    wait_until "$active" 20 && return 0
    xdotool windowactivate "$1" 2>/dev/null || true
    wait_until "$active" 50 || fail "window $1 does not get the focus"
}
