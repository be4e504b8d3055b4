#!/usr/bin/env bash
# Builds the image generators and writes the photograph and the application icons into
# ui/images/. The output is committed; run this after changing a generator.
# Usage: tools/regenerate-images.sh [BUILD-DIRECTORY]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build-tools}"

cmake -S "$root/tools" -B "$build" -G Ninja
cmake --build "$build"

# The generators paint off screen and need no display.
export QT_QPA_PLATFORM=offscreen
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR="$(mktemp -d)"
    export XDG_RUNTIME_DIR
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi

mkdir -p "$root/ui/images"
"$build/make_photo" "$root/ui/images/roses.jpg"
"$build/make_icon" "$root/ui/images"
ls -l "$root/ui/images"
