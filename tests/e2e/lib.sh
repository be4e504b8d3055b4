#!/usr/bin/env bash
# Shared helpers for the end-to-end tests: a private X server with a window
# manager, the real program, and ways to find, poke and photograph its windows.
set -euo pipefail

: "${ROSE_BIN:?ROSE_BIN must name the program}"
E2E_OUT=${E2E_OUT:-$(mktemp -d)}
mkdir -p "$E2E_OUT"
E2E_OUT=$(realpath "$E2E_OUT")
export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
unset QT_QPA_PLATFORM

XVFB_PID=
WM_PID=
APP_PID=

cleanup() {
    local pid
    # The program is a child of start_app's subshell: killing the subshell
    # alone would leave it running where its display does not end it (Wayland).
    if [ -n "$APP_PID" ]; then pkill -P "$APP_PID" 2>/dev/null || true; fi
    for pid in "$APP_PID" "$WM_PID" "$XVFB_PID"; do
        if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
    done
    rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs the command $2... until it succeeds, for at most $1 tenths of a second.
wait_until() {
    local tries=$1
    shift
    until "$@" >/dev/null 2>&1; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}

# Conditions to wait for.
file_filled() { [ -s "$1" ]; }
file_exists() { [ -e "$1" ]; }
window_shown() { [ -n "$(window_id "$1")" ]; }
window_gone() { [ -z "$(window_id "$1")" ]; }
window_framed() { xprop -id "$(window_id "$1")" _NET_FRAME_EXTENTS | grep -q =; }

# An X server on a display number that the server itself finds free and locks
# (-displayfd), so tests started at the same moment never share one; and
# openbox known to be ready (its --startup command runs once it manages windows).
# The screen is E2E_SCREEN pixels (WxH), 1920x1080 unless set; openbox reads
# its settings from E2E_OPENBOX_CONFIG where that names a file.
start_display() {
    local number=$E2E_OUT/display ready=$E2E_OUT/openbox-ready
    rm -f "$number" "$ready"
    Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1920x1080}x24" -nolisten tcp 3>"$number" >"$E2E_OUT/xvfb.log" 2>&1 &
    XVFB_PID=$!
    wait_until 100 file_filled "$number" || fail "Xvfb did not start: $(cat "$E2E_OUT/xvfb.log")"
    DISPLAY=:$(tr -d '[:space:]' <"$number")
    export DISPLAY
    wait_until 50 xdpyinfo || fail "Xvfb on $DISPLAY does not answer"
    openbox ${E2E_OPENBOX_CONFIG:+--config-file "$E2E_OPENBOX_CONFIG"} --startup "touch '$ready'" \
        >"$E2E_OUT/openbox.log" 2>&1 &
    WM_PID=$!
    wait_until 100 file_exists "$ready" || fail "openbox did not start"
}

# Stops the window manager and the X server that start_display started.
stop_display() {
    local pid
    for pid in "$WM_PID" "$XVFB_PID"; do
        [ -z "$pid" ] || { kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; }
    done
    WM_PID=
    XVFB_PID=
}

# Starts the program in the background; its exit code lands in $E2E_OUT/exit.
start_app() {
    rm -f "$E2E_OUT/exit"
    (
        code=0
        "$ROSE_BIN" "$@" >"$E2E_OUT/app.log" 2>&1 || code=$?
        echo "$code" >"$E2E_OUT/exit"
    ) &
    APP_PID=$!
}

# Window id of the top-level window titled $1.
window_id() {
    xwininfo -root -tree | awk -v t="\"$1\":" '!found && $2 == t && $3 != "()" { print $1; found = 1 }'
}

# What window $1 (an id) shows, as a hash of its pixels; nothing while they
# are all one colour (not painted yet).
window_look() {
    local colours signature
    read -r colours signature < <(import -window "$1" -format '%k %#\n' info: 2>/dev/null) || return 0
    [ "${colours:-0}" -le 1 ] || echo "$signature"
}

# Waits until window $1 (an id) is painted: not all one colour, and looking
# as it did in an earlier look. Any earlier one, not only the last: a
# blinking caret flips the window between two looks, and on a busy machine
# each look can take longer than a blink.
wait_painted() {
    local seen=" " now tries=100
    while :; do
        now=$(window_look "$1")
        [ -z "$now" ] || [[ "$seen" != *" $now "* ]] || return 0
        [ -z "$now" ] || seen="$seen$now "
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || fail "window $1 was never painted"
        sleep 0.1
    done
}

# Waits until the window titled $1 is shown, framed by the window manager and painted.
wait_window() {
    wait_until "${2:-100}" window_shown "$1" || fail "window '$1' did not appear"
    wait_until 100 window_framed "$1" ||
        fail "window '$1' was not framed: $(xwininfo -root -tree | grep -F "\"$1\"")"
    wait_painted "$(window_id "$1")"
}

wait_no_window() {
    wait_until "${2:-50}" window_gone "$1" || fail "window '$1' is still there"
}

# Waits for the program to end and checks its exit code.
expect_exit() {
    wait_until 100 file_filled "$E2E_OUT/exit" || fail "the program did not end"
    local code
    code=$(cat "$E2E_OUT/exit")
    APP_PID=
    [ "$code" = "$1" ] || fail "exit code $code, expected $1"
}

# Absolute position and size of window $1: "x y width height" of its client area.
geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

# Screenshot of the whole screen into $1.
screenshot() {
    import -window root "$1"
}

# Colour of pixel ($2,$3) of image $1 as "r,g,b".
pixel() {
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# Number of pixels of colour $2 (e.g. "#FFFFFF") in region $3 (WxH+X+Y) of image $1.
count_colour() {
    convert "$1" -crop "$3" +repage -fill black +opaque "$2" -fill white -opaque "$2" \
        -format "%[fx:int(mean*w*h+0.5)]" info:
}

# Clicks at absolute screen position ($1,$2).
click_at() {
    xdotool mousemove "$1" "$2" click 1
}

# Whether window $1 (an id) is the active one and holds the X input focus:
# keys sent from then on reach it after it has taken the focus.
has_focus() {
    xprop -root _NET_ACTIVE_WINDOW | grep -qw "$1" && [ "$(xdotool getwindowfocus)" = "$(($1))" ]
}

# Waits until window $1 (an id) has the input focus, asking the window manager
# for it if a new window was not given it on its own.
wait_active() {
    wait_until 20 has_focus "$1" && return 0
    xdotool windowactivate "$1" 2>/dev/null || true
    wait_until 50 has_focus "$1" || fail "window $1 does not get the focus"
}

# Waits until the window titled $1 has the input focus.
wait_focused() {
    local id
    id=$(window_id "$1")
    [ -n "$id" ] || fail "no window '$1'"
    wait_until 50 has_focus "$id" || fail "window '$1' did not become active"
}

# Outer top-left corner of window $1, from the frame extents the window manager reports.
outer_corner() {
    local extents left top x y
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    read -r left _ top _ <<<"$extents"
    read -r x y _ _ < <(geometry "$1")
    echo "$((x - left)) $((y - top))"
}

# Checks that the main window $1 (an id) has the designed client size and outer
# corner; $2 starts the failure message.
check_designed_place() {
    local w h
    read -r _ _ w h < <(geometry "$1")
    [ "$w x $h" = "763 x 741" ] || fail "${2}client area ${w}x$h"
    [ "$(outer_corner "$1")" = "1126 123" ] || fail "${2}outer corner $(outer_corner "$1")"
}

# Outer rectangle of window $1 (an id), frame included: "x y width height".
outer_rect() {
    local left right top bottom x y w h
    read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    read -r x y w h < <(geometry "$1")
    echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

# Checks that window $1 (an id) lies wholly on a screen $2 (WxH) where it fits
# there, and otherwise has its top left on the screen and leaves no more of
# itself off it than it must; $3 starts the failure message.
check_on_screen() {
    local x y w h sw sh
    read -r x y w h < <(outer_rect "$1")
    sw=${2%x*}
    sh=${2#*x}
    if [ "$x" -lt 0 ] || [ "$y" -lt 0 ]; then fail "${3}outer corner $x,$y lies off the screen"; fi
    [ $((x + w)) -le "$sw" ] || [ "$x" = 0 ] ||
        fail "${3}outer ${w}x$h at $x,$y runs past the right edge at $sw"
    [ $((y + h)) -le "$sh" ] || [ "$y" = 0 ] ||
        fail "${3}outer ${w}x$h at $x,$y runs past the bottom edge at $sh"
}

# Client-area origin of the main window, set by open_window.
WX=0
WY=0

# Starts the program with arguments $@ and waits for its window, shown and focused.
open_window() {
    start_app "$@"
    wait_window "Záhon"
    wait_focused "Záhon"
    read -r WX WY _ _ < <(geometry "$(window_id "Záhon")")
}

# Runs the program with its log at $1, reports the empty field once (OK), and
# closes the window: the box about the log ("Error") is left open.
end_with_log_box() {
    open_window "--debug-log=$1"
    xdotool key Return # the empty field: its report goes to the log
    wait_window "rose-bed"
    xdotool key Return
    wait_no_window "rose-bed"
    wait_focused "Záhon"
    xdotool key alt+F4
    wait_window "Error"
}

# Fails unless no letter of the sentence (Label2, from 32,184) lies under the
# field (Edit1, x 600 to 680) in the client-area image $1 ($2 starts the
# message): what shows left of the field reads to the end of its last word,
# "spolu", and the ground shows between the field and the "m." after it.
check_sentence_clear_of_field() {
    local words
    convert "$1" -crop 568x23+32+184 +repage -resize 400% -colorspace gray -negate \
        -threshold 60% -bordercolor white -border 20 "$E2E_OUT/sentence-ocr.png"
    words=$(tesseract "$E2E_OUT/sentence-ocr.png" - --psm 7 2>/dev/null | tr -d '\f')
    [[ $words == *" spolu" ]] ||
        fail "${2}the words before the field read '$words': the field hides the end of 'spolu'"
    [ "$(count_colour "$1" "#FF00FF" "1x23+680+184")" = 23 ] ||
        fail "${2}the field hides part of the \"m.\" after it"
}

# Clicks the centre of the field (Edit1: 600,184, 80x23 in ui/forms/TFORM1)
# or of the button (Button1: 320,272, 112x41) of the main window.
click_field() { click_at $((WX + 640)) $((WY + 195)); }
press_button() { click_at $((WX + 376)) $((WY + 292)); }

# The result line's ink in the window $1 as "RIGHT WIDTH": where its
# rightmost letter ends, and the client area's width.
result_ink() {
    local x y w h
    read -r x y w h < <(geometry "$1")
    screenshot "$E2E_OUT/result.png"
    convert "$E2E_OUT/result.png" -crop "${w}x28+$x+$((y + 664))" +repage \
        -bordercolor '#FF00FF' -border 1 -fuzz 20% -trim \
        -format "%[fx:page.x+w-1] $w" info:
}
# Whether the result line is there and ends at least 4 px before the window's edge.
result_clear_of_edge() {
    local right width
    read -r right width < <(result_ink "$1")
    [ "$right" -gt 400 ] && [ $((right + 4)) -le "$width" ]
}

# Fails unless the window $1 (an id) lies wholly within the rectangle
# "X Y W H" $2; $3 starts the message.
check_within() {
    local x y w h ax ay aw ah
    read -r x y w h < <(outer_rect "$1")
    read -r ax ay aw ah <<<"$2"
    if [ "$x" -lt "$ax" ] || [ "$y" -lt "$ay" ] || [ $((x + w)) -gt $((ax + aw)) ] ||
        [ $((y + h)) -gt $((ay + ah)) ]; then
        fail "${3}the window's frame $x,$y ${w}x$h leaves the work area $ax,$ay ${aw}x$ah"
    fi
}

# What the screen shows of the result line: the words read (tesseract) in
# the part of the window $1 (an id) on the screen, white text on magenta.
result_read() {
    local x y w h sw sh
    read -r x y w h < <(geometry "$1")
    read -r sw sh < <(xdpyinfo | awk '/dimensions:/ { split($2, s, "x"); print s[1], s[2] }')
    [ $((y + h)) -le "$sh" ] || h=$((sh - y))
    [ $((x + w)) -le "$sw" ] || w=$((sw - x))
    screenshot "$E2E_OUT/seen.png"
    convert "$E2E_OUT/seen.png" -crop "${w}x$h+$x+$y" +repage -fill black -fuzz 30% +opaque white \
        -negate -resize 200% -bordercolor white -border 20 "$E2E_OUT/seen-ocr.png"
    tesseract "$E2E_OUT/seen-ocr.png" - --psm 11 2>/dev/null | tr -d '\f'
}

# Whether the result of 20 ("…5m.") reads on the screen in window $1 (an id).
result_shows() { result_read "$1" | grep -q 'Strana.*5m'; }

# Runs the part $1 of a test split into parts (functions part_NAME), each a
# test of its own: a long chain of steps in one test ran out of its time on a
# loaded machine, and one failing step hid the rest. CMake makes a test of
# every part_ function it finds in the script (rose_e2e_parts).
run_part() {
    [ $# -eq 1 ] || fail "name one part of $0"
    declare -F "part_$1" >/dev/null || fail "$0 has no part '$1'"
    "part_$1"
    echo "part $1 passed"
}
