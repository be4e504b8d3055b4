#!/usr/bin/env bash
# Device pixels: with the X resources saying 96, 144 or 192 dpi the window is
# placed and sized alike and every pixel of its labels, button and photograph
# is the same (only the field follows the desktop's message font), and no
# letter of the sentence hides under the field.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
start_display

for dpi in 96 144 192; do
    # What xrdb would store; Qt reads it from the root window at start-up.
    xprop -root -format RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t%s\n' "$dpi")"
    start_app
    wait_window "Záhon"
    id=$(window_id "Záhon")
    check_designed_place "$id" "at $dpi dpi: "
    read -r x y w h < <(geometry "$id")
    screenshot "$E2E_OUT/screen.png"
    convert "$E2E_OUT/screen.png" -crop "${w}x$h+$x+$y" +repage "$E2E_OUT/window-$dpi.png"
    echo "screenshot at $dpi dpi: $E2E_OUT/window-$dpi.png"
    check_sentence_clear_of_field "$E2E_OUT/window-$dpi.png" "at $dpi dpi: "
    xdotool key alt+F4
    expect_exit 0
    # Everything but the row of the field, which takes the desktop's font.
    for region in 763x184+0+0 560x56+0+184 763x506+0+235; do
        differing=$(compare -metric AE "$E2E_OUT/window-96.png[$region]" \
            "$E2E_OUT/window-$dpi.png[$region]" null: 2>&1 || true)
        [ "$differing" = 0 ] || fail "at $dpi dpi $differing pixels of $region differ from 96 dpi"
    done
done
echo "dpi test passed"
