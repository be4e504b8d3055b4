#!/usr/bin/env bash
# Runs one Qt Test program; passes only if it exits 0 and its totals line says
# nothing failed. A program that ends early (exit(0) from the code under test)
# prints no totals line and fails here.
out=$("$@" 2>&1)
code=$?
printf '%s\n' "$out"
[ "$code" -eq 0 ] || exit "$code"
grep -Eq '^Totals: [0-9]+ passed, 0 failed, ' <<<"$out" || {
    echo "FAIL: no clean totals line: the run ended early" >&2
    exit 1
}
