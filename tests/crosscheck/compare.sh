#!/usr/bin/env bash
# Runs the same seeded number cases through a native build and a Windows or
# web build (under its emulator: wine, node) and compares the results line by line.
#   compare.sh NATIVE_PROGRAM EMULATOR WINDOWS_PROGRAM SEED COUNT
# Exits 0 only when both ran to the end, printed COUNT lines each, and no line differs.
set -euo pipefail
[ $# -eq 5 ] || { echo "usage: $0 NATIVE EMULATOR WINDOWS SEED COUNT" >&2; exit 2; }
native=$1 emulator=$2 windows=$3 seed=$4 count=$5
[ -x "$native" ] || { echo "no native build of the cases at $native: build the default preset first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
start=$(date +%s.%N)
"$native" "$seed" "$count" "$work/native.txt"
mid=$(date +%s.%N)
# Relative output name: wine starts in the same folder.
(cd "$work" && "$emulator" "$windows" "$seed" "$count" windows.txt)
end=$(date +%s.%N)
for f in native windows; do
    lines=$(wc -l <"$work/$f.txt")
    [ "$lines" -eq "$count" ] || { echo "$f: $lines lines, expected $count" >&2; exit 1; }
done
differ=$(cmp -l "$work/native.txt" "$work/windows.txt" >/dev/null 2>&1 && echo 0 ||
    diff "$work/native.txt" "$work/windows.txt" | grep -c '^<' || true)
printf 'cases: %s (seed %s), each written with both separator settings and read back\n' "$count" "$seed"
printf 'and as an edited text with both settings: %s results per system\n' "$((count * 8))"
awk -v a="$start" -v b="$mid" -v c="$end" -v other="$(basename "$windows")" \
    'BEGIN { printf "native %.1f s, %s %.1f s\n", b - a, other, c - b }'
printf 'cases that differ: %s\n' "$differ"
if [ "$differ" -ne 0 ]; then
    diff "$work/native.txt" "$work/windows.txt" | head -20 >&2
    exit 1
fi
