#!/usr/bin/env bash
# Photographs the real program after a calculation, for the README and the
# software centre: starts it under a private X server with a window manager,
# types 20 into the field, presses "Výpočet" and saves the window's client area.
# Usage: tools/make-screenshot.sh [program [output.png]]
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/rose-bed}")
output=${2:-docs/screenshot.png}
[ -x "$program" ] || { echo "no program at $program: build it first" >&2; exit 1; }
for tool in Xvfb openbox xdotool xwininfo xdpyinfo import; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: tools/install-deps.sh test" >&2; exit 1; }
done

work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
export LANG=C.UTF-8 LC_ALL=
unset QT_QPA_PLATFORM
xvfb='' wm='' app=''
cleanup() {
    for pid in $app $wm $xvfb; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# Waits up to $2 tenths of a second for the command $1 to succeed.
wait_until() {
    local tries=$2
    until eval "$1" >/dev/null 2>&1; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}

# A display number the server finds free and locks itself; openbox runs its
# --startup command once it is ready to manage windows.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
wait_until "[ -s '$work/display' ]" 100 || { echo "Xvfb did not start" >&2; exit 1; }
DISPLAY=:$(tr -d '[:space:]' <"$work/display")
export DISPLAY
wait_until xdpyinfo 50 || { echo "Xvfb on $DISPLAY does not answer" >&2; exit 1; }
openbox --startup "touch '$work/openbox-ready'" >"$work/openbox.log" 2>&1 &
wm=$!
wait_until "[ -e '$work/openbox-ready' ]" 100 || { echo "openbox did not start" >&2; exit 1; }

"$program" >"$work/app.log" 2>&1 &
app=$!
window() { xwininfo -root -tree | awk '!found && $2 == "\"Záhon\":" { print $1; found = 1 }'; }
# shellcheck disable=SC2016  # expanded by wait_until's eval
wait_until '[ -n "$(window)" ] && xprop -id "$(window)" _NET_FRAME_EXTENTS | grep =' 100 ||
    { echo "the window did not appear" >&2; cat "$work/app.log" >&2; exit 1; }
id=$(window)
read -r x y < <(xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')

# Into the field, type, then press the button with the mouse (which also takes
# the caret out of the picture).
xdotool mousemove $((x + 640)) $((y + 195)) click 1
sleep 0.2
xdotool type --delay 50 20
xdotool mousemove $((x + 376)) $((y + 292)) click 1
# Park the pointer outside the window and let the result paint.
xdotool mousemove 5 5
sleep 0.5

mkdir -p "$(dirname "$output")"
import -window "$id" "$work/shot.png"
# A small, reproducible file: no time stamps, best zlib compression.
convert "$work/shot.png" -strip -define png:exclude-chunks=date,time -quality 95 "$output"
echo "$output: $(identify -format '%wx%h' "$output")"

xdotool key alt+F4
wait "$app" || { echo "the program ended with exit code $?" >&2; exit 1; }
app=
