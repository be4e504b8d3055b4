#!/usr/bin/env bash
# Short, bounded runs of the fuzz targets (all, or those named) from a small
# seed corpus; exits non-zero on a finding (the input is kept as
# BUILD_DIR/fuzz/crash-*).
# Usage: fuzz/run-smoke.sh BUILD_DIR [SECONDS_PER_TARGET [TARGET...]]
set -euo pipefail
build=$(cd "${1:?usage: $0 BUILD_DIR [SECONDS_PER_TARGET]}" && pwd)
seconds=${2:-20}
shift $(($# < 2 ? $# : 2))
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(read_decimal_fuzz write_decimal_fuzz)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$(cd "$(dirname "$0")/.." && pwd)
export LSAN_OPTIONS=suppressions=$root/tools/lsan.supp

mkdir "$work/read" "$work/write"
i=0
for text in 20 12.5 100.75 7 1 -0 ' 12.5 ' ',5' '1,5e3' 1e308 1e-320 4.9e-324 1e400x \
    99999999999999999999 1e0000000000000000000005 '1 000' abc ''; do
    printf '%s' "$text" >"$work/read/seed$i"
    i=$((i + 1))
done

# Doubles as their 8 bytes, least significant first.
for hex in 4004000000000000 3FB999999999999A 430C6BF526340000 7FEFFFFFFFFFFFFF \
    0010000000000000 0000000000000001 8000000000000000 7FF0000000000000 \
    FFF0000000000000 7FF8000000000000 3EB0C6F7A0B5ED8D 408A63716FCEB9A7; do
    bytes=''
    for ((k = 14; k >= 0; k -= 2)); do
        bytes+="\\x${hex:k:2}"
    done
    printf '%b' "$bytes" >"$work/write/$hex"
done

run() {
    local target=$1 corpus=$2
    echo "== $target (${seconds}s)"
    "$build/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$build/fuzz/" "$corpus" 2>"$work/$target.log" || {
        tail -n 40 "$work/$target.log" >&2
        echo "$target: finding, see $build/fuzz/" >&2
        return 1
    }
    grep -E '^stat::number_of_executed_units' "$work/$target.log" || true
}

for target in "${targets[@]}"; do
    case $target in
    read_decimal_fuzz) run "$target" "$work/read" ;;
    write_decimal_fuzz) run "$target" "$work/write" ;;
    *) echo "unknown fuzz target $target" >&2; exit 2 ;;
    esac
done
