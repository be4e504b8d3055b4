#!/usr/bin/env bash
# The Windows program's window under wine on screens of several sizes: shown,
# at its designed place on 1920x1080, and otherwise wholly on the screen where
# it fits, its top left on the screen where it does not. wine maps no window
# that lies wholly off the screen, so at the designed place the window never
# showed on 1024x768 or 800x600.
# shellcheck source=wine_lib.sh
source "$(dirname "$0")/wine_lib.sh"

# Checks the window $1 (an id) on the screen $2 (WxH): its outer corner on the
# screen, and its client area wholly on it each way the designed one (763x741)
# fits. The outer edges
# are openbox's frame around wine's idea of one (wine_lib.sh), so the client
# area is what counts; $3 starts the failure message.
check_client_on_screen() {
    local ox oy x y w h sw=${2%x*} sh=${2#*x}
    read -r ox oy _ _ < <(outer_rect "$1")
    read -r x y w h < <(geometry "$1")
    if [ "$ox" -lt 0 ] || [ "$oy" -lt 0 ]; then fail "${3}outer corner $ox,$oy lies off the screen"; fi
    [ 763 -gt "$sw" ] || [ $((x + w)) -le "$sw" ] ||
        fail "${3}client area ${w}x$h at $x,$y runs past the right edge at $sw"
    [ 741 -gt "$sh" ] || [ $((y + h)) -le "$sh" ] ||
        fail "${3}client area ${w}x$h at $x,$y runs past the bottom edge at $sh"
}

for screen in 1920x1080 1366x768 1024x768 800x600; do
    export E2E_SCREEN=$screen
    start_display
    open_window
    id=$(window_id "Záhon")
    read -r x y w h < <(geometry "$id")
    # A screen too short for the window (800x600) gives it a client area as
    # tall as the screen allows, with a scroll bar beside the layout
    # (wine_fit_test.sh).
    if [ "$h" = 741 ]; then
        [ "$w" = 763 ] || fail "on $screen: client area ${w}x$h at $x,$y"
    elif [ "$w" -le 763 ] || [ $((y + h)) -gt "${screen#*x}" ]; then
        fail "on $screen: client area ${w}x$h at $x,$y"
    fi
    echo "on $screen: outer $(outer_rect "$id") (wine's frame on openbox's)"
    if [ "$screen" = 1920x1080 ]; then
        # Where the designed place puts it under wine, as before.
        designed="$x $y"
    else
        check_client_on_screen "$id" "$screen" "on $screen: "
    fi
    shoot_window "Záhon" "$E2E_OUT/small-screen-wine-$screen.png"
    screenshot "$E2E_OUT/small-screen-wine-$screen-screen.png"
    # A result line longer than the window widens it, on the screen, so that
    # it ends clear of the window's edge rather than cut into another number.
    WX=$x WY=$y
    if [ $((WY + 700)) -le "${screen#*x}" ]; then
        type_into_field 1e-320
        press_button
        wait_until 50 result_clear_of_edge "$id" ||
            fail "on $screen: the result line $(result_ink "$id") runs to the window's edge"
        check_client_on_screen "$id" "$screen" "on $screen, with the result: "
        shoot_window "Záhon" "$E2E_OUT/small-screen-wine-$screen-result.png"
        echo "on $screen with the result: client $(geometry "$id"), result ink $(result_ink "$id")"
    fi
    xdotool key alt+F4
    expect_exit 0
    wait_no_window "Záhon"
    stop_wine
    stop_display
done
echo "client area on 1920x1080 at $designed"
echo "wine screens test passed"
