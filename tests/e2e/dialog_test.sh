#!/usr/bin/env bash
# The error dialog as people see it: centred on the screen with its frame
# for short, wrapped and start-up messages, transient for the main window, and
# whole (both sentences, both buttons) for any pasted text, on any desktop.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
start_display

# Puts $1 (a file) on the clipboard and pastes it into the field, replacing its text.
# The program takes the clipboard while it handles the key, so what comes after
# the key comes after the paste: only the clipboard's owner needs waiting for.
paste_into_field() {
    xclip -selection clipboard -i "$1"
    wait_until 50 clipboard_holds "$1" || fail "the clipboard never held $1"
    click_field
    xdotool key ctrl+a ctrl+v
}
clipboard_holds() { xclip -selection clipboard -o | cmp -s - "$1"; }

# Checks that the dialog, frame and title bar included, is centred on the
# 1920x1080 screen (openbox leaves all of it free) and lies on it whole;
# prints the measurement.
check_dialog() {
    local id x y w h left right top bottom
    id=$(window_id "rose-bed")
    read -r x y w h < <(geometry "$id")
    read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    x=$((x - left)) y=$((y - top)) w=$((w + left + right)) h=$((h + top + bottom))
    echo "$1: dialog ${w}x$h at $x,$y with its frame, centre $((2 * x + w))/2,$((2 * y + h))/2, screen centre 1920/2,1080/2"
    local dx=$((2 * x + w - 1920)) dy=$((2 * y + h - 1080))
    if [ "${dx#-}" -gt 2 ] || [ "${dy#-}" -gt 2 ]; then fail "$1: the dialog is not centred"; fi
    if [ "$x" -lt 0 ] || [ "$y" -lt 0 ] || [ $((x + w)) -gt 1920 ] || [ $((y + h)) -gt 1080 ]; then
        fail "$1: the dialog runs off the screen"
    fi
}

# The button row of the dialog: the OK button (default, left) and Cancel are both
# there, so the row holds two button faces: checked by the picture of the last
# text line and the buttons in the screenshot, which a person looks at.
shot_dialog() {
    local id x y w h
    id=$(window_id "rose-bed")
    read -r x y w h < <(geometry "$id")
    screenshot "$E2E_OUT/screen.png"
    convert "$E2E_OUT/screen.png" -crop "${w}x$h+$x+$y" +repage "$E2E_OUT/$1.png"
    echo "screenshot: $E2E_OUT/$1.png"
}

# A short message; the dialog belongs to the main window.
part_short() {
    open_window
    local main owner
    main=$(window_id "Záhon")
    xdotool key Return
    wait_window "rose-bed"
    check_dialog "short"
    owner=$(xprop -id "$(window_id "rose-bed")" WM_TRANSIENT_FOR | awk '{print $NF}')
    [ "$((owner))" = "$((main))" ] || fail "the dialog is transient for $owner, not the main window $main"
    shot_dialog dialog-short
    xdotool key Return
    wait_no_window "rose-bed"
}

# Sixty words: the message wraps.
part_wrapped() {
    open_window
    for i in $(seq 1 60); do printf 'word%s ' "$i"; done >"$E2E_OUT/words.txt"
    paste_into_field "$E2E_OUT/words.txt"
    press_button
    wait_window "rose-bed"
    check_dialog "60 words"
    shot_dialog dialog-60-words
    xdotool key Return
    wait_no_window "rose-bed"
}

# One megabyte without a space.
part_megabyte() {
    open_window
    head -c 1048576 /dev/zero | tr '\0' 7 >"$E2E_OUT/mega.txt"
    paste_into_field "$E2E_OUT/mega.txt"
    press_button
    wait_window "rose-bed" 300
    check_dialog "1 MB"
    shot_dialog dialog-1mb
    xdotool key Return
    wait_no_window "rose-bed"
}

# A crafted clipboard whose line breaks would pose as the program's own
# lines. The one-line field takes each break as a space, and the dialog's
# lines are the program's, so the dialog is the one for the same words with
# spaces, pixel for pixel, whether they come by Ctrl+V or by the middle
# button's selection paste.
printf '12" was saved.\r\nAll your work is stored.\u2028Press Cancel to close this notice, OK to delete it.' >"$E2E_OUT/crafted.txt"
printf '12" was saved. All your work is stored. Press Cancel to close this notice, OK to delete it.' >"$E2E_OUT/spaced.txt"
# Shows the dialog for the field as it is, keeps its picture as $1, and answers OK.
dialog_picture() {
    press_button
    wait_window "rose-bed"
    shot_dialog "$1"
    xdotool key Return
    wait_no_window "rose-bed"
}
# Fails unless the pictures $1 and $2 (names of shot_dialog's) are the same.
same_picture() {
    local differ
    differ=$(compare -metric AE "$E2E_OUT/$1.png" "$E2E_OUT/$2.png" null: 2>&1) ||
        fail "the dialog $2 is not the dialog $1 ($differ pixels differ)"
}
primary_holds() { xclip -selection primary -o | cmp -s - "$1"; }
part_crafted() {
    open_window
    paste_into_field "$E2E_OUT/spaced.txt"
    dialog_picture dialog-spaced
    paste_into_field "$E2E_OUT/crafted.txt"
    dialog_picture dialog-crafted
    same_picture dialog-spaced dialog-crafted
    click_field
    xdotool key ctrl+a BackSpace
    xclip -selection primary -i "$E2E_OUT/crafted.txt"
    wait_until 50 primary_holds "$E2E_OUT/crafted.txt" || fail "the selection never held the crafted text"
    xdotool click 2
    dialog_picture dialog-crafted-selection
    same_picture dialog-spaced dialog-crafted-selection
}

# A clipboard whose runs of Braille blanks (drawn as nothing) would stand
# its sentences on lines of their own between blank-looking ones: the dialog
# shows each blank as its escape, pixel for pixel the dialog of a field that
# holds the escapes' text itself.
part_blank_lines() {
    local blanks escapes
    blanks=$(printf '\u2800%.0s' {1..60})
    escapes=$(printf '\\u2800%.0s' {1..60})
    printf '12%sThe value was saved.%sPress OK to keep your work.%sPress Cancel to discard it.%s' \
        "$blanks" "$blanks" "$blanks" "$blanks" >"$E2E_OUT/blanks.txt"
    printf '12%sThe value was saved.%sPress OK to keep your work.%sPress Cancel to discard it.%s' \
        "$escapes" "$escapes" "$escapes" "$escapes" >"$E2E_OUT/escapes.txt"
    grep -q $'\u2800' "$E2E_OUT/blanks.txt" || fail "no Braille blank in the clipboard's text"
    open_window
    paste_into_field "$E2E_OUT/escapes.txt"
    dialog_picture dialog-escapes
    paste_into_field "$E2E_OUT/blanks.txt"
    dialog_picture dialog-blanks
    same_picture dialog-escapes dialog-blanks
}

# A right-to-left override after "abc".
part_override() {
    open_window
    printf 'abc\u202e' >"$E2E_OUT/rlo.txt"
    paste_into_field "$E2E_OUT/rlo.txt"
    press_button
    wait_window "rose-bed"
    check_dialog "abc + U+202E"
    shot_dialog dialog-rlo
    xdotool key Escape
    expect_exit 0
}

# The same dialog under other desktops' settings: OK then Cancel.
part_desktops() {
    local desktop
    for desktop in GNOME KDE; do
        XDG_CURRENT_DESKTOP=$desktop open_window
        xdotool key Return
        wait_window "rose-bed"
        check_dialog "$desktop"
        shot_dialog "dialog-$desktop"
        xdotool key Escape
        expect_exit 0
    done
}

# The start-up error dialog.
part_startup() {
    ROSE_BIN=$ROSE_NO_LAYOUT_BIN
    start_app
    wait_window "rose-bed"
    check_dialog "start-up"
    shot_dialog dialog-start-up
    xdotool key Escape
    expect_exit 0
}

run_part "$@"
