#!/usr/bin/env bash
# The exercise end to end: type, click and Enter; the error dialog and its
# answers; the diagnostic log; a missing layout record; a Slovak locale.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
start_display

# Replaces the field's text with $1 (a click in the field selects it all).
type_into_field() {
    click_field
    xdotool type --delay 20 "$1"
}

# White pixels in the result line's region of a fresh screenshot.
result_pixels() {
    screenshot "$E2E_OUT/screen.png"
    count_colour "$E2E_OUT/screen.png" "#FFFFFF" 560x30+$((WX + 184))+$((WY + 664))
}
result_shown() { [ "$(result_pixels)" -gt 20 ]; }
result_or_dialog() { result_shown || window_shown "rose-bed"; }

# A result, then an error that leaves it in place; OK, then Escape. A second
# run appends to the same log; printf directives and braces are shown and
# logged verbatim.
part_log() {
    local log="$E2E_OUT/rose.log" first dx dw
    rm -f "$log"
    open_window "--debug-log=$log" "--debug-log=$E2E_OUT/ignored.log"
    [ "$(result_pixels)" -eq 0 ] || fail "result line shows before any calculation"
    type_into_field 20
    press_button
    wait_until 50 result_shown || fail "no result after the click ($(result_pixels))"
    first=$(result_pixels)
    cp "$E2E_OUT/screen.png" "$E2E_OUT/result.png"
    echo "screenshot with a result: $E2E_OUT/result.png"

    type_into_field abc
    xdotool key Tab # the focus goes back to the button; Enter activates it
    xdotool key Return
    wait_window "rose-bed"
    screenshot "$E2E_OUT/dialog.png"
    echo "screenshot of the error dialog: $E2E_OUT/dialog.png"
    read -r dx _ dw _ < <(geometry "$(window_id "rose-bed")")
    if [ $((dx + dw / 2 - 960)) -gt 2 ] || [ $((960 - dx - dw / 2)) -gt 2 ]; then fail "dialog not centred: $dx $dw"; fi
    xdotool key Return # OK
    wait_no_window "rose-bed"
    wait_focused "Záhon"
    [ "$(result_pixels)" = "$first" ] || fail "the result changed after OK"
    # The same error again; Escape answers Cancel and ends the program.
    xdotool key Return
    wait_window "rose-bed"
    xdotool key Escape
    expect_exit 0
    [ ! -e "$E2E_OUT/ignored.log" ] || fail "a second --debug-log= was used"
    grep -c 'TApplication.HandleException "abc" is an invalid float' "$log" | grep -qx 2 ||
        fail "log lacks the two reports: $(cat "$log")"
    grep -q '  Stack trace:' "$log" || fail "log lacks the stack trace"

    # A second run appends to the same log; Cancel by mouse ends with 0.
    open_window "--debug-log=$log"
    xdotool key Return # the empty field
    wait_window "rose-bed"
    xdotool key Tab Return # Cancel
    expect_exit 0
    grep -q 'TApplication.HandleException "" is an invalid float' "$log" || fail "second run did not append"
    [ "$(grep -c 'invalid float' "$log")" = 3 ] || fail "log was not appended to"

    # Printf directives and braces are shown and logged verbatim.
    open_window "--debug-log=$log"
    type_into_field '%s%n%x{}'
    press_button
    wait_window "rose-bed"
    xdotool key Return
    wait_no_window "rose-bed"
    grep -qF 'TApplication.HandleException "%s%n%x{}" is an invalid float' "$log" || fail "directives mangled"
    wait_focused "Záhon"
    xdotool key alt+F4
    expect_exit 0
}

# A log that can't take the lines is reported when the program ends, after
# its window has gone: a folder can't be opened as a file, a full device loses
# them, and a FIFO without a reader can't be opened (the program never waits for one).
part_log_failures() {
    local target
    mkdir -p "$E2E_OUT/taken.log"
    mkfifo "$E2E_OUT/fifo.log" 2>/dev/null || [ -p "$E2E_OUT/fifo.log" ]
    for target in "$E2E_OUT/taken.log" /dev/full "$E2E_OUT/fifo.log"; do
        end_with_log_box "$target"
        [ -z "$(window_id "Záhon")" ] || fail "$target: the window is still there at the end"
        screenshot "$E2E_OUT/log-failure-$(basename "$target").png"
        xdotool key Return
        expect_exit 0
    done
    echo "screenshots of the log-failure boxes: $E2E_OUT/log-failure-*.png"
}

# In a Slovak locale the decimal separator is a comma.
part_slovak() {
    bash "$(dirname "$0")/../make-locales.sh" "$E2E_OUT/locales" sk_SK ||
        fail "no Slovak locale: localedef (package locales) could not make sk_SK.UTF-8"
    LOCPATH="$E2E_OUT/locales" LANG=sk_SK.UTF-8 LC_ALL='' open_window
    type_into_field "12,5"
    press_button
    wait_until 50 result_or_dialog || fail "no result for 12,5"
    [ -z "$(window_id "rose-bed")" ] || fail "12,5 was refused in Slovak"
    cp "$E2E_OUT/screen.png" "$E2E_OUT/result-sk.png"
    type_into_field "12.5"
    press_button
    wait_window "rose-bed"
    xdotool key Escape
    expect_exit 0
}

# Without its layout record the program reports the error: OK gives 217, Cancel 0.
part_no_layout() {
    ROSE_BIN=$ROSE_NO_LAYOUT_BIN
    start_app
    wait_window "rose-bed"
    [ -z "$(window_id "Záhon")" ] || fail "a window showed without its layout record"
    xdotool key Return
    expect_exit 217
    start_app
    wait_window "rose-bed"
    xdotool key Escape
    expect_exit 0
}

run_part "$@"
