#!/usr/bin/env bash
# Runs a Windows test program under wine (the emulator, $1) with an X server
# and window manager of its own: wine shows windows only on a display.
set -euo pipefail
# shellcheck source=../e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"
start_display
emulator=$1
shift
status=0
ROSE_WINE_DISPLAY=$DISPLAY "$emulator" "$@" || status=$?
exit "$status"
