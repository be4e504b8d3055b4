#!/usr/bin/env bash
# When the window system can't be reached the program ends with exit code 1,
# no abort and no core dump, and says why on standard error: one line when it
# is the display (unset, or nobody listening on it); otherwise a line that
# names the real reason in the toolkit's own words, followed by the toolkit's
# last word. Messages held back while the display is opened go out as the
# toolkit wrote them, with no prefix of ours.
set -uo pipefail
: "${ROSE_BIN:?ROSE_BIN must name the program}"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export XDG_RUNTIME_DIR=$out/runtime DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
mkdir -m 700 "$XDG_RUNTIME_DIR"
fails=0
# $1: what; $2: the number of lines expected on standard error ("" for any);
# $3: an extended regular expression its first line must match; $4: one that
# must match somewhere ("" for none); the rest: the environment to run in.
check() {
    local what=$1 lines=$2 first=$3 somewhere=$4
    shift 4
    local code=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$ROSE_BIN" >"$out/stdout" 2>"$out/stderr" </dev/null || code=$?
    local problem=
    if [ "$code" != 1 ]; then
        problem="exit $code"
    elif [ -n "$lines" ] && [ "$(wc -l <"$out/stderr")" != "$lines" ]; then
        problem="$(wc -l <"$out/stderr") lines, expected $lines"
    elif ! head -n 1 "$out/stderr" | grep -Eq "$first"; then
        problem="the first line does not match: $first"
    elif [ -n "$somewhere" ] && ! grep -Eq "$somewhere" "$out/stderr"; then
        problem="nothing matches: $somewhere"
    fi
    if [ -n "$problem" ]; then
        echo "FAIL ($what): $problem; standard error:" >&2
        cat "$out/stderr" >&2
        fails=$((fails + 1))
    else
        echo "ok ($what): $(head -n 1 "$out/stderr")"
    fi
}
display='^rose-bed: cannot open the display'
check "DISPLAY unset" 1 "$display\$" ""
check "nothing listening" 1 "$display :987\$" "" DISPLAY=:987
# A display that would answer is not blamed for a platform that is not there.
check "unknown platform" "" '^rose-bed: cannot start the window system: .*"bogus"' \
    'Available platform plugins are: .*xcb' QT_QPA_PLATFORM=bogus DISPLAY=:0
# Wayland named, its plugin there (./run installs it), no compositor running.
check "no Wayland compositor" "" '^rose-bed: cannot start the window system: .*wl_display' \
    'Available platform plugins are: .*wayland' QT_QPA_PLATFORM=wayland
check "platform that fails to start" "" '^rose-bed: cannot start the window system: .*framebuffer' \
    "no screen" QT_QPA_PLATFORM=linuxfb:fb=/nonexistent/fb0
# None of these lines is ours but the first.
if grep -Eq '^: ' "$out/stderr"; then
    echo "FAIL: a message gained a stray prefix: $(grep -E '^: ' "$out/stderr")" >&2
    fails=$((fails + 1))
fi
[ "$fails" = 0 ] || exit 1
echo "no-display test passed"
