#!/usr/bin/env bash
# The log on a pipe. A reader that takes the bytes slowly but steadily gets
# every report whole, though together they are many times what the pipe holds;
# a pipe that nobody empties is given up once nothing has moved for a while,
# and the box at the end says lines were lost. The exit code is 0 throughout.
# With "slow-fifo" as $1: only the FIFO whose reader takes 512 bytes every
# half second, a part long enough to be a test of its own; with "fifo-table":
# only the table of report sizes and readers for the FIFO size $2; with "signals": only
# the program asked to end by a signal.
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

# --- FIFO rows: a FIFO of a given size, reports of a given size, and a reader
# that takes 512 bytes after each pause, or stops after its first 512 bytes.
# A report counts as delivered once the reader has it, not once the pipe took
# it: when the program ends with no word about the log, nothing of it is left
# in the pipe; when the reader stops, the box (or, when a signal ends the
# program, its line alone) says so, whether the pipe could hold the rest or not.

# BASE: the size of a report of a field holding one character, less that character.
report_base_size() {
    offer_text 1
    rm -f "$E2E_OUT/one.log"
    open_window "--debug-log=$E2E_OUT/one.log"
    report_times 1
    xdotool key alt+F4
    expect_exit 0
    BASE=$(($(wc -c <"$E2E_OUT/one.log") - 1))
}

# One row: $1 pipe bytes, $2 report bytes, $3 pause in seconds after each read
# ("stop": the reader stops after its first), $4 reports, $5 how the program
# ends: "close" (Alt+F4), or a signal's name and "-dialog" (sent while the
# last report's dialog is open) or "-idle" (once it is gone). $6: the size of
# a report's own part (BASE). Prints the row of the table.
fifo_row() {
    local pipe=$1 size=$2 pause=$3 reports=$4 ending=$5 base=$6 row="$1/$2/$3/$5"
    local fifo=$E2E_OUT/row.fifo box=no code unread got signal=${5%-*} expected=0
    offer_text $((size > base + 1 ? size - base : 1))
    rm -f "$fifo" "$E2E_OUT/reader-ready" "$E2E_OUT/exit" "$E2E_OUT/unread-at-exit"
    mkfifo "$fifo"
    exec 7<>"$fifo"
    # The size as a number: perl would pass a string by its address.
    READY=$E2E_OUT/reader-ready PIPE=$pipe PAUSE=$pause perl -e '
        fcntl(STDIN, 1031, 0 + $ENV{PIPE}) or die "F_SETPIPE_SZ $ENV{PIPE}: $!\n";
        my $pause = $ENV{PAUSE}; $SIG{USR1} = sub { $pause = 0 };
        open(my $ready, ">", $ENV{READY}) or die; close($ready); $| = 1;
        while (sysread(STDIN, $b, 512)) {
            print $b;
            kill "STOP", $$ if $pause eq "stop";
            select(undef, undef, undef, $pause) if $pause }' \
        <"$fifo" >"$E2E_OUT/piped.log" 2>"$E2E_OUT/reader.log" 7>&- &
    READER_PID=$!
    wait_until 100 file_exists "$E2E_OUT/reader-ready" || fail "$row: the reader did not start: $(cat "$E2E_OUT/reader.log")"
    # What the pipe still holds is looked at the moment the program ends.
    (
        code=0
        # A background job starts with SIGINT ignored: the program gets it as from a terminal.
        env --default-signal=INT "$ROSE_BIN" "--debug-log=$fifo" >"$E2E_OUT/app.log" 2>&1 || code=$?
        perl -e 'open(my $f, "+<", $ARGV[0]) or die "$ARGV[0]: $!\n"; my $n = pack("i", 0);
            ioctl($f, 0x541B, $n) or die "FIONREAD: $!\n"; print unpack("i", $n), "\n"' \
            "$fifo" >"$E2E_OUT/unread-at-exit"
        echo "$code" >"$E2E_OUT/exit"
    ) &
    APP_PID=$!
    wait_window "Záhon"
    wait_focused "Záhon"
    read -r WX WY _ _ < <(geometry "$(window_id "Záhon")")
    report_times 1
    exec 7>&-
    for _ in $(seq 2 "$reports"); do
        report_once
    done
    case $ending in
    close) xdotool key alt+F4 ;;
    *-dialog)
        press_button
        wait_window "rose-bed"
        reports=$((reports + 1))
        pkill "-$signal" -P "$APP_PID"
        ;;
    *-idle) pkill "-$signal" -P "$APP_PID" ;;
    esac
    [ "$ending" = close ] || expected=$((128 + $(kill -l "$signal")))
    wait_until 600 ended_or_box || fail "$row: the program did not end"
    if window_shown "Error"; then
        box=yes
        xdotool key Return
    fi
    wait_until 100 file_filled "$E2E_OUT/exit" || fail "$row: the program did not end after the box"
    code=$(cat "$E2E_OUT/exit")
    APP_PID=
    unread=$(cat "$E2E_OUT/unread-at-exit")
    if [ "$pause" = stop ]; then
        kill -KILL "$READER_PID"
        wait "$READER_PID" 2>/dev/null || true
    else
        # The rest at full speed; a reader that has it all has ended already.
        kill -USR1 "$READER_PID" 2>/dev/null || true
        wait "$READER_PID" || fail "$row: the reader failed: $(cat "$E2E_OUT/reader.log")"
    fi
    READER_PID=
    got=$(reports_in "$E2E_OUT/piped.log")
    printf '%-6s %-6s %-5s %-13s %-5s %-8s %-4s %s\n' "$pipe" \
        "$(($(wc -c <"$E2E_OUT/piped.log") / (got > 0 ? got : 1)))" "$pause" "$ending" \
        "$reports" "$got" "$box" "$code"
    [ "$code" = "$expected" ] || fail "$row: exit code $code, expected $expected"
    if [ "$pause" = stop ]; then
        # A signal leaves nobody to answer a box: its line says it.
        [ "$box" = yes ] || [ "$ending" != close ] ||
            fail "$row: the reader stopped with reports unread, and no box said so"
        grep -qxF "rose-bed: Cannot write to file: $fifo" "$E2E_OUT/app.log" ||
            fail "$row: no line about the lost reports: $(cat "$E2E_OUT/app.log")"
    else
        [ "$box" = no ] || fail "$row: a box about the log: $(cat "$E2E_OUT/app.log")"
        [ "$unread" = 0 ] || fail "$row: the program ended with $unread bytes of its reports still in the pipe"
        check_reports "$reports" "$size" "$E2E_OUT/piped.log"
        ! grep -q 'Cannot' "$E2E_OUT/app.log" || fail "$row: $(cat "$E2E_OUT/app.log")"
    fi
}

table_heading() {
    printf '%-6s %-6s %-5s %-13s %-5s %-8s %-4s %s\n' pipe report pause ending made arrived box exit
}

# --- A table: a FIFO of one page or of 64 KB (the usual size), reports of
# 4.9 or 9.7 KB (the stack trace is most of a report, of about 4 KB in a
# release build and 5 KB in the test build), and a reader that takes 1 KB/s
# (512 bytes every 0.5 s) or 5 KB/s, or one that stops. $2: the rows of
# which FIFO size.
if [ "$part" = fifo-table ]; then
    report_base_size
    echo "a report's own part: $BASE bytes"
    table_heading
    while read -r pipe size pause reports; do
        [ "$pipe" = "$2" ] || continue
        fifo_row "$pipe" "$size" "$pause" "$reports" close "$BASE"
    done <<'ROWS'
4096 4900 0.5 3
4096 9700 0.1 3
65536 9700 0.1 8
65536 4900 0.5 3
65536 4900 stop 3
4096 9700 stop 2
ROWS
    echo "log pipe test (FIFO table) passed"
    exit 0
fi

# --- Signals that ask the program to end, during a dialog or not: the
# reports made so far reach the reader first (through a one-page pipe, so
# that they wait in the program), or a line says they did not; then the
# program ends as the signal asks (exit code 128 + its number).
if [ "$part" = signals ]; then
    report_base_size
    table_heading
    # At 1 KB/s a report still waits in the program when the signal comes.
    while read -r size pause ending; do
        fifo_row 4096 "$size" "$pause" 2 "$ending" "$BASE"
    done <<'ROWS'
4900 0.5 TERM-dialog
9700 0.1 HUP-dialog
9700 0.1 INT-idle
9700 stop TERM-dialog
ROWS
    echo "log pipe test (signals) passed"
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
