#!/usr/bin/env bash
# What a teacher downloads for Windows: CPack's ZIP holds rose-bed.exe at its
# top, one self-contained program of at most 1 MB that imports nothing but
# DLLs every Windows has.
set -euo pipefail
: "${ROSE_BUILD_DIR:?}" "${CPACK_COMMAND:?}" "${OBJDUMP:?}"
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The system's own DLLs; a DLL of the C++ runtime (libstdc++, libgcc, winpthread) would have to ship beside it.
system_dlls=" advapi32.dll comctl32.dll comdlg32.dll gdi32.dll kernel32.dll msvcrt.dll ole32.dll"
system_dlls+=" oleaut32.dll shell32.dll user32.dll usp10.dll uxtheme.dll windowscodecs.dll "

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && "$CPACK_COMMAND" --config "$ROSE_BUILD_DIR/CPackConfig.cmake" -G ZIP >cpack.log 2>&1) ||
    { cat "$work/cpack.log"; fail "cpack -G ZIP"; }
zip=$(find "$work" -maxdepth 1 -name 'rose-bed-*.zip' | head -1)
[ -n "$zip" ] || fail "no rose-bed-<version>-<system>.zip: $(ls "$work")"
echo "package: $(basename "$zip")"

python3 - "$zip" "$work/unpacked" <<'PY'
import sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as archive:
    names = [n for n in archive.namelist() if not n.endswith("/")]
    print("holds:", ", ".join(names))
    tops = [n for n in names if n.count("/") == 1 and n.endswith("/rose-bed.exe")]
    if len(names) != 1 or len(tops) != 1:
        sys.exit("FAIL: the ZIP must hold rose-bed.exe at the top of its one folder")
    archive.extractall(sys.argv[2])
PY
exe=$(find "$work/unpacked" -name rose-bed.exe)
# The program as built and as packaged (CPack strips it again).
for program in "$ROSE_BUILD_DIR/rose-bed.exe" "$exe"; do
    size=$(stat -c %s "$program")
    echo "$program: $size bytes"
    [ "$size" -le 1048576 ] || fail "$program is $size bytes, more than 1 MB"
done

imports=$("$OBJDUMP" -p "$exe" | awk '/DLL Name:/ {print tolower($3)}' | sort -u)
echo "imports: $(echo "$imports" | tr '\n' ' ')"
[ -n "$imports" ] || fail "no import table read from rose-bed.exe"
for dll in $imports; do
    case $system_dlls in
    *" $dll "*) ;;
    *) fail "rose-bed.exe imports $dll, which is not a system DLL" ;;
    esac
done
echo "windows package test passed"
