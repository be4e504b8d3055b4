#!/usr/bin/env bash
# The real window under a window manager: place, size, title, look; and each
# way of closing it ends the program with exit code 0.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
start_display

start_app
wait_window "Záhon"
id=$(window_id "Záhon")
check_designed_place "$id" ""
read -r x y w h < <(geometry "$id")
[[ $(xprop -id "$id" WM_CLASS) == *'"rose-bed"'* ]] || fail "task-bar entry is not labelled rose-bed"
# The window carries our own icon (not the window manager's generic one), pixel for pixel.
icons=$(dirname "$0")/../../ui/images
xprop -len 4000000 -id "$id" -notype 32c _NET_WM_ICON >"$E2E_OUT/icon.txt"
: "${ROSE_ICON_SIZES:?ROSE_ICON_SIZES must list the icon sizes}"
for size in $ROSE_ICON_SIZES; do
    convert "$icons/icon-$size.png" -depth 8 "rgba:$E2E_OUT/icon-$size.rgba"
    python3 - "$E2E_OUT/icon.txt" "$size" "$E2E_OUT/icon-$size.rgba" <<'PY' || fail "no $size-pixel rose icon"
import sys
values = [int(v) for v in open(sys.argv[1]).read().split('=', 1)[1].replace(',', ' ').split()]
size, png = int(sys.argv[2]), open(sys.argv[3], 'rb').read()
at = 0
while at + 2 <= len(values):
    w, h = values[at], values[at + 1]
    pixels = values[at + 2:at + 2 + w * h]
    if (w, h) == (size, size):
        for i, argb in enumerate(pixels):
            a, r, g, b = argb >> 24 & 255, argb >> 16 & 255, argb >> 8 & 255, argb & 255
            want = png[4 * i:4 * i + 4]
            if a != want[3] or (want[3] > 0 and (r, g, b) != tuple(want[:3])):
                sys.exit(f"pixel {i} of the {size}-pixel icon is {r},{g},{b},{a}, not {tuple(want)}")
        sys.exit(0)
    at += 2 + w * h
sys.exit(f"no {size}x{size} image in _NET_WM_ICON")
PY
done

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

# Close in the window manager's window menu, once it is shown: one more window
# is viewable at the top of the screen's tree.
viewable_windows() {
    local id count=0
    for id in $(xwininfo -root -children | awk '/^     0x/ {print $1}'); do
        if xwininfo -id "$id" | grep -q IsViewable; then count=$((count + 1)); fi
    done
    echo "$count"
}
more_windows_than() { [ "$(viewable_windows)" -gt "$1" ]; }
start_app
wait_window "Záhon"
before=$(viewable_windows)
xdotool key alt+space
wait_until 30 more_windows_than "$before" || fail "the window menu did not open"
# Close is the menu's last item: Up from the top wraps to it.
xdotool key Up Return
expect_exit 0
echo "window test passed"
