#!/usr/bin/env bash
# Lints every JavaScript file git tracks with eslint and checks its format with
# prettier, both at the versions tools/js-style/package-lock.json pins. They
# are installed into build-hygiene/js-style (npm ci, again whenever the lock
# changes), never into the sources.
# Usage: tools/check-javascript.sh [--write]    (--write: format the files instead)
set -euo pipefail
cd "$(dirname "$0")/.."
for program in node npm; do
    command -v "$program" >/dev/null || { echo "$program is missing: tools/install-deps.sh test" >&2; exit 1; }
done

modules=build-hygiene/js-style
# The lock as last installed: a changed lock, or an install cut short, installs again.
stamp=$modules/installed-package-lock.json
if ! cmp -s tools/js-style/package-lock.json "$stamp"; then
    rm -f "$stamp"
    mkdir -p "$modules"
    cp tools/js-style/package.json tools/js-style/package-lock.json "$modules"
    (cd "$modules" && env -u NODE_OPTIONS -u NODE_PATH npm ci --no-audit --no-fund --loglevel=error)
    cp tools/js-style/package-lock.json "$stamp"
fi
env -u NODE_OPTIONS node tools/js-style/check.mjs "$modules" "$@"
