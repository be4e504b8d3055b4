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
export LANG=C.UTF-8 LC_ALL=
export ROSE_BIN=$program E2E_OUT=$work
# shellcheck source=tests/e2e/lib.sh
source tests/e2e/lib.sh
trap 'cleanup; rm -rf "$work"' EXIT

start_display
open_window
id=$(window_id "Záhon")

# Into the field, type, then press the button with the mouse (which also takes
# the caret out of the picture).
click_field
sleep 0.2
xdotool type --delay 50 20
press_button
# Park the pointer outside the window and let the result paint.
xdotool mousemove 5 5
sleep 0.5

mkdir -p "$(dirname "$output")"
import -window "$id" "$work/shot.png"
# A small, reproducible file: no time stamps, best zlib compression.
convert "$work/shot.png" -strip -define png:exclude-chunks=date,time -quality 95 "$output"
echo "$output: $(identify -format '%wx%h' "$output")"

xdotool key alt+F4
expect_exit 0
