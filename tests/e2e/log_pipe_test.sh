#!/usr/bin/env bash
# The log on a pipe. A reader that takes the bytes slowly but steadily gets
# every report whole, though together they are many times what the pipe holds;
# a pipe that nobody empties is given up once nothing has moved for a while,
# and the box at the end says lines were lost. The exit code is 0 throughout.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
start_display

CLIP_PID=
trap '[ -z "$CLIP_PID" ] || kill "$CLIP_PID" 2>/dev/null; cleanup' EXIT

# The clipboard holds $1 characters "a": a field text that is no number, whose
# report is about as long.
offer_text() {
    [ -z "$CLIP_PID" ] || kill "$CLIP_PID" 2>/dev/null || true
    head -c "$1" /dev/zero | tr '\0' a >"$E2E_OUT/clip.txt"
    xclip -quiet -selection clipboard -i "$E2E_OUT/clip.txt" 2>/dev/null &
    CLIP_PID=$!
}

# Starts the program with its log on standard output, read by $1 into
# $E2E_OUT/piped.log; the program's exit code lands in $E2E_OUT/exit.
start_piped() {
    rm -f "$E2E_OUT/exit"
    (
        "$ROSE_BIN" --debug-log=/dev/stdout 2>"$E2E_OUT/app.log" | $1 >"$E2E_OUT/piped.log"
        echo "${PIPESTATUS[0]}" >"$E2E_OUT/exit"
    ) &
    APP_PID=$!
    wait_window "Záhon"
    wait_focused "Záhon"
    read -r WX WY _ _ < <(geometry "$(window_id "Záhon")")
}

# Pastes the clipboard into the field, then reports the error $1 times (OK each time).
report_times() {
    click_field
    xdotool key ctrl+v
    for _ in $(seq "$1"); do
        press_button
        wait_window "rose-bed"
        xdotool key Return
        wait_no_window "rose-bed"
        wait_focused "Záhon"
    done
}

# $1 reports of $2 bytes' message each arrived whole in $3.
check_reports() {
    local count=$1 size=$2 file=$3 expected
    expected="TApplication.HandleException \"$(cat "$E2E_OUT/clip.txt")\" is an invalid float"
    [ "$(grep -c '^TApplication.HandleException' "$file")" = "$count" ] ||
        fail "$count reports expected in $file, found $(grep -c '^TApplication.HandleException' "$file")"
    [ "$(grep -cxF "$expected" "$file")" = "$count" ] || fail "a report of $size bytes arrived cut or changed"
    [ "$(grep -c '^  Stack trace:' "$file")" = "$count" ] || fail "a report lost its stack trace"
}

slow_reader() { # about 20 KB/s, in small reads: slower than the reports come
    perl -e '$| = 1; while (sysread(STDIN, $b, 4096)) { print $b; select(undef, undef, undef, 0.2) }'
}

# --- Standard output read by cat, then by a slow reader: six reports of 30 KB
# each (the field takes no more), nearly three times what the pipe holds,
# with nothing lost and no box at the end.
for reader in cat slow_reader; do
    offer_text 30000
    start_piped "$reader"
    report_times 6
    xdotool key alt+F4
    expect_exit 0
    check_reports 6 30000 "$E2E_OUT/piped.log"
    ! grep -q 'Cannot' "$E2E_OUT/app.log" || fail "$reader: a box about the log: $(cat "$E2E_OUT/app.log")"
    echo "$reader took $(wc -c <"$E2E_OUT/piped.log") bytes whole"
done

# --- A FIFO whose reader never reads: the first report fills it and the rest
# of it is given up; the dialog still comes, and the box at the end says so.
fifo=$E2E_OUT/full.fifo
rm -f "$fifo"
mkfifo "$fifo"
exec 7<>"$fifo" # a reader that takes nothing
offer_text 30000
open_window "--debug-log=$fifo"
report_times 4
xdotool key alt+F4
wait_window "Error"
screenshot "$E2E_OUT/full-pipe-box.png"
echo "screenshot of the box about the full pipe: $E2E_OUT/full-pipe-box.png"
xdotool key Return
expect_exit 0
exec 7<&-
grep -qxF "rose-bed: Cannot write to file: $fifo" "$E2E_OUT/app.log" ||
    fail "no word of the lost lines: $(cat "$E2E_OUT/app.log")"
echo "log pipe test passed"
