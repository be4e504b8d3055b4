#!/usr/bin/env bash
# The log on a pipe. A reader that takes the bytes slowly but steadily gets
# every report whole, though together they are many times what the pipe holds;
# a pipe that nobody empties is given up once nothing has moved for a while,
# and the box at the end says lines were lost. The exit code is 0 throughout.
# With "slow-fifo" as $1: only the FIFO whose reader takes 512 bytes every
# half second, a part long enough to be a test of its own.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
part=${1:-pipes}
start_display

CLIP_PID=
READER_PID=
trap '[ -z "$CLIP_PID" ] || kill "$CLIP_PID" 2>/dev/null; [ -z "$READER_PID" ] || kill "$READER_PID" 2>/dev/null; cleanup' EXIT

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

# Reports the error in the field once: the dialog comes, OK takes it away.
report_once() {
    press_button
    wait_window "rose-bed"
    xdotool key Return
    wait_no_window "rose-bed"
    wait_focused "Záhon"
}

# Pastes the clipboard into the field, then reports the error $1 times (OK each time).
report_times() {
    click_field
    xdotool key ctrl+v
    for _ in $(seq "$1"); do
        report_once
    done
}

ended_or_box() { file_filled "$E2E_OUT/exit" || window_shown "Error"; }
reports_in() { grep -c '^TApplication.HandleException' "$1" || true; }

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

# --- A FIFO read 512 bytes every half second (1 KB/s) gets 22 reports of about
# 5 KB (the stack trace is most of it), every one whole, and the window
# answers all the while: each dialog comes while earlier reports still wait
# for the reader. The pipe is made one page (F_SETPIPE_SZ), so that each report
# from the second on waits for the reader, as each from about the 17th on does
# with the usual 16 pages. A page is freed only once read to its end, more than
# 1.5 s at this pace: only the reader's taking bytes shows that it is alive.
# Once the window is closed the reader takes the rest at full speed (SIGUSR1).
if [ "$part" = slow-fifo ]; then
    reports=22
    offer_text 100
    fifo=$E2E_OUT/slow.fifo
    rm -f "$fifo" "$E2E_OUT/reader-ready"
    mkfifo "$fifo"
    exec 7<>"$fifo" # a writer until the program has opened it, so the reader sees no end before
    READY=$E2E_OUT/reader-ready perl -e 'fcntl(STDIN, 1031, 4096) or die "F_SETPIPE_SZ: $!\n";
        my $pause = 0.5; $SIG{USR1} = sub { $pause = 0 };
        open(my $ready, ">", $ENV{READY}) or die; close($ready); $| = 1;
        while (sysread(STDIN, $b, 512)) { print $b; select(undef, undef, undef, $pause) if $pause }' \
        <"$fifo" >"$E2E_OUT/piped.log" 2>"$E2E_OUT/reader.log" 7>&- &
    READER_PID=$!
    wait_until 100 file_exists "$E2E_OUT/reader-ready" || fail "the reader did not start: $(cat "$E2E_OUT/reader.log")"
    open_window "--debug-log=$fifo"
    report_times 1
    exec 7>&- # the program holds the pipe now
    for _ in $(seq 2 "$reports"); do
        report_once
    done
    # Every dialog came and went: had the window waited for the reader, all
    # but the last report would have reached it by now.
    got=$(reports_in "$E2E_OUT/piped.log")
    echo "when the last dialog had gone the reader had $got of $reports reports"
    [ "$got" -lt $((reports - 1)) ] ||
        fail "the window waited for the reader: it had $got of $reports reports when the last dialog had gone"
    xdotool key alt+F4
    kill -USR1 "$READER_PID"
    # The reports still waiting go out before the program ends; a box about
    # the log would say that some did not.
    wait_until 600 ended_or_box || fail "the program did not end once its reports were out"
    ! window_shown "Error" || fail "lines were lost: $(cat "$E2E_OUT/app.log")"
    expect_exit 0
    wait "$READER_PID" || fail "the reader failed: $(cat "$E2E_OUT/reader.log")"
    READER_PID=
    check_reports "$reports" 100 "$E2E_OUT/piped.log"
    ! grep -q 'Cannot' "$E2E_OUT/app.log" || fail "a box about the log: $(cat "$E2E_OUT/app.log")"
    echo "the slow FIFO took $reports reports of $(($(wc -c <"$E2E_OUT/piped.log") / reports)) bytes whole"
    echo "log pipe test (slow FIFO) passed"
    exit 0
fi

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
