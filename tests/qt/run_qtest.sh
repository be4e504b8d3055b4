#!/usr/bin/env bash
# Runs one Qt Test program; passes only if it exits 0 and its totals line says
# nothing failed. A program that ends early (exit(0) from the code under test)
# prints no totals line and fails here. A run that skipped any test function
# ends with 77, which ctest reports as skipped (SKIP_RETURN_CODE), so that
# ./test counts it and fails it under CI.
# The output goes out as it comes, so a run stopped for its time shows how
# far it got.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$@" 2>&1 | tee "$log"
code=${PIPESTATUS[0]}
out=$(<"$log")
[ "$code" -eq 0 ] || exit "$code"
totals=$(grep -E '^Totals: [0-9]+ passed, 0 failed, [0-9]+ skipped' <<<"$out") || {
    echo "FAIL: no clean totals line: the run ended early" >&2
    exit 1
}
skipped=$(sed -E 's/.* ([0-9]+) skipped.*/\1/' <<<"$totals")
if [ "$skipped" -ne 0 ]; then
    echo "SKIPPED: $skipped test function(s):" >&2
    grep -E '^SKIP ' <<<"$out" >&2
    exit 77
fi
