#!/usr/bin/env bash
# The error dialog under wine: its title, its text read off the screen, OK on
# the left and Cancel on the right, Enter for OK (the window goes on as it
# was), Escape and Cancel ending the program with 0; without the layout record
# the start-up error ends it with 217 after OK.
# shellcheck source=wine_lib.sh
source "$(dirname "$0")/wine_lib.sh"
: "${ROSE_NO_LAYOUT_EXE:?ROSE_NO_LAYOUT_EXE must name the program built without its layout record}"
start_display

# The dialog's text lines as read by OCR from its screenshot $1, one per line
# as "TOP TEXT" (TOP: the line's top edge in the enlarged picture).
read_lines() {
    convert "$1" -resize 300% -colorspace gray "$E2E_OUT/ocr.png"
    tesseract "$E2E_OUT/ocr.png" "$E2E_OUT/ocr" --psm 6 tsv >/dev/null 2>&1 || fail "tesseract could not read $1"
    python3 - "$E2E_OUT/ocr.tsv" <<'PY'
import csv, sys
lines = {}
for row in csv.DictReader(open(sys.argv[1], encoding='utf-8'), delimiter='\t', quoting=csv.QUOTE_NONE):
    if row['level'] == '5' and row['text'].strip():
        lines.setdefault((row['block_num'], row['par_num'], row['line_num']), []).append(row)
for words in sorted(lines.values(), key=lambda ws: int(ws[0]['top'])):
    text = ' '.join(w['text'] for w in words).replace('\u201c', '"').replace('\u201d', '"')
    print(min(int(w['top']) for w in words), text)
PY
}

# Checks that the dialog's screenshot $1 shows the message $2 (wrapped or not),
# a blank line, and the two sentences on two lines.
check_text() {
    read_lines "$1" >"$E2E_OUT/lines.txt"
    python3 - "$E2E_OUT/lines.txt" "$2" <<'PY' || fail "the dialog's text is not as designed: $(cat "$E2E_OUT/lines.txt")"
import sys
rows = [line.rstrip('\n').split(' ', 1) for line in open(sys.argv[1], encoding='utf-8')]
texts = [text for _, text in rows]
first = 'Press OK to ignore and risk data corruption.'
if first not in texts:
    sys.exit(f'no line "{first}"')
at = texts.index(first)
if at == 0 or at + 1 >= len(texts) or texts[at + 1] != 'Press Cancel to kill the program.':
    sys.exit('the two sentences are not on two lines after the message')
# The error icon may be read as a letter or two in front of the message.
if not ' '.join(texts[:at]).endswith(sys.argv[2]):
    sys.exit(f'the message is not "{sys.argv[2]}"')
tops = [int(rows[i][0]) for i in (at - 1, at, at + 1)]
# A blank line between the message and the sentences: twice the line pitch.
if not tops[1] - tops[0] > 1.5 * (tops[2] - tops[1]):
    sys.exit(f'no blank line after the message: tops {tops}')
PY
}

# Centres "X Y" (on the screen) of the push buttons in the bottom strip of the
# dialog, left to right: the columns there that hold more than the dialog's
# ground, in runs at least 30 pixels wide.
dialog_buttons() {
    local x y w h ground
    read -r x y w h < <(geometry "$(window_id "rose-bed")")
    screenshot "$E2E_OUT/screen.png"
    convert "$E2E_OUT/screen.png" -crop "${w}x30+$x+$((y + h - 30))" +repage "$E2E_OUT/buttons.png"
    ground=$(convert "$E2E_OUT/buttons.png" -format "%[pixel:p{1,28}]" info:)
    convert "$E2E_OUT/buttons.png" -fill white -opaque "$ground" -fill black +opaque white \
        -scale "${w}x1!" -threshold 99% -depth 8 gray:- | od -An -v -tu1 -w1 |
        awk -v x="$x" -v y=$((y + h - 15)) '
            { dark = $1 < 128 }
            dark && !run { start = NR - 1 } { run = dark }
            !dark && NR > 1 && was && NR - 1 - start >= 30 { print x + int((start + NR - 2) / 2), y }
            { was = dark }
            END { if (was && NR - start >= 30) print x + int((start + NR - 1) / 2), y }'
}

# Checks that the dialog, frame and title bar included, is centred on the
# 1920x1080 screen (openbox leaves all of it free).
check_centred() {
    local id x y w h left right top bottom dx dy
    id=$(window_id "rose-bed")
    read -r x y w h < <(geometry "$id")
    read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    dx=$((2 * (x - left) + w + left + right - 1920)) dy=$((2 * (y - top) + h + top + bottom - 1080))
    if [ "${dx#-}" -gt 2 ] || [ "${dy#-}" -gt 2 ]; then
        fail "the dialog is not centred: ${w}x$h at $x,$y, frame $left $right $top $bottom"
    fi
}

clipboard_holds() { xclip -selection clipboard -o | cmp -s - "$1"; }

# Enter at once: the button has the focus, the empty field is no number.
part_empty() {
    local main owner
    open_window
    main=$(window_id "Záhon")
    xdotool key Return
    wait_window "rose-bed"
    owner=$(xprop -id "$(window_id "rose-bed")" WM_TRANSIENT_FOR | awk '{print $NF}')
    [ "$((owner))" = "$((main))" ] || fail "the dialog belongs to $owner, not to the main window $main"
    check_centred
    shoot_window "rose-bed" "$E2E_OUT/dialog-empty.png"
    # (Two quotation marks side by side read as one: abc below has them apart.)
    check_text "$E2E_OUT/dialog-empty.png" 'is an invalid float.'
    # Enter answers OK: the window goes on, with the focus back on the button.
    xdotool key Return
    wait_no_window "rose-bed"
    wait_focused "Záhon"
}

# abc: the dialog's text; its left button is OK, after which the result and
# the field are as they were.
part_abc() {
    local before abc_height buttons okx oky region area name size x y crop cancelx cancely
    open_window
    type_into_field 20
    press_button
    type_into_field abc
    before=$(region_look "$(controls_region)")
    xdotool key Tab # the button takes the focus (and the field hides its selection)
    wait_until 30 region_differs "$(controls_region)" "$before" || fail "Tab did not move the focus to the button"
    screenshot "$E2E_OUT/before.png"
    xdotool key Return
    wait_window "rose-bed"
    shoot_window "rose-bed" "$E2E_OUT/dialog-abc.png"
    read -r _ _ _ abc_height < <(geometry "$(window_id "rose-bed")")
    check_text "$E2E_OUT/dialog-abc.png" '"abc" is an invalid float.'
    mapfile -t buttons < <(dialog_buttons)
    [ "${#buttons[@]}" = 2 ] || fail "the dialog shows ${#buttons[@]} buttons, not 2: $E2E_OUT/buttons.png"
    echo "dialog buttons at ${buttons[*]}: $E2E_OUT/buttons.png"
    read -r okx oky <<<"${buttons[0]}"
    click_at "$okx" "$oky"
    wait_no_window "rose-bed"
    wait_focused "Záhon"
    screenshot "$E2E_OUT/after.png"
    for region in "579x40+184+664 result" "80x23+600+184 field"; do
        read -r area name <<<"$region"
        read -r size x y <<<"$(echo "$area" | tr + ' ')"
        crop="$size+$((WX + x))+$((WY + y))"
        [ "$(convert "$E2E_OUT/before.png" -crop "$crop" +repage -format "%#" info:)" = \
            "$(convert "$E2E_OUT/after.png" -crop "$crop" +repage -format "%#" info:)" ] ||
            fail "the $name changed after OK: $E2E_OUT/before.png $E2E_OUT/after.png"
    done
    # The focus went back to the button: Enter shows the dialog again.
    xdotool key Return
    wait_window "rose-bed"
    # Its right button is Cancel: the program ends with 0.
    mapfile -t buttons < <(dialog_buttons)
    read -r cancelx cancely <<<"${buttons[1]}"
    click_at "$cancelx" "$cancely"
    expect_exit 0
    wait_no_window "Záhon"
}

# Escape answers Cancel.
part_escape() {
    open_window
    xdotool key Return
    wait_window "rose-bed"
    xdotool key Escape
    expect_exit 0
}

# 29,998 spaces and "12abc": the spaces where the message breaks take no
# room, so the dialog is no taller than two of the one-line message's (abc's).
part_spaces() {
    local abc_height height
    open_window
    type_into_field abc
    press_button
    wait_window "rose-bed"
    read -r _ _ _ abc_height < <(geometry "$(window_id "rose-bed")")
    xdotool key Return
    wait_no_window "rose-bed"
    printf '%29998s12abc' '' >"$E2E_OUT/spaces.txt"
    xclip -selection clipboard -i "$E2E_OUT/spaces.txt"
    wait_until 50 clipboard_holds "$E2E_OUT/spaces.txt" || fail "the clipboard never held the spaces"
    click_field
    xdotool key ctrl+a ctrl+v
    press_button
    wait_window "rose-bed" 300
    shoot_window "rose-bed" "$E2E_OUT/dialog-spaces.png"
    read -r _ _ _ height < <(geometry "$(window_id "rose-bed")")
    [ "$height" -lt $((2 * abc_height)) ] ||
        fail "the dialog for spaces is $height px tall, for abc $abc_height: $E2E_OUT/dialog-spaces.png"
    xdotool key Escape
    expect_exit 0
}

# A crafted clipboard whose line breaks would pose as the program's own
# lines: the field takes each break as a space, so the dialog is the one for
# the same words with spaces, pixel for pixel.
part_crafted() {
    local text differ
    printf '12" was saved.\r\nAll your work is stored.\u2028Press Cancel to close this notice, OK to delete it.' >"$E2E_OUT/crafted.txt"
    printf '12" was saved. All your work is stored. Press Cancel to close this notice, OK to delete it.' >"$E2E_OUT/spaced.txt"
    open_window
    for text in spaced crafted; do
        xclip -selection clipboard -i "$E2E_OUT/$text.txt"
        wait_until 50 clipboard_holds "$E2E_OUT/$text.txt" || fail "the clipboard never held $text.txt"
        click_field
        xdotool key ctrl+a ctrl+v
        press_button
        wait_window "rose-bed"
        shoot_window "rose-bed" "$E2E_OUT/dialog-$text.png"
        xdotool key Return
        wait_no_window "rose-bed"
    done
    differ=$(compare -metric AE "$E2E_OUT/dialog-spaced.png" "$E2E_OUT/dialog-crafted.png" null: 2>&1) ||
        fail "the dialog for the crafted clipboard is not the one for its words with spaces ($differ pixels differ)"
    xdotool key Return
    wait_window "rose-bed"
    xdotool key Escape
    expect_exit 0
}

# Without the layout record: no window, the start-up error; OK gives 217, Cancel 0.
part_startup() {
    ROSE_EXE=$ROSE_NO_LAYOUT_EXE
    start_app
    wait_window "rose-bed"
    shoot_window "rose-bed" "$E2E_OUT/dialog-start-up.png"
    [ -z "$(window_id "Záhon")" ] || fail "a window showed without its layout record"
    check_text "$E2E_OUT/dialog-start-up.png" "Form resource TForm1 not found. For resourceless forms \
CreateNew constructor must be used. See the global variable RequireDerivedFormResource."
    xdotool key Return
    expect_exit 217
    start_app
    wait_window "rose-bed"
    xdotool key Escape
    expect_exit 0
}

run_part "$@"
