#!/usr/bin/env bash
# The Windows program's window under wine with the desktop at 96 and 192 dpi:
# the client area keeps its size in device pixels, no letter of the sentence
# hides under the field, and the result line reads as written.
# shellcheck source=wine_lib.sh
source "$(dirname "$0")/wine_lib.sh"
start_display

# The result line for 7 in the window's screenshot $1, read by tesseract with
# its white letters taken as light and as dark, at four sizes: every reading
# gives the words and the number as written (the "ĺ" may read as any one
# letter: no Slovak is installed for tesseract). Letters placed unevenly read
# as other letters ("1" as "l") or as two words. One thread per reading: the
# tests run side by side.
check_result_reads() {
    local letters scale words flip
    for letters in light dark; do
        flip=()
        [ "$letters" = light ] || flip=(-negate)
        for scale in 200 300 400 500; do
            convert "$1" -crop 579x28+184+664 +repage -resize "$scale%" -colorspace gray \
                "${flip[@]}" -threshold 60% -bordercolor white -border 20 "$E2E_OUT/result-ocr.png"
            words=$(OMP_THREAD_LIMIT=1 tesseract "$E2E_OUT/result-ocr.png" - --psm 7 2>/dev/null | tr -d '\f')
            [[ $words == "Strana zahonu ma d"?"zku1.75m." ]] ||
                fail "${2}the result line for 7 reads '$words' (at $scale%, letters $letters)"
        done
    done
}

for dpi in 96 192; do
    # wine-run.sh sets it in the prefix before the program starts.
    export ROSE_WINE_DPI=$dpi
    open_window
    id=$(window_id "Záhon")
    read -r _ _ w h < <(geometry "$id")
    [ "$w x $h" = "763 x 741" ] || fail "at $dpi dpi: client area ${w}x$h"
    shot=$E2E_OUT/window-$dpi.png
    shoot_window "Záhon" "$shot"
    check_sentence_clear_of_field "$shot" "at $dpi dpi: "
    type_into_field 7
    press_button
    wait_until 50 result_clear_of_edge "$id" || fail "at $dpi dpi: no result for 7"
    shot=$E2E_OUT/result-$dpi.png
    shoot_window "Záhon" "$shot"
    check_result_reads "$shot" "at $dpi dpi: "
    xdotool key alt+F4
    expect_exit 0
    wait_no_window "Záhon"
done
echo "wine dpi test passed"
