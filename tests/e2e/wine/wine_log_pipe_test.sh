#!/usr/bin/env bash
# The log on a pipe under wine. A reader that takes the bytes slowly but
# steadily gets every report whole, though together they are many times what
# the pipe holds; a pipe that nobody empties is given up once nothing has moved
# for a while (no freeze: the dialog comes, Alt+F4 works) and the box at the end
# says lines were lost. Exit code 0.
# shellcheck source=wine_lib.sh
source "$(dirname "$0")/wine_lib.sh"
start_display

CLIP_PID=
READER_PID=
end_helpers() {
    local pid
    for pid in "$CLIP_PID" "$READER_PID"; do [ -z "$pid" ] || kill "$pid" 2>/dev/null; done
    stop_wine
    cleanup
}
trap end_helpers EXIT

# The clipboard holds $1 characters "a": a field text that is no number.
offer_text() {
    head -c "$1" /dev/zero | tr '\0' a >"$E2E_OUT/clip.txt"
    xclip -quiet -selection clipboard -i "$E2E_OUT/clip.txt" 2>/dev/null &
    CLIP_PID=$!
}

# Pastes the clipboard into the field, then reports the error $1 times (OK each time).
report_times() {
    local before
    before=$(region_look "$(controls_region)")
    click_field
    wait_until 30 region_differs "$(controls_region)" "$before" || fail "the click did not reach the field"
    xdotool key ctrl+v
    for _ in $(seq "$1"); do
        press_button
        wait_window "rose-bed" 300 # a full pipe holds each report up to the bound
        xdotool key Return
        wait_no_window "rose-bed"
        wait_focused "Záhon"
    done
}

# The box titled "Error" at the end, answered; then the exit code 0.
end_with_box() {
    xdotool key alt+F4
    wait_window "Error"
    shoot_window "Error" "$E2E_OUT/$1.png"
    xdotool key Return
    expect_exit 0
}

fifo=$E2E_OUT/log.fifo
text=29000 # the native field holds up to 30000 characters

# --- A slow but steady reader (about 8 KB/s, in small reads): six reports,
# more than twice what the pipe holds, come faster than it reads, so the pipe
# fills and the program waits on it; all arrive whole, and no box at the end.
rm -f "$fifo"
mkfifo "$fifo"
perl -e '$| = 1; while (sysread(STDIN, $b, 4096)) { print $b; select(undef, undef, undef, 0.5) }' \
    <"$fifo" >"$E2E_OUT/piped.log" &
READER_PID=$!
offer_text $text
open_window "--debug-log=$(windows_path "$fifo")"
report_times 6
xdotool key alt+F4
expect_exit 0
reader_gone() { ! kill -0 "$READER_PID"; }
wait_until 300 reader_gone || fail "the reader never saw the end of the pipe"
READER_PID=
# Each line ends with CR LF, Windows' line ending.
expected="TApplication.HandleException \"$(cat "$E2E_OUT/clip.txt")\" is an invalid float"$'\r'
[ "$(grep -cxF "$expected" "$E2E_OUT/piped.log")" = 6 ] ||
    fail "not six whole reports: $(grep -c '^TApplication.HandleException' "$E2E_OUT/piped.log") reports in $(wc -c <"$E2E_OUT/piped.log") bytes"
[ "$(grep -c '^  Stack trace:' "$E2E_OUT/piped.log")" = 6 ] || fail "a report lost its stack trace"
echo "the slow reader took $(wc -c <"$E2E_OUT/piped.log") bytes whole"

# --- No reader at all. wine opens a FIFO for reading and writing, so the
# program is a reader of its own and the open succeeds: the pipe fills, the
# write is given up after the bound, the dialog still comes each time (no
# freeze) and the box at the end says lines were lost.
rm -f "$fifo"
mkfifo "$fifo"
open_window "--debug-log=$(windows_path "$fifo")"
report_times 4
end_with_box full-pipe-box
echo "wine log test passed"
