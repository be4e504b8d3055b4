#!/usr/bin/env bash
# Without a display the program ends with one line on standard error and exit
# code 1: no abort, no core dump, whether the display is unset, nobody listens
# on it, or the platform named does not exist.
set -uo pipefail
: "${ROSE_BIN:?ROSE_BIN must name the program}"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export XDG_RUNTIME_DIR=$out DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
fails=0
check() { # $1: what; the rest: the environment to run in
    local what=$1
    shift
    local code=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$ROSE_BIN" >"$out/stdout" 2>"$out/stderr" </dev/null || code=$?
    local lines
    lines=$(wc -l <"$out/stderr")
    if [ "$code" != 1 ] || [ "$lines" != 1 ] || ! grep -q "^rose-bed: cannot open the display" "$out/stderr"; then
        echo "FAIL ($what): exit $code, $lines lines on stderr:" >&2
        cat "$out/stderr" >&2
        fails=$((fails + 1))
    else
        echo "ok ($what): $(cat "$out/stderr")"
    fi
}
check "DISPLAY unset"
check "nothing listening" DISPLAY=:987
check "unknown platform" QT_QPA_PLATFORM=bogus
[ "$fails" = 0 ] || exit 1
echo "no-display test passed"
