#!/usr/bin/env bash
# The wine layer over lib.sh: the Windows program, run by wine in the build's
# own prefix on lib.sh's private X server, and the wine server stopped at the end.
#
# Left to wine, so never asserted (Windows would decide them differently):
# - the thickness of the frame and the title bar: openbox frames a wine window
#   with its own, so the outer corner on the screen is openbox's arithmetic on
#   wine's idea of the frame;
# - the faces of the dialog and of the native controls (wine's own theme).
: "${ROSE_EXE:?ROSE_EXE must name the Windows program}"
: "${WINEPREFIX:?WINEPREFIX must name the wine prefix of the build}"
export WINEPREFIX
WINE_RUN=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../../../tools/wine-run.sh")

# lib.sh starts "$ROSE_BIN" with the program's arguments: here, $ROSE_EXE under
# wine on the test's display. The exit code is the program's, taken modulo 256.
run_exe() {
    ROSE_WINE_DISPLAY=$DISPLAY "$WINE_RUN" "$ROSE_EXE" "$@"
}
ROSE_BIN=run_exe

# shellcheck source=../lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

# wine gives its hidden windows X windows as well: the application window,
# titled "rose-bed" like the error dialog, is one. Only a shown window counts
# (lib.sh's waits and look-ups all go through this).
window_id() {
    local id
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    [ -z "$id" ] || printf '0x%x\n' "$id"
}

# Ends every program this script started, with the servers of the locales it
# used (wine-run.sh lists their prefixes in ROSE_WINE_USED).
export ROSE_WINE_USED=$E2E_OUT/wine-prefixes
rm -f "$ROSE_WINE_USED"
stop_wine() {
    local prefix
    [ -f "$ROSE_WINE_USED" ] || return 0
    while IFS= read -r prefix; do
        WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
        WINEPREFIX=$prefix wineserver -w 2>/dev/null || true
    done < <(sort -u "$ROSE_WINE_USED")
}
trap 'stop_wine; cleanup' EXIT
# A new prefix takes wine a while to make: made first, without a window to
# wait for (wine-run.sh makes it, once, under its lock).
made=$SECONDS
"$WINE_RUN" --prepare || fail "wine could not make its prefix"
[ $((SECONDS - made)) -lt 2 ] || echo "wine prefix made in $((SECONDS - made)) s"

# Types $1 into the focused window, one key after the other (wine drops keys
# sent faster than it takes them; never --window: wine ignores synthetic keys).
type_text() {
    xdotool type --delay 40 "$1"
}

# Windows paths for the program's arguments: wine shows the Unix root as Z:.
windows_path() {
    local path
    path=$(realpath -m "$1")
    echo "Z:${path//\//\\}"
}

# Client area of the window titled $1 cropped from a fresh screenshot into $2;
# the path is printed for people to look at.
shoot_window() {
    local x y w h
    read -r x y w h < <(geometry "$(window_id "$1")")
    screenshot "$E2E_OUT/screen.png"
    convert "$E2E_OUT/screen.png" -crop "${w}x$h+$x+$y" +repage "$2"
    echo "screenshot: $2"
}

# What the screen shows in the rectangle WxH+X+Y ($1), as a hash of its pixels.
region_look() {
    import -window root -crop "$1" rgb:- 2>/dev/null | md5sum
}
region_differs() { [ "$(region_look "$1")" != "$2" ]; }

# The field and the button of the main window, as one rectangle.
controls_region() { echo "360x130+$((WX + 320))+$((WY + 184))"; }

# Replaces the field's text with $1: a click in the field selects all of it.
# The click reaches the field through the X server and back: its mark (the
# button without the focus, or the field's text selected) is waited for.
type_into_field() {
    local before
    before=$(region_look "$(controls_region)")
    click_field
    wait_until 30 region_differs "$(controls_region)" "$before" || fail "the click did not reach the field"
    type_text "$1"
}

# Right edge of whatever image $1 shows on the magenta ground: the column after
# the rightmost pixel that is not magenta; 0 for the bare ground.
ink_right() {
    local box w x
    box=$(convert "$1" -fill white +opaque "#FF00FF" -fill black -opaque "#FF00FF" -format "%@" info: 2>/dev/null)
    case $box in 0x0+* | "") echo 0 ;; *)
        w=${box%%x*} x=${box#*+} x=${x%%+*}
        echo $((x + w)) ;;
    esac
}
