#!/usr/bin/env bash
# The real window under a window manager: place, size, title, look; and each
# way of closing it ends the program with exit code 0.
source "$(dirname "$0")/lib.sh"
start_display

# Outer top-left corner of window $1, from the frame extents the window manager reports.
outer_corner() {
    local extents left top
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    read -r left _ top _ <<<"$extents"
    read -r x y _ _ < <(geometry "$1")
    echo "$((x - left)) $((y - top))"
}

start_app
wait_window "Záhon"
id=$(window_id "Záhon")
read -r x y w h < <(geometry "$id")
[ "$w x $h" = "763 x 741" ] || fail "client area ${w}x$h"
[ "$(outer_corner "$id")" = "1126 123" ] || fail "outer corner $(outer_corner "$id")"
[[ $(xprop -id "$id" WM_CLASS) == *'"rose-bed"'* ]] || fail "task-bar entry is not labelled rose-bed"
[[ $(xprop -id "$id" _NET_WM_ICON) == *"Icon ("* ]] || fail "no window icon"

shot="$E2E_OUT/window.png"
screenshot "$E2E_OUT/screen.png"
convert "$E2E_OUT/screen.png" -crop "${w}x$h+$x+$y" +repage "$shot"
echo "screenshot: $shot"
[ "$(pixel "$shot" 5 5)" = "255,0,255" ] || fail "background is $(pixel "$shot" 5 5)"
[ "$(pixel "$shot" 740 720)" = "255,0,255" ] || fail "background is $(pixel "$shot" 740 720)"
white=$(count_colour "$shot" "#FFFFFF" 446x68+168+48)
[ "$white" -gt 1000 ] || fail "title has $white white pixels"
magenta=$(count_colour "$shot" "#FF00FF" 592x328+88+320)
[ "$magenta" -lt 50 ] || fail "photograph rectangle has $magenta magenta pixels"
spread=$(convert "$shot" -crop 592x328+88+320 +repage -colorspace gray -format "%[fx:int(1000*standard_deviation)]" info:)
[ "$spread" -gt 50 ] || fail "photograph rectangle looks flat ($spread)"
# Right of and below the photograph the background shows again.
[ "$(pixel "$shot" 685 400)" = "255,0,255" ] || fail "right of the photograph"
[ "$(pixel "$shot" 300 652)" = "255,0,255" ] || fail "below the photograph"

# The close box (top right of the frame).
click_at $((x + w - 10)) $((y - 10))
expect_exit 0
wait_no_window "Záhon"

# Alt+F4.
start_app
wait_window "Záhon"
xdotool key alt+F4
expect_exit 0

# Close in the window manager's window menu.
start_app
wait_window "Záhon"
xdotool key alt+space
sleep 0.5
read -r x y _ _ < <(geometry "$(window_id "Záhon")")
click_at $((x + 40)) $((y + 186))
expect_exit 0
echo "window test passed"
