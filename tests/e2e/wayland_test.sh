#!/usr/bin/env bash
# The real program natively on Wayland, under a headless sway: its window
# (title, size, look), a result typed and asked for, the error dialog with OK
# and Escape, and a close by the compositor; each run ends with exit code 0.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
for tool in sway swaymsg wtype grim python3 tesseract; do
    command -v "$tool" >/dev/null || fail "$tool is missing: tools/install-deps.sh test"
done

# The compositor's own folder: its sockets, its configuration. sway refuses to
# run as root, so under root it runs as nobody, and the folder is nobody's.
COMPOSITOR_DIR=$(mktemp -d)
KEYBOARD_PID=
trap 'if [ -n "$KEYBOARD_PID" ]; then kill "$KEYBOARD_PID" 2>/dev/null || true; fi; cleanup; rm -rf "$COMPOSITOR_DIR"' EXIT
unset DISPLAY
# Windows of the program float at the size they ask for; the compositor
# places them (a Wayland client can't place itself).
cat >"$COMPOSITOR_DIR/config" <<'EOF'
output * mode 1920x1080 position 0 0
xwayland disable
for_window [app_id="rose-bed"] floating enable
exec printf '%s\n' "$WAYLAND_DISPLAY" "$SWAYSOCK" >"$XDG_RUNTIME_DIR/ready.part" && mv "$XDG_RUNTIME_DIR/ready.part" "$XDG_RUNTIME_DIR/ready"
EOF
as_user=()
if [ "$(id -u)" = 0 ]; then
    chown -R "$(id -u nobody):$(id -g nobody)" "$COMPOSITOR_DIR"
    as_user=(setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups)
fi
chmod 700 "$COMPOSITOR_DIR"
XDG_RUNTIME_DIR=$COMPOSITOR_DIR WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    "${as_user[@]}" sway -c "$COMPOSITOR_DIR/config" >"$E2E_OUT/sway.log" 2>&1 &
WM_PID=$!
wait_until 100 file_filled "$COMPOSITOR_DIR/ready" || fail "sway did not start: $(cat "$E2E_OUT/sway.log")"
{
    read -r socket
    read -r SWAYSOCK
} <"$COMPOSITOR_DIR/ready"
# The program keeps its own runtime folder (lib.sh's); the socket is named whole.
export WAYLAND_DISPLAY=$COMPOSITOR_DIR/$socket SWAYSOCK

# A desktop has a keyboard. Without one the seat gives no window the keyboard,
# and each wtype's own keyboard would come and go before the program takes it:
# one stays plugged in while the test runs.
wtype -s 2000000000 &
KEYBOARD_PID=$!
has_keyboard() { swaymsg -t get_inputs | grep -q '"type": "keyboard"'; }
wait_until 50 has_keyboard || fail "the compositor has no keyboard"

# "x y width height shell app_id" of the window titled $1, its client area in
# screen pixels; nothing while there is none.
window_of() {
    swaymsg -t get_tree | python3 -c '
import json, sys
def views(node):
    yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from views(child)
for view in views(json.load(sys.stdin)):
    if view.get("name") == sys.argv[1] and view.get("pid"):
        outer, inner = view["rect"], view["window_rect"]
        print(outer["x"] + inner["x"], outer["y"] + inner["y"], inner["width"], inner["height"],
              view.get("shell"), view.get("app_id"))
        break' "$1"
}
# Whether the compositor has a window titled $1, and whether it has the keyboard.
shown() { swaymsg -q "[title=\"^$1\$\"] nop"; }
focused() { swaymsg -q "[title=\"^$1\$\" con_id=__focused__] nop"; }
# What the client area $1 ("x y width height") shows, as a hash of its
# pixels; nothing while they are all one colour.
look() {
    local x y w h colours signature
    read -r x y w h _ <<<"$1"
    read -r colours signature < <(grim -g "$x,$y ${w}x$h" - | identify -format '%k %#\n' - 2>/dev/null) || return 0
    [ "${colours:-0}" -le 1 ] || echo "$signature"
}
# Waits until the window titled $1 is shown, painted (looking as it did in an
# earlier look) and has the keyboard.
wait_shown() {
    local seen=" " now tries=100
    wait_until 100 shown "$1" || fail "window '$1' did not appear: $(cat "$E2E_OUT/app.log")"
    while :; do
        now=$(look "$(window_of "$1")")
        [ -z "$now" ] || [[ "$seen" != *" $now "* ]] || break
        [ -z "$now" ] || seen="$seen$now "
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || fail "window '$1' was never painted"
        sleep 0.1
    done
    wait_until 50 focused "$1" || fail "window '$1' does not have the keyboard"
}
# Reads the region $2 (WxH+X+Y) of the client area $1 into $3 and prints its text.
read_text() {
    local x y w h
    read -r x y w h _ <<<"$1"
    grim -g "$x,$y ${w}x$h" "$E2E_OUT/client.png"
    convert "$E2E_OUT/client.png" -crop "$2" +repage "$3"
    convert "$3" -resize 400% -colorspace gray -negate -threshold 60% -bordercolor white -border 20 \
        "$E2E_OUT/ocr.png"
    tesseract "$E2E_OUT/ocr.png" - --psm 7 2>/dev/null | tr -d '\f' | sed '/^$/d'
}
result_region=560x30+184+664 # Label4 at 184,664 in ui/forms/TFORM1
result_shown() {
    local x y w h
    read -r x y w h _ <<<"$main"
    grim -g "$x,$y ${w}x$h" "$E2E_OUT/client.png"
    [ "$(count_colour "$E2E_OUT/client.png" "#FFFFFF" "$result_region")" -gt 20 ]
}

# --- The window, on Wayland itself (not XWayland, which is off).
export QT_QPA_PLATFORM=wayland
start_app
wait_shown "Záhon"
main=$(window_of "Záhon")
read -r x y w h shell app_id _ <<<"$main"
echo "window: $main"
[ "$shell" = xdg_shell ] || fail "the window is not a Wayland window: $shell"
[ "$app_id" = rose-bed ] || fail "the window's app id is $app_id, not rose-bed"
[ "$w x $h" = "763 x 741" ] || fail "client area ${w}x$h"
grim -g "$x,$y ${w}x$h" "$E2E_OUT/window.png"
echo "screenshot: $E2E_OUT/window.png"
for point in 5,5 740,720 685,400; do
    colour=$(pixel "$E2E_OUT/window.png" "${point%,*}" "${point#*,}")
    [ "$colour" = "255,0,255" ] || fail "the ground at $point is $colour"
done
[ "$(count_colour "$E2E_OUT/window.png" "#FFFFFF" 446x68+168+48)" -gt 1000 ] || fail "no white title"
[ "$(count_colour "$E2E_OUT/window.png" "#FF00FF" 592x328+88+320)" -lt 50 ] || fail "no photograph"
result_shown && fail "a result line shows before any calculation"

# --- Tab to the field, 12, Tab back to the button, Enter: the side is 3 m.
wtype -k Tab 12 -k Tab -k Return
wait_until 50 result_shown || fail "no result line after 12 and Enter"
text=$(read_text "$main" "$result_region" "$E2E_OUT/result.png")
echo "result line: $text ($E2E_OUT/result.png)"
# The OCR's alphabet has no ĺ or ž.
[[ $text =~ ^Strana\ z.?honu\ ma\ d.{1,3}ku3m\.$ ]] || fail "the result line reads '$text'"

# --- abc: the error dialog; OK keeps the program.
wtype -k Tab abc -k Tab -k Return
wait_shown "rose-bed"
dialog=$(window_of "rose-bed")
read -r dx dy dw dh _ <<<"$dialog"
grim -g "$dx,$dy ${dw}x$dh" "$E2E_OUT/dialog.png"
echo "screenshot of the error dialog: $E2E_OUT/dialog.png"
convert "$E2E_OUT/dialog.png" -resize 300% -colorspace gray "$E2E_OUT/dialog-ocr.png"
tesseract "$E2E_OUT/dialog-ocr.png" - --psm 6 2>/dev/null | grep -q '"abc" is an invalid float\.' ||
    fail "the dialog reads: $(tesseract "$E2E_OUT/dialog-ocr.png" - --psm 6 2>/dev/null)"
wtype -k Return # OK
wait_until 50 focused "Záhon" || fail "the window did not get the keyboard back after OK"
shown "rose-bed" && fail "the dialog is still there after OK"
[ ! -s "$E2E_OUT/exit" ] || fail "the program ended after OK"
text=$(read_text "$main" "$result_region" "$E2E_OUT/after-ok.png")
[[ $text == *3m. ]] || fail "after OK the result line reads '$text'"

# --- The focus is back on the button: Enter, and Escape answers Cancel.
wtype -k Return
wait_shown "rose-bed"
wtype -k Escape
expect_exit 0
[ ! -s "$E2E_OUT/app.log" ] || fail "the program wrote: $(cat "$E2E_OUT/app.log")"

# --- As a Wayland desktop starts it (no platform named): natively, and closed
# by the compositor with exit code 0.
unset QT_QPA_PLATFORM
XDG_SESSION_TYPE=wayland start_app
wait_shown "Záhon"
read -r _ _ _ _ shell _ < <(window_of "Záhon")
[ "$shell" = xdg_shell ] || fail "on a Wayland desktop the window is not a Wayland window: $shell"
swaymsg '[title="^Záhon$"] kill' >/dev/null
expect_exit 0
echo "wayland test passed"
