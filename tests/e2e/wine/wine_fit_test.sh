#!/usr/bin/env bash
# The Windows program under wine on screens shorter than its window (800x600,
# a netbook's 1024x600): the window within the screen, its client area
# scrolling, and the result of a calculation brought into sight.
# shellcheck source=wine_lib.sh
source "$(dirname "$0")/wine_lib.sh"

for screen in 800x600 1024x600; do
    export E2E_SCREEN=$screen
    start_display
    open_window
    id=$(window_id "Záhon")
    # The client area: openbox frames wine's frame with its own (wine_lib.sh).
    read -r WX WY w h < <(geometry "$id")
    if [ "$WX" -lt 0 ] || [ "$WY" -lt 0 ] || [ $((WX + w)) -gt "${screen%x*}" ] ||
        [ $((WY + h)) -gt "${screen#*x}" ]; then
        fail "on $screen: the client area ${w}x$h at $WX,$WY leaves the screen"
    fi
    type_into_field 20
    press_button
    wait_until 100 result_shows "$id" || {
        screenshot "$E2E_OUT/$screen-unseen.png"
        fail "on $screen: the result line is not seen after a calculation; the screen reads: $(result_read "$id" | tr '\n' ' ')"
    }
    screenshot "$E2E_OUT/wine-$screen-result.png"
    echo "on $screen: outer $(outer_rect "$id"), the screen reads: $(result_read "$id" | tr '\n' ' ')"
    xdotool key alt+F4
    expect_exit 0
    wait_no_window "Záhon"
    stop_wine
    stop_display
done
echo "wine fit test passed"
