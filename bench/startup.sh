#!/usr/bin/env bash
# Start-up of our program against the floor (the same window, its icon
# included, built by hand in plain Qt), under Xvfb + openbox. Each round runs
# ours, the floor and the floor without its icon, in turn, so that a change in
# the machine's load falls on all three; each round gives a ratio ours/floor,
# for the time to first paint and for the time to exit, and the benchmark
# prints the median ratio with its spread, and each one's peak RSS. The same
# figures are printed against the floor without its icon: what the icon costs
# is Qt's.
# Usage: bench/startup.sh [BUILD_DIR] [ROUNDS]   (default build-bench, 40 rounds)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
pairs=${2:-40}
ours=$build/bench/startup/rose-bed-first-paint
floor=$build/bench/startup/floor-window-first-paint
bare=$build/bench/startup/floor-window-without-icon-first-paint
export ROSE_BIN=$ours E2E_OUT=${E2E_OUT:-$build/bench/startup-run}
# shellcheck source=tests/e2e/lib.sh
source tests/e2e/lib.sh
start_display

echo "load: $(uptime)"
python3 - "$ours" "$floor" "$bare" "$pairs" <<'PY'
import os, statistics, sys, time
sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, "bench")
from startup_pairs import ratio_line, rounds

ours, floor, bare, pairs = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])

def run(path):
    """Start the program, and return (ms to first paint, ms to exit, peak RSS KiB)."""
    read_end, write_end = os.pipe()
    start = time.monotonic_ns()
    pid = os.posix_spawn(path, [path], os.environ,
                         file_actions=[(os.POSIX_SPAWN_DUP2, write_end, 1)])
    os.close(write_end)
    with os.fdopen(read_end) as out:
        lines = out.read().split()
    _, status, usage = os.wait4(pid, 0)
    end = time.monotonic_ns()
    if os.waitstatus_to_exitcode(status) != 0 or "first-paint" not in lines:
        sys.exit(f"{path} failed (status {status}, output {lines})")
    painted = int(lines[lines.index("first-paint") + 1])
    return (painted - start) / 1e6, (end - start) / 1e6, usage.ru_maxrss

results = rounds((ours, floor, bare), pairs, run, warm=5)
for against, name in ((floor, "floor"), (bare, "floor without icon")):
    print(f"against the {name}:")
    for index, what in ((0, "first paint"), (1, "exit")):
        print("  " + ratio_line(what, [r[index] for r in results[ours]], name,
                                [r[index] for r in results[against]]))
    o = statistics.median(r[2] for r in results[ours])
    f = statistics.median(r[2] for r in results[against])
    print(f"  peak RSS (median): ours {o:.0f} KiB, {name} {f:.0f} KiB, ours - {name} {o - f:+.0f} KiB")
PY
