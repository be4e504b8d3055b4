#!/usr/bin/env bash
# Runs a Windows test program under wine (the emulator, $1) with an X server
# and window manager of its own: wine shows windows only on a display.
set -euo pipefail
# shellcheck source=../e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"
start_display
emulator=$1
shift
# ROSE_WINE_DPI: the dpi of the prefix's screen, set in its registry before
# the program starts (a prefix of its own: the setting stays in it).
if [ -n "${ROSE_WINE_DPI:-}" ]; then
    ROSE_WINE_DISPLAY=$DISPLAY "$emulator" reg add 'HKCU\Control Panel\Desktop' /v LogPixels \
        /t REG_DWORD /d "$ROSE_WINE_DPI" /f >/dev/null
fi
status=0
ROSE_WINE_DISPLAY=$DISPLAY "$emulator" "$@" || status=$?
exit "$status"
