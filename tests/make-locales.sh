#!/usr/bin/env bash
# Compiles UTF-8 locales into a folder for LOCPATH, unless already there.
#   make-locales.sh FOLDER NAME...   (e.g. sk_SK)
set -euo pipefail
dir=$1
shift
mkdir -p "$dir"
for name in "$@"; do
    out=$dir/$name.UTF-8
    # localedef exits non-zero for mere warnings: the files decide.
    [ -f "$out/LC_NUMERIC" ] || localedef -c -i "$name" -f UTF-8 "$out" >/dev/null 2>&1 || true
    [ -f "$out/LC_NUMERIC" ] || { echo "could not compile the locale $name" >&2; exit 1; }
done
