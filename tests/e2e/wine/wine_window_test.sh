#!/usr/bin/env bash
# The Windows program's window under wine: its client size, the magenta ground,
# the photograph pixel for pixel, the white captions; Alt+F4 ends it with 0.
# shellcheck source=wine_lib.sh
source "$(dirname "$0")/wine_lib.sh"
: "${ROSE_PHOTO:?ROSE_PHOTO must name the photograph (ui/images/roses.jpg)}"
start_display

started=$SECONDS
open_window
echo "window shown $((SECONDS - started)) s after the start (wine server started with it)"
id=$(window_id "Záhon")
read -r _ _ w h < <(geometry "$id")
[ "$w x $h" = "763 x 741" ] || fail "client area ${w}x$h"
echo "outer corner (wine's frame on openbox's, not asserted): $(outer_corner "$id")"
shot=$E2E_OUT/window.png
shoot_window "Záhon" "$shot"

# The ground, where no control lies: corners, between the lines, beside and
# below the photograph.
for point in "5 5" "757 5" "5 735" "757 735" "100 150" "20 300" "700 400" "300 655"; do
    read -r px py <<<"$point"
    [ "$(pixel "$shot" "$px" "$py")" = "255,0,255" ] || fail "ground at $px,$py is $(pixel "$shot" "$px" "$py")"
done

# The captions: white text in each label's rectangle (Label1 to Label3), and the
# labels are transparent: most of each rectangle is the magenta ground, and
# besides the letters' smoothed edges nothing else is there.
for label in "Label1 446x68+168+48 1000" "Label2 560x23+32+184 300" "Label3 326x23+216+240 300"; do
    read -r name region least <<<"$label"
    read -r rw rh <<<"$(echo "${region%%+*}" | tr x ' ')"
    white=$(count_colour "$shot" "#FFFFFF" "$region")
    magenta=$(count_colour "$shot" "#FF00FF" "$region")
    [ "$white" -gt "$least" ] || fail "$name has $white white pixels"
    [ "$magenta" -gt $((rw * rh * 6 / 10)) ] || fail "$name hides the ground ($magenta magenta of $((rw * rh)))"
    [ $((magenta + white)) -gt $((rw * rh * 8 / 10)) ] || fail "$name is not white on the ground"
done

# Without the designed face the captions keep their designed widths: each ends
# within 5 % of it (its ink, so a pixel or two inside its advance). The
# sentence reads on after the field (x 600 to 680): its "m." stands right of it.
for label in "Label1 168 445 763x68+0+48 0" "Label3 216 325 763x23+0+240 0" \
    "Label2 32 689 81x23+682+184 682"; do
    read -r name left designed region from <<<"$label"
    convert "$shot" -crop "$region" +repage "$E2E_OUT/$name-ink.png"
    ink=$(ink_right "$E2E_OUT/$name-ink.png")
    [ "$ink" -gt 0 ] || fail "nothing of $name right of x=$from: the sentence ends before the field"
    width=$((from + ink - left))
    echo "$name: $width pixels of ink, designed $designed"
    off=$((width - designed))
    [ $((${off#-} * 20)) -le "$designed" ] || fail "$name is $width pixels wide, designed $designed"
done

# The photograph: its top-left 592x328 pixels, unscaled, at (88,320).
convert "$ROSE_PHOTO" -crop 592x328+0+0 +repage "$E2E_OUT/photo-expected.png"
convert "$shot" -crop 592x328+88+320 +repage "$E2E_OUT/photo-shown.png"
# Two JPEG decoders may round a sample differently by a step or two.
off=$(compare -metric AE -fuzz 2% "$E2E_OUT/photo-expected.png" "$E2E_OUT/photo-shown.png" null: 2>&1 || true)
[[ $off =~ ^[0-9.e+]+$ ]] || fail "the photograph could not be compared: $off"
awk -v n="$off" 'BEGIN { exit !(n + 0 < 50) }' || fail "the photograph differs from roses.jpg in $off pixels"
echo "photograph: $off of 194176 pixels differ by more than 2%"

xdotool key alt+F4
expect_exit 0
wait_no_window "Záhon"
echo "wine window test passed"
