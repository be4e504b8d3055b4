#!/usr/bin/env bash
# Checks every C++ file git tracks against the repository's .clang-format.
# Exits non-zero when a file is not formatted; `clang-format -i FILE` fixes it.
# Usage: tools/check-format.sh
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "clang-format is missing: tools/install-deps.sh test" >&2; exit 1; }

files=()
while IFS= read -r -d '' file; do
    files+=("$file")
done < <(git ls-files -z -- '*.cpp' '*.h' '*.hpp' '*.cc')
[ ${#files[@]} -gt 0 ] || { echo "no C++ files found" >&2; exit 1; }

# One clang-format per core, each given a share of the files.
printf '%s\0' "${files[@]}" | xargs -0 -n 40 -P "$(nproc)" clang-format --dry-run -Werror
echo "clang-format: ${#files[@]} files formatted"
