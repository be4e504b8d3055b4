#!/usr/bin/env bash
# Programs of different user locales one right after the other, with the wine
# servers kept up between them: each sees its own locale's settings, never the
# one before's (and none hangs).
#   wine_locale_switch_test.sh rose_calc_tests.exe
set -euo pipefail
program=$1
wine_run=$(dirname "$0")/../../../tools/wine-run.sh
out=$(mktemp)
trap 'rm -f "$out"' EXIT
for row in slovak:sk_SK.UTF-8 default:C arabic:ar_SA.UTF-8 slovak:sk_SK.UTF-8 default:C; do
    name=${row%%:*}
    echo "--- $name (LANG=${row#*:})"
    LANG=${row#*:} LC_ALL='' LC_NUMERIC='' timeout 60 "$wine_run" "$program" \
        "--gtest_filter=Rows/WindowsUserLocaleInOwnProcess.SeesTheUsersSettings/$name" >"$out" 2>&1 ||
        { cat "$out"; echo "FAIL: the $name row after the one before" >&2; exit 1; }
    grep -q '^\[  PASSED  \] 1 test\.' "$out" || { cat "$out"; exit 1; }
    grep '^[a-z]*: decimal' "$out"
done
echo "wine locale switch test passed"
