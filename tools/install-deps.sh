#!/usr/bin/env bash
# Installs the Debian packages a purpose needs when they are missing.
# Usage: tools/install-deps.sh run|test|bench|windows|web
set -euo pipefail

build=(cmake ninja-build ccache g++ pkg-config nlohmann-json3-dev qt6-base-dev libjpeg62-turbo-dev libxcb1-dev fonts-dejavu-core)
tests=(mold googletest libbenchmark-dev shellcheck clang-format libgtest-dev clang libclang-rt-14-dev xvfb openbox xdotool x11-utils xclip imagemagick locales desktop-file-utils appstream dpkg-dev dbus-daemon at-spi2-core python3-pyatspi orca tesseract-ocr tesseract-ocr-eng)
# The program runs natively on a Wayland desktop with Qt's wayland platform plugin.
wayland=(qt6-wayland)
# The same under a headless Wayland compositor: sway, with wtype to type and grim to look.
wayland_tests=(qt6-wayland sway wtype grim)
bench=(libbenchmark-dev valgrind hyperfine strace)
# The Windows build and its tests, run by wine; its windows go to an X server of
# the tests' own; the program end to end there, the error dialog's text read back by OCR;
# the MSI built by wixl, its tables read by msiinfo.
windows=(cmake ninja-build ccache lld nlohmann-json3-dev fonts-liberation g++-mingw-w64-x86-64-posix googletest wine wine64 wixl msitools locales xvfb openbox x11-utils
    xdotool xclip imagemagick tesseract-ocr tesseract-ocr-eng python3)
# The web build: Debian's emscripten (with its node), the tests run by node; the
# site's font subset made by fonttools (woff2 through brotli); the page in
# headless Chromium and Firefox, driven by puppeteer-core from npm, with the
# fonts the browsers fall back to.
web=(cmake ninja-build ccache emscripten nodejs nlohmann-json3-dev googletest fonts-dejavu-core
    python3-fonttools python3-brotli chromium firefox-esr)

case "${1:-run}" in
run) wanted=("${build[@]}" "${wayland[@]}") ;;
test) wanted=("${build[@]}" "${tests[@]}" "${wayland_tests[@]}") ;;
windows) wanted=("${windows[@]}") ;;
web)
    wanted=("${web[@]}")
    # npm comes with some builds of node; Debian's node has it as a package of its own.
    command -v npm >/dev/null || wanted+=(npm)
    ;;
bench) wanted=("${build[@]}" "${bench[@]}" xvfb openbox x11-utils xdotool imagemagick) ;;
*) echo "usage: $0 run|test|bench|windows|web" >&2; exit 2 ;;
esac

missing=()
for p in "${wanted[@]}"; do
    # A removed package can leave its configuration behind: only "installed" counts.
    [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" = "install ok installed" ] ||
        missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}" >&2
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
