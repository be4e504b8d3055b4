#!/usr/bin/env bash
# The Windows program's window under wine with the desktop at 96 and 192 dpi:
# the client area keeps its size in device pixels, and no letter of the
# sentence hides under the field.
# shellcheck source=wine_lib.sh
source "$(dirname "$0")/wine_lib.sh"
start_display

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
    xdotool key alt+F4
    expect_exit 0
    wait_no_window "Záhon"
done
echo "wine dpi test passed"
