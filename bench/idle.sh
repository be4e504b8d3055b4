#!/usr/bin/env bash
# Left alone for 10 s with the focus on the button, the program should use no
# measurable CPU and hardly wake up. Counts its system calls with strace and
# its CPU ticks from /proc, under Xvfb + openbox.
# Usage: bench/idle.sh [PROGRAM]   (default build/rose-bed)
set -euo pipefail
cd "$(dirname "$0")/.."
export ROSE_BIN=${1:-build/rose-bed} E2E_OUT=${E2E_OUT:-$(mktemp -d)}
# shellcheck source=tests/e2e/lib.sh
source tests/e2e/lib.sh
start_display
start_app
wait_window "Záhon"
sleep 1 # let start-up settle
pid=$(pgrep -P "$APP_PID" -x rose-bed)

ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
before=$(ticks)
timeout -s INT 10 strace -f -c -p "$pid" -o "$E2E_OUT/strace.txt" || true
after=$(ticks)
echo "CPU over 10 s: $((after - before)) ticks of 1/$(getconf CLK_TCK) s"
echo "system calls over 10 s (strace -c):"
cat "$E2E_OUT/strace.txt"
xdotool key alt+F4
expect_exit 0
