#!/usr/bin/env bash
# A window of the program destroyed by another client ends the program as
# closing it would: the main window with exit code 0, the error dialog as
# Cancel does, with exit code 0.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
start_display

start_app
wait_window "Záhon"
xdotool windowclose "$(window_id "Záhon")"
expect_exit 0

start_app
wait_window "Záhon"
wait_focused "Záhon"
xdotool key Return # the empty field: the error dialog
wait_window "rose-bed"
xdotool windowclose "$(window_id "rose-bed")"
expect_exit 0
echo "destroyed-window test passed"
