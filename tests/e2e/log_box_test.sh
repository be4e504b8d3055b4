#!/usr/bin/env bash
# The box at the end about a log that could not be opened, with a path of
# about 3000 characters: the box stays inside the screen, its text shortened in
# the middle, and standard error gets the whole path.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
start_display

deep=$E2E_OUT/long
while [ ${#deep} -lt 3000 ]; do deep=$deep/folder-$(printf 'd%.0s' {1..40}); done
target=$deep/taken.log
mkdir -p "$target" # a folder can't be opened as a file
end_with_log_box "$target"
read -r x y w h < <(geometry "$(window_id "Error")")
screenshot "$E2E_OUT/long-path-box.png"
echo "screenshot of the box about a ${#target}-character path ($w x $h at $x,$y): $E2E_OUT/long-path-box.png"
if [ "$x" -lt 0 ] || [ "$y" -lt 0 ] || [ $((x + w)) -gt 1920 ] || [ $((y + h)) -gt 1080 ]; then
    fail "the box leaves the screen: $w x $h at $x,$y"
fi
[ "$w" -le 600 ] || fail "the box is $w pixels wide"
xdotool key Return
expect_exit 0
grep -qxF "rose-bed: Cannot open file: $target" "$E2E_OUT/app.log" ||
    fail "standard error lacks the whole path: $(cat "$E2E_OUT/app.log")"
rm -rf "$E2E_OUT/long"

# A name with a line break, a terminal's escape sequence and a right-to-left
# override: shown on one line, in its own order, nothing sent to the terminal
# raw, and every character named, so that standard error names the real file.
hostile=$E2E_OUT/$'line\nbreak\e[31m\u202egol.txt'
mkdir -p "$hostile"
end_with_log_box "$hostile"
screenshot "$E2E_OUT/hostile-path-box.png"
xdotool key Return
expect_exit 0
shown="rose-bed: Cannot open file: $E2E_OUT/line\u000Abreak\u001B[31m\u202Egol.txt"
grep -qxF "$shown" "$E2E_OUT/app.log" || fail "standard error shows: $(cat -v "$E2E_OUT/app.log")"
if grep -q $'\e' "$E2E_OUT/app.log"; then fail "an escape sequence reached standard error"; fi
if grep -q $'\u202e' "$E2E_OUT/app.log"; then fail "a right-to-left override reached standard error"; fi
rm -rf "$hostile"
echo "log box test passed"
