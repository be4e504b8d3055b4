#!/usr/bin/env bash
# Runs a Windows program under wine: the emulator of the cross build.
# The wine prefix is private to the build (WINEPREFIX, default: the folder
# "wine" beside the current build tree's CMakeCache.txt, else ./wine-prefix)
# and made once, under a lock, so parallel tests don't race to create it.
# The wine server is not kept between programs: a server that stays up hangs
# the next program started under another locale.
# A GoogleTest program that ends before its tests are done fails here, even
# with exit code 0: GoogleTest removes TEST_PREMATURE_EXIT_FILE only when it
# finishes normally.
set -uo pipefail
[ $# -ge 1 ] || { echo "usage: $0 PROGRAM [ARGS...]" >&2; exit 2; }

if [ -z "${WINEPREFIX:-}" ]; then
    dir=$PWD
    while [ "$dir" != / ] && [ ! -f "$dir/CMakeCache.txt" ]; do dir=$(dirname "$dir"); done
    [ -f "$dir/CMakeCache.txt" ] || dir=$PWD
    export WINEPREFIX=$dir/wine-prefix
fi
export WINEDEBUG=${WINEDEBUG:--all}
# No window is needed: the programs are console programs, and wine's own
# dialogs (the Mono and Gecko offers) are switched off. A program that shows
# windows names the X server they go to in ROSE_WINE_DISPLAY.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
unset DISPLAY WAYLAND_DISPLAY
if [ -n "${ROSE_WINE_DISPLAY:-}" ]; then
    export DISPLAY=$ROSE_WINE_DISPLAY
fi

mkdir -p "$(dirname "$WINEPREFIX")"
(
    flock 9
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        wineboot --init </dev/null >/dev/null 2>&1
        wineserver --wait
    fi
) 9>"$WINEPREFIX.lock"

# A server still up from a program without a display keeps a desktop without
# one: a program that shows windows starts with a server of its own.
if [ -n "${ROSE_WINE_DISPLAY:-}" ]; then
    wineserver --wait
fi

marker=$(mktemp "${TMPDIR:-/tmp}/rose-gtest-exit.XXXXXX")
rm -f "$marker"
# wine sees the Unix root as drive Z:.
export TEST_PREMATURE_EXIT_FILE="Z:${marker//\//\\}"
# The program's output goes through files: whatever wine starts on the side
# (its services, a settings update when the locale changes) inherits them and
# may outlive the program, and would hold a test runner's pipes open.
out=$(mktemp "${TMPDIR:-/tmp}/rose-wine-out.XXXXXX")
err=$(mktemp "${TMPDIR:-/tmp}/rose-wine-err.XXXXXX")
wine "$@" </dev/null >"$out" 2>"$err"
status=$?
cat "$out"
cat "$err" >&2
rm -f "$out" "$err"
if [ -e "$marker" ]; then
    rm -f "$marker"
    echo "wine-run: $1 ended before its tests were done" >&2
    [ $status -ne 0 ] || status=1
fi
exit $status
