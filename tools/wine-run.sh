#!/usr/bin/env bash
# Runs a Windows program under wine: the emulator of the cross build.
#   wine-run.sh PROGRAM [ARGS...]
#   wine-run.sh --prepare      only makes the prefix of the current locale
# ROSE_WINE_DPI, when set, is the screen's dots per inch in the prefix.
#
# Prefixes. wine keeps the user's regional settings in its prefix and rewrites
# them when a program starts under another locale, and a server that stays up
# hangs the next program started under another one. So each user locale (LANG,
# LC_ALL and the LC_ categories set) has a prefix and a server of its own:
# "$WINEPREFIX.<locale>" (WINEPREFIX: default "wine-prefix" beside the build
# tree's CMakeCache.txt). Each is a copy of one template that wineboot makes
# once per wine version in the user's cache (half a minute of work); the
# system's DLLs, most of its size and only ever read, are hard links.
#
# Servers. A server stays up for a while after its last program, so the next
# program of that locale starts warm (about 1 s instead of 6). The desktop of a
# server shows on the display of the first program that needed one, so a
# program for another X server (ROSE_WINE_DISPLAY, or none) stops the old
# server first. Programs of one locale never run at the same time: the tests
# take turns per locale (ctest's RESOURCE_LOCK wine_<locale>).
#
# A GoogleTest program that ends before its tests are done fails here, even
# with exit code 0: GoogleTest removes TEST_PREMATURE_EXIT_FILE only when it
# finishes normally.
set -uo pipefail
[ $# -ge 1 ] || { echo "usage: $0 PROGRAM [ARGS...] | --prepare" >&2; exit 2; }

if [ -z "${WINEPREFIX:-}" ]; then
    dir=$PWD
    while [ "$dir" != / ] && [ ! -f "$dir/CMakeCache.txt" ]; do dir=$(dirname "$dir"); done
    [ -f "$dir/CMakeCache.txt" ] || dir=$PWD
    WINEPREFIX=$dir/wine-prefix
fi
base=$WINEPREFIX
export WINEDEBUG=${WINEDEBUG:--all}
# wine's own dialogs (the Mono and Gecko offers) are switched off.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
unset DISPLAY WAYLAND_DISPLAY

# The locale as wine reads it from the environment, as a folder name.
locale_key() {
    local key=${LC_ALL:-${LANG:-C}} var
    if [ -z "${LC_ALL:-}" ]; then
        for var in LC_CTYPE LC_NUMERIC LC_MESSAGES LC_TIME LC_MONETARY; do
            [ -z "${!var:-}" ] || key+="+$var=${!var}"
        done
    fi
    printf '%s' "$key" | tr -c 'A-Za-z0-9._=+-' '_'
}

# The template: a prefix as wineboot makes it, without a server left running.
template=${ROSE_WINE_TEMPLATE:-${XDG_CACHE_HOME:-$HOME/.cache}/rose-bed/wine-$(wine --version | tr -c 'A-Za-z0-9.~-' '_')}
make_template() {
    [ -f "$template/system.reg" ] && return 0
    local tmp=$template.new
    rm -rf "$tmp"
    mkdir -p "$tmp"
    WINEPREFIX=$tmp wineboot --init </dev/null >/dev/null 2>&1 9>&-
    WINEPREFIX=$tmp wineserver --wait
    [ -f "$tmp/system.reg" ] || { echo "wine-run: wineboot could not make a prefix" >&2; return 1; }
    mv "$tmp" "$template"
}

# Copies the template to $1: the system's DLLs as hard links, the rest (the
# registry, the user's folders) as files of its own.
clone_template() {
    local tmp=$1.new shared
    rm -rf "$tmp"
    mkdir -p "$tmp"
    tar -C "$template" -cf - --exclude=./drive_c/windows/system32 --exclude=./drive_c/windows/winsxs . |
        tar -C "$tmp" -xf - || return 1
    for shared in system32 winsxs; do
        cp -al "$template/drive_c/windows/$shared" "$tmp/drive_c/windows/" 2>/dev/null ||
            cp -a "$template/drive_c/windows/$shared" "$tmp/drive_c/windows/" || return 1
    done
    mv "$tmp" "$1"
}

WINEPREFIX=$base.$(locale_key)
export WINEPREFIX
mkdir -p "$(dirname "$base")" "$(dirname "$template")"
(
    flock 9
    make_template
) 9>"$template.lock" || exit 1
(
    flock 9
    [ -f "$WINEPREFIX/system.reg" ] || clone_template "$WINEPREFIX"
) 9>"$WINEPREFIX.lock" || { echo "wine-run: could not make the prefix $WINEPREFIX" >&2; exit 1; }
# The screen's dots per inch (ROSE_WINE_DPI; wine's own 96 unless set), as the
# desktop's settings give them to each program when it starts.
if [ -n "${ROSE_WINE_DPI:-}" ]; then
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$ROSE_WINE_DPI" /f \
        </dev/null >/dev/null 2>&1 || { echo "wine-run: could not set $ROSE_WINE_DPI dpi" >&2; exit 1; }
fi
[ "$1" != --prepare ] || exit 0

# The X server the program's windows go to, named so that a new server on a
# display number used before counts as another: by its socket.
display=none
if [ -n "${ROSE_WINE_DISPLAY:-}" ]; then
    export DISPLAY=$ROSE_WINE_DISPLAY
    number=${DISPLAY#:}
    display="$DISPLAY $(stat -c %i "/tmp/.X11-unix/X${number%%.*}" 2>/dev/null)"
fi
(
    flock 9
    if [ "$(cat "$WINEPREFIX.display" 2>/dev/null)" != "$display" ]; then
        wineserver -k 2>/dev/null
        wineserver --wait
        echo "$display" >"$WINEPREFIX.display"
    fi
    # Started here, the server stays up a minute after its last program. It
    # must not hold the lock all that time.
    wineserver -p60 2>/dev/null 9>&-
) 9>"$WINEPREFIX.lock"
# Whoever ends the programs at the end wants to know which prefixes were used.
[ -z "${ROSE_WINE_USED:-}" ] || echo "$WINEPREFIX" >>"$ROSE_WINE_USED"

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
