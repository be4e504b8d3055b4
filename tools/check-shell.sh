#!/usr/bin/env bash
# Runs shellcheck on every shell script git tracks, following the files they
# source. Exits non-zero on any finding.
# Usage: tools/check-shell.sh
set -euo pipefail
cd "$(dirname "$0")/.."
command -v shellcheck >/dev/null || { echo "shellcheck is missing: tools/install-deps.sh test" >&2; exit 1; }

scripts=()
while IFS= read -r -d '' file; do
    case $file in
    *.sh) scripts+=("$file") ;;
    *) head -n 1 "$file" | grep -qE '^#!.*\b(ba|da)?sh\b' && scripts+=("$file") ;;
    esac
done < <(git ls-files -z)
[ ${#scripts[@]} -gt 0 ] || { echo "no shell scripts found" >&2; exit 1; }

# A few scripts per shellcheck, on every core: any finding fails the check.
printf '%s\0' "${scripts[@]}" |
    xargs -0 -n 4 -P "$(nproc)" shellcheck --external-sources --source-path=SCRIPTDIR
echo "shellcheck: ${#scripts[@]} scripts clean"
