#!/usr/bin/env bash
# The window where the screen is short, split between monitors under a
# panel, or asked to scale: it stands within the work area, its client area
# scrolls only where the screen is too short for it, and the result of a
# calculation is brought into sight. Screenshots in $E2E_OUT.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

# After typing 20 and "Výpočet", the result line reads on the screen.
calculate_and_read() {
    local id=$1 name=$2 words
    click_field
    xdotool type 20
    press_button
    wait_until 50 result_shows "$id" || {
        screenshot "$E2E_OUT/$name-unseen.png"
        fail "on $name: the result line is not seen after a calculation; the screen reads: $(result_read "$id" | tr '\n' ' ')"
    }
    screenshot "$E2E_OUT/$name-result.png"
    words=$(result_read "$id" | tr '\n' ' ')
    echo "on $name the screen reads: $words"
}

# 800x600 and a netbook's 1024x600: the window within the screen, its
# client area scrolled to the result.
part_short_screens() {
    local screen id
    for screen in 800x600 1024x600; do
        export E2E_SCREEN=$screen
        start_display
        open_window
        id=$(window_id "Záhon")
        check_within "$id" "0 0 ${screen%x*} ${screen#*x}" "on $screen: "
        calculate_and_read "$id" "$screen"
        xdotool key alt+F4
        expect_exit 0
        stop_display
    done
}

# Two monitors side by side (2732x768) and a panel over the top 40 px (the
# window manager's margin, published as _NET_WORKAREA 0,40,2732,728): the
# title bar stands below the panel, the window within the work area.
part_two_monitors() {
    sed 's|<top>0</top>|<top>40</top>|' /etc/xdg/openbox/rc.xml >"$E2E_OUT/openbox-panel.xml"
    E2E_OPENBOX_CONFIG=$E2E_OUT/openbox-panel.xml E2E_SCREEN=2732x768 start_display
    xrandr --setmonitor left 1366/361x768/203+0+0 none
    xrandr --setmonitor right 1366/361x768/203+1366+0 none
    xprop -root _NET_WORKAREA | grep -q '= 0, 40, 2732, 728' ||
        fail "the panel's work area is not published: $(xprop -root _NET_WORKAREA)"
    open_window
    local id
    id=$(window_id "Záhon")
    screenshot "$E2E_OUT/two-monitors.png"
    echo "two monitors, a panel of 40 px: outer $(outer_rect "$id")"
    check_within "$id" "0 40 2732 728" "two monitors under a panel: "
    calculate_and_read "$id" two-monitors
    xdotool key alt+F4
    expect_exit 0
}

# Qt's scaling variables, as desktops set them, leave the window in device
# pixels: the client area 763x741 at the designed place.
part_scale_factors() {
    local setting id
    export E2E_SCREEN=1920x1080
    start_display
    for setting in QT_SCREEN_SCALE_FACTORS=2 QT_SCALE_FACTOR=2 QT_AUTO_SCREEN_SCALE_FACTOR=1; do
        export "${setting?}" QT_ENABLE_HIGHDPI_SCALING=1
        open_window
        unset "${setting%%=*}" QT_ENABLE_HIGHDPI_SCALING
        id=$(window_id "Záhon")
        check_designed_place "$id" "with $setting: "
        xdotool key alt+F4
        expect_exit 0
    done
}

run_part "$@"
