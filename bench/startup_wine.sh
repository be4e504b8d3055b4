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
import statistics, subprocess, sys, time

ours, floor, pairs = sys.argv[1], sys.argv[2], int(sys.argv[3])

def run(path):
    """Run the program under wine: (ms to first paint, ms of the whole run)."""
    time.sleep(0.1)  # on a display that has settled from the last run
    start = time.monotonic_ns()
    done = subprocess.run(["tools/wine-run.sh", path], capture_output=True, text=True)
    end = time.monotonic_ns()
    words = done.stdout.split()
    if done.returncode != 0 or "first-paint-ms" not in words:
        sys.exit(f"{path} failed ({done.returncode}): {done.stdout} {done.stderr}")
    return float(words[words.index("first-paint-ms") + 1]), (end - start) / 1e6

for _ in range(3):  # start wine's server and warm the caches of both
    run(ours), run(floor)

results = {ours: [], floor: []}
for pair in range(pairs):
    for path in (ours, floor) if pair % 2 == 0 else (floor, ours):
        results[path].append(run(path))

for index, what in ((0, "first paint (from the process's creation)"), (1, "whole run")):
    o = [r[index] for r in results[ours]]
    f = [r[index] for r in results[floor]]
    ratios = [a / b for a, b in zip(o, f)]
    q = statistics.quantiles(ratios, n=4)
    print(f"{what}: ours median {statistics.median(o):.1f} ms, floor median "
          f"{statistics.median(f):.1f} ms; ratio ours/floor median {statistics.median(ratios):.3f} "
          f"(quartiles {q[0]:.3f}-{q[2]:.3f}, range {min(ratios):.3f}-{max(ratios):.3f}, "
          f"{pairs} pairs)")
PY
