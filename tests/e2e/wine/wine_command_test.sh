#!/usr/bin/env bash
# The exercise end to end under wine: typing, the button by mouse and by Enter,
# results that replace each other cleanly, the diagnostic log, and the
# decimal comma of a Slovak user locale.
# shellcheck source=wine_lib.sh
source "$(dirname "$0")/wine_lib.sh"
: "${ROSE_TEST_LOCALES:?ROSE_TEST_LOCALES must name the compiled test locales}"
export LOCPATH=$ROSE_TEST_LOCALES
start_display

# The result line (Label4 at 184,664, to the right edge) from a fresh screenshot into $1.
shoot_result() {
    screenshot "$E2E_OUT/screen.png"
    convert "$E2E_OUT/screen.png" -crop 579x40+$((WX + 184))+$((WY + 664)) +repage "$1"
}

# Whether the result line differs from the image $1, or the error dialog shows.
result_changed() {
    window_shown "rose-bed" && return 0
    shoot_result "$E2E_OUT/result-now.png"
    [ "$(differing "$1" "$E2E_OUT/result-now.png")" != 0 ]
}

# Calculates $1 by a click on the button; the result line, which must change,
# goes into $2.
calculate() {
    shoot_result "$E2E_OUT/result-before.png"
    type_into_field "$1"
    press_button
    wait_until 50 result_changed "$E2E_OUT/result-before.png" || fail "no result for $1"
    [ -z "$(window_id "rose-bed")" ] || fail "$1 was refused"
    shoot_result "$2"
}

# Pixels that differ between images $1 and $2.
differing() {
    compare -metric AE "$1" "$2" null: 2>&1 || true
}

# --- A long result, then a shorter one by Enter on the button: nothing of the
# first is left; an error leaves the result and the field as they were.
log=$E2E_OUT/rose.log
rm -f "$log"
open_window "--debug-log=$(windows_path "$log")"
shoot_result "$E2E_OUT/result-none.png"
[ "$(ink_right "$E2E_OUT/result-none.png")" = 0 ] || fail "a result shows before any calculation"
calculate 1234.5 "$E2E_OUT/result-long.png"
long=$(ink_right "$E2E_OUT/result-long.png")
white=$(count_colour "$E2E_OUT/result-long.png" "#FFFFFF" 579x40+0+0)
if [ "$long" -lt 150 ] || [ "$white" -lt 100 ]; then fail "no result for 1234.5 (to x $long, $white white pixels)"; fi
echo "result 1234.5 up to x=$long: $E2E_OUT/result-long.png"
# Tab from the field gives the button the focus; Enter activates it. Nothing of
# the longer result may stay right of the shorter one (nor under it: see the
# fresh window below).
type_into_field 8
xdotool key Tab Return
wait_until 50 result_changed "$E2E_OUT/result-long.png" || fail "no result for 8 by Enter"
shoot_result "$E2E_OUT/result-short.png"
short=$(ink_right "$E2E_OUT/result-short.png")
echo "result 8 up to x=$short: $E2E_OUT/result-short.png"
[ "$short" -gt 100 ] || fail "no result for 8 by Enter (to x $short)"
[ "$short" -lt $((long - 20)) ] || fail "the longer result is still there (to x $short, was $long)"

type_into_field abc
xdotool key Tab Return
wait_window "rose-bed"
xdotool key Return
wait_no_window "rose-bed"
wait_focused "Záhon"
shoot_result "$E2E_OUT/result-after-error.png"
[ "$(differing "$E2E_OUT/result-short.png" "$E2E_OUT/result-after-error.png")" = 0 ] ||
    fail "the result changed after the error"
xdotool key alt+F4
expect_exit 0
grep -q 'TApplication.HandleException "abc" is an invalid float' "$log" || fail "log lacks the report: $(cat "$log")"
# The report's stack trace: its frames follow, indented, the first in our program.
grep -A1 '^  Stack trace:' "$log" | tail -n +2 | grep -q '^  .*rose-bed\.exe' ||
    fail "log lacks the stack trace: $(cat "$log")"
# Windows' line ending on every line, which the Notepad of Windows 7 and 8 needs.
[ "$(grep -c $'\r$' "$log")" = "$(wc -l <"$log")" ] || fail "log lines without CRLF: $(od -c "$log" | head)"

# --- A fresh window shows the short result exactly as the one that replaced the long.
open_window
calculate 8 "$E2E_OUT/result-fresh.png"
[ "$(differing "$E2E_OUT/result-short.png" "$E2E_OUT/result-fresh.png")" = 0 ] ||
    fail "the result for 8 after 1234.5 differs from a fresh one: $E2E_OUT/result-short.png"
calculate 10 "$E2E_OUT/result-c.png"
xdotool key alt+F4
expect_exit 0

# --- A Slovak user locale: 10 gives 2,5 (the result differs from 2.5 only at
# its separator), 12,5 is a number and 12.5 is not.
LANG=sk_SK.UTF-8 LC_ALL='' LC_NUMERIC='' "$WINE_RUN" --prepare || fail "wine could not make the Slovak prefix"
LANG=sk_SK.UTF-8 LC_ALL='' LC_NUMERIC='' open_window
calculate 10 "$E2E_OUT/result-sk.png"
echo "results of 10 in C and in Slovak: $E2E_OUT/result-c.png $E2E_OUT/result-sk.png"
changed=$(convert "$E2E_OUT/result-c.png" "$E2E_OUT/result-sk.png" -compose difference -composite \
    -threshold 0 -format "%@" info: 2>/dev/null)
[[ $changed != 0x0+* ]] || fail "the Slovak result shows the same separator as in C"
[ "${changed%%x*}" -lt 12 ] || fail "the Slovak result differs from 2.5 in more than the separator ($changed)"
calculate 12,5 "$E2E_OUT/result-sk-comma.png"
type_into_field 12.5
press_button
wait_window "rose-bed"
xdotool key Escape
expect_exit 0
echo "wine command test passed"
