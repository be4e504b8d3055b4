#!/usr/bin/env bash
# The window on screens of several sizes: at its designed place where it fits
# (1920x1080), otherwise moved the least that brings it on the screen, its
# title bar first. openbox frames it with 1 px sides, a 20 px title bar and a
# 5 px grip along the bottom: the outer window is 765x766. A screen shorter
# than that (800x600) gets a client area as tall as it allows, which scrolls,
# with its scroll bar beside the layout (fit_test.sh). A result line
# longer than the window (1e-320's) widens it, kept on the screen, so that the
# line ends clear of the window's edge rather than cut into another number.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

# screen size, then the outer corner and the client area expected on it
while read -r screen left top client; do
    corner="$left $top"
    export E2E_SCREEN=$screen
    start_display
    open_window
    id=$(window_id "Záhon")
    read -r _ _ w h < <(geometry "$id")
    [ "${w}x$h" = "$client" ] || fail "on $screen: client area ${w}x$h, expected $client"
    [ "$(outer_corner "$id")" = "$corner" ] ||
        fail "on $screen: outer corner $(outer_corner "$id"), expected $corner"
    echo "on $screen: outer $(outer_rect "$id")"
    check_on_screen "$id" "$screen" "on $screen: "
    screenshot "$E2E_OUT/small-screen-linux-$screen.png"
    echo "screenshot: $E2E_OUT/small-screen-linux-$screen.png"
    read -r WX WY _ _ < <(geometry "$id")
    if [ $((WY + 700)) -le "${screen#*x}" ]; then
        click_field
        xdotool key ctrl+a type 1e-320
        press_button
        wait_until 50 result_clear_of_edge "$id" || fail "on $screen: the result line $(result_ink "$id") runs to the window's edge"
        check_on_screen "$id" "$screen" "on $screen, with the result: "
        screenshot "$E2E_OUT/small-screen-linux-$screen-result.png"
        echo "on $screen with the result: outer $(outer_rect "$id"), result ink $(result_ink "$id")"
    fi
    xdotool key alt+F4
    expect_exit 0
    stop_display
done <<'SIZES'
1920x1080 1126 123 763x741
1366x768 601 2 763x741
1024x768 259 2 763x741
800x600 21 0 777x575
SIZES
echo "small screen test passed"
