#!/usr/bin/env bash
# Start-up to first paint and exit, under Xvfb + openbox: our program against a
# bare Qt window of the same size. Prints medians, their ratio and peak memory.
# Usage: bench/startup.sh [BUILD_DIR]   (default build-bench)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
ours=$build/bench/startup/rose-bed-first-paint
bare=$build/bench/startup/bare-window-first-paint
text=$build/bench/startup/bare-text-window-first-paint
export ROSE_BIN=$ours E2E_OUT=${E2E_OUT:-$build/bench/startup-run}
# shellcheck source=tests/e2e/lib.sh
source tests/e2e/lib.sh
start_display

hyperfine -N --warmup 5 --runs 40 --export-json "$E2E_OUT/startup.json" "$bare" "$text" "$ours"
python3 - "$E2E_OUT/startup.json" <<'PY'
import json, sys
results = json.load(open(sys.argv[1]))["results"]
bare, text, ours = (r["median"] for r in results)
print(f"median: bare {bare*1000:.1f} ms, bare with a line of text {text*1000:.1f} ms, "
      f"ours {ours*1000:.1f} ms")
print(f"ratio ours/bare {ours/bare:.3f}, ours/bare-with-text {ours/text:.3f}")
PY

peak() {
    for _ in 1 2 3 4 5; do /usr/bin/time -f %M "$1" 2>&1 >/dev/null | tail -1; done | sort -n | sed -n 3p
}
bare_kb=$(peak "$bare")
text_kb=$(peak "$text")
ours_kb=$(peak "$ours")
echo "peak RSS (median of 5): bare $bare_kb KiB, bare with text $text_kb KiB, ours $ours_kb KiB"
echo "ours - bare: $((ours_kb - bare_kb)) KiB; ours - bare with text: $((ours_kb - text_kb)) KiB"
