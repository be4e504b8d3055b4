#!/usr/bin/env bash
# The window on screens of several sizes: at its designed place where it fits
# (1920x1080), otherwise moved the least that brings it on the screen, its
# title bar first. openbox frames it with 1 px sides, a 20 px title bar and a
# 5 px grip along the bottom: the outer window is 765x766.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

# screen size, then the outer corner expected on it
while read -r screen corner; do
    export E2E_SCREEN=$screen
    start_display
    open_window
    id=$(window_id "Záhon")
    read -r _ _ w h < <(geometry "$id")
    [ "$w x $h" = "763 x 741" ] || fail "on $screen: client area ${w}x$h"
    [ "$(outer_corner "$id")" = "$corner" ] ||
        fail "on $screen: outer corner $(outer_corner "$id"), expected $corner"
    echo "on $screen: outer $(outer_rect "$id")"
    check_on_screen "$id" "$screen" "on $screen: "
    screenshot "$E2E_OUT/small-screen-linux-$screen.png"
    echo "screenshot: $E2E_OUT/small-screen-linux-$screen.png"
    xdotool key alt+F4
    expect_exit 0
    stop_display
done <<'SIZES'
1920x1080 1126 123
1366x768 601 2
1024x768 259 2
800x600 35 0
SIZES
echo "small screen test passed"
