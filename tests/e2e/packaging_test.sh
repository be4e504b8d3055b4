#!/usr/bin/env bash
# What a teacher installs: `cmake --install` into a temporary prefix must give
# a valid launcher, icon set and software-centre entry; CPack must give
# rose-bed_<version>_<arch>.deb whose program, unpacked, opens its window and
# closes with exit code 0.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
: "${ROSE_BUILD_DIR:?}" "${ROSE_SOURCE_DIR:?}" "${ROSE_VERSION:?}"
CMAKE_COMMAND=${CMAKE_COMMAND:-cmake}
CPACK_COMMAND=${CPACK_COMMAND:-cpack}
for tool in desktop-file-validate appstreamcli dpkg-deb dpkg-shlibdeps identify; do
    command -v "$tool" >/dev/null || fail "$tool is missing: tools/install-deps.sh test"
done

work=$(mktemp -d)
trap 'cleanup; rm -rf "$work"' EXIT
app_id=sk.rosebed.RoseBed

echo "== cmake --install into a temporary prefix"
"$CMAKE_COMMAND" --install "$ROSE_BUILD_DIR" --prefix "$work/root/usr" >"$work/install.log" ||
    { cat "$work/install.log"; fail "cmake --install"; }
share=$work/root/usr/share
(cd "$work/root" && find . -type f | sort)
[ -x "$work/root/usr/bin/rose-bed" ] || fail "no program in bin"
: "${ROSE_ICON_SIZES:?ROSE_ICON_SIZES must list the icon sizes}"
for size in $ROSE_ICON_SIZES; do
    icon=$share/icons/hicolor/${size}x$size/apps/rose-bed.png
    [ -f "$icon" ] || fail "no ${size}x$size icon"
    [ "$(identify -format '%wx%h' "$icon")" = "${size}x$size" ] ||
        fail "the ${size}x$size icon measures $(identify -format '%wx%h' "$icon")"
done

desktop=$share/applications/rose-bed.desktop
metainfo=$share/metainfo/$app_id.metainfo.xml
echo "== desktop-file-validate $(basename "$desktop")"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
echo "ok"
grep -qx 'Icon=rose-bed' "$desktop" || fail "the launcher does not name the icon rose-bed"
grep -qx 'Exec=rose-bed' "$desktop" || fail "the launcher does not start rose-bed"

echo "== appstreamcli validate --no-net $(basename "$metainfo")"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
# The entry must describe this release and this screenshot.
grep -q "<release version=\"$ROSE_VERSION\"" "$metainfo" ||
    fail "the metainfo has no release $ROSE_VERSION"
grep -q "<launchable type=\"desktop-id\">rose-bed.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch rose-bed.desktop"
shot=$(identify -format '%w %h' "$ROSE_SOURCE_DIR/docs/screenshot.png")
grep -q "width=\"${shot% *}\" height=\"${shot#* }\"" "$metainfo" ||
    fail "the metainfo's screenshot size is not that of docs/screenshot.png ($shot)"

echo "== cpack"
"$CPACK_COMMAND" --config "$ROSE_BUILD_DIR/CPackConfig.cmake" -B "$work/deb" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack"; }
deb=$work/deb/rose-bed_${ROSE_VERSION}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { ls "$work/deb"; fail "no $(basename "$deb")"; }
echo "== dpkg-deb --info $(basename "$deb")"
dpkg-deb --info "$deb"
echo "== dpkg-deb --contents $(basename "$deb")"
dpkg-deb --contents "$deb"
depends=$(dpkg-deb --field "$deb" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 libjpeg62-turbo libc6; do
    [[ $depends == *"$library "* ]] || fail "Depends lacks $library: $depends"
done
[[ ", $depends," == *", fonts-dejavu-core,"* ]] || fail "Depends lacks fonts-dejavu-core: $depends"
# A Wayland desktop runs the program natively with Qt's wayland plugin.
recommends=$(dpkg-deb --field "$deb" Recommends)
[[ ", $recommends," == *", qt6-wayland,"* ]] || fail "Recommends lacks qt6-wayland: '$recommends'"

echo "Installed-Size: $(dpkg-deb --field "$deb" Installed-Size) KiB, file: $(stat -c %s "$deb") bytes"

echo "== the packaged program under Xvfb and openbox"
dpkg -x "$deb" "$work/x"
ROSE_BIN=$work/x/usr/bin/rose-bed
start_display
start_app
wait_window "Záhon"
id=$(window_id "Záhon")
wait_active "$id"
read -r _ _ w h < <(geometry "$id")
[ "$w x $h" = "763 x 741" ] || fail "client area ${w}x$h"
echo "window $id: ${w}x$h"
xdotool key alt+F4
expect_exit 0
wait_no_window "Záhon"
echo "the packaged program opened its window and closed with exit code 0"
echo "packaging check passed"
