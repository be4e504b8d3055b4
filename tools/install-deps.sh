#!/usr/bin/env bash
# Installs the Debian packages a purpose needs when they are missing.
# Usage: tools/install-deps.sh [run|test|bench|windows|web]...
set -euo pipefail

# The libraries, fonts and data each purpose needs; the programs it calls,
# with their packages, are in tools/programs.txt.
build=(g++ pkg-config nlohmann-json3-dev qt6-base-dev libjpeg62-turbo-dev libxcb1-dev fonts-dejavu-core)
tests=(googletest libbenchmark-dev libgtest-dev libclang-rt-14-dev locales python3-pyatspi tesseract-ocr-eng)
# The program runs natively on a Wayland desktop with Qt's wayland platform plugin.
wayland=(qt6-wayland)
bench=(libbenchmark-dev valgrind hyperfine)
# The Windows build and its tests, run by wine; the programs' fonts; the
# dialog's text read back by OCR.
windows=(nlohmann-json3-dev fonts-liberation googletest wine64 locales tesseract-ocr-eng python3)
# The web build: Debian's emscripten, the site's font subset (woff2 through
# brotli), the fonts the browsers fall back to.
web=(nlohmann-json3-dev googletest fonts-dejavu-core python3-brotli)

# One install for every purpose named (run by default): one update of the
# package lists, one pass of dpkg's triggers.
purposes=("$@")
[ ${#purposes[@]} -gt 0 ] || purposes=(run)
wanted=()
for purpose in "${purposes[@]}"; do
    case "$purpose" in
    run) wanted+=("${build[@]}" "${wayland[@]}") ;;
    test) wanted+=("${build[@]}" "${tests[@]}" "${wayland[@]}") ;;
    windows) wanted+=("${windows[@]}") ;;
    web) wanted+=("${web[@]}") ;;
    bench) wanted+=("${build[@]}" "${bench[@]}") ;;
    *) echo "usage: $0 [run|test|bench|windows|web]..." >&2; exit 2 ;;
    esac
done

# A removed package can leave its configuration behind: only "installed" counts.
installed() { [ "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null)" = "install ok installed" ]; }

# The programs of this purpose: of a choice "a|b", one installed already
# will do, else the first.
while read -r _ packages needed_by; do
    needed=0
    for purpose in "${purposes[@]}"; do
        [[ " $needed_by " == *" $purpose "* ]] && needed=1
    done
    [ "$needed" = 1 ] || continue
    IFS='|' read -r -a choices <<<"$packages"
    for p in "${choices[@]}"; do
        if installed "$p"; then continue 2; fi
    done
    wanted+=("${choices[0]}")
done < <(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$(dirname "$0")/programs.txt")

missing=()
for p in "${wanted[@]}"; do
    installed "$p" || [[ " ${missing[*]} " == *" $p "* ]] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}" >&2
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
# dpkg without a sync after each file it writes: many times quicker on a
# virtual disk; after a crash mid-install, the install is run again.
"${sudo[@]}" apt-get install -y -qq --no-install-recommends -o Dpkg::Options::=--force-unsafe-io "${missing[@]}"
