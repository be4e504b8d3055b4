#!/usr/bin/env bash
# Start-up of the Windows program against a plain Win32 floor (the same window
# built by hand: bench/startup/floor_window_win32.cpp), under wine on Xvfb +
# openbox. The two run alternately; each reports the time from its process's
# creation to the moment its window and controls have painted, and ends
# itself. The benchmark prints the median per-pair ratio ours/floor of that
# time and of the whole run (wine's own start included), with their spread.
# Usage: bench/startup_wine.sh [BUILD_DIR] [PAIRS]   (default build-windows, 40 pairs)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-windows}
pairs=${2:-40}
ours=$build/bench/startup/rose-bed-first-paint.exe
floor=$build/bench/startup/floor-window-first-paint.exe
export ROSE_BIN=$ours E2E_OUT=${E2E_OUT:-$build/bench/startup-run}
export WINEPREFIX=${WINEPREFIX:-$PWD/$build/bench/startup-run/wine-prefix}
mkdir -p "$E2E_OUT"
# shellcheck source=tests/e2e/lib.sh
source tests/e2e/lib.sh
start_display
export ROSE_WINE_DISPLAY=$DISPLAY

echo "load: $(uptime)"
python3 - "$ours" "$floor" "$pairs" <<'PY'
import subprocess, sys, time
sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, "bench")
from startup_pairs import ratio_line, rounds

ours, floor, pairs = sys.argv[1], sys.argv[2], int(sys.argv[3])

def run(path):
    """Run the program under wine: (ms to first paint, ms of the whole run)."""
    start = time.monotonic_ns()
    done = subprocess.run(["tools/wine-run.sh", path], capture_output=True, text=True)
    end = time.monotonic_ns()
    words = done.stdout.split()
    if done.returncode != 0 or "first-paint-ms" not in words:
        sys.exit(f"{path} failed ({done.returncode}): {done.stdout} {done.stderr}")
    return float(words[words.index("first-paint-ms") + 1]), (end - start) / 1e6

# The warm rounds also start wine's server.
results = rounds((ours, floor), pairs, run, warm=3)
for index, what in ((0, "first paint (from the process's creation)"), (1, "whole run")):
    print(ratio_line(what, [r[index] for r in results[ours]], "floor",
                     [r[index] for r in results[floor]]))
PY
