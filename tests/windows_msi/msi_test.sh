#!/usr/bin/env bash
# The MSI as an administrator deploys it, run by wine's msiexec: a silent
# install puts rose-bed.exe in Program Files\rose-bed, the shortcut "Záhon ruží"
# in the Start menu's Programs folder and the entry in Apps & features; the
# installed program opens its window and Alt+F4 ends it with 0; the package of
# the next version replaces it (one entry, one program); a silent removal leaves
# nothing behind; a repair puts back a deleted program. The program's version
# resource carries the project's version.
#
# Everything happens in a wine prefix of the test's own, made afresh for each
# run (wine-run.sh makes it from its template), so no other test sees the
# installation. Where wine puts the shortcut (per user or per machine) is
# wine's to decide: it is reported, and the package's tables are checked for
# the per-machine intent.
set -euo pipefail
: "${ROSE_MSI:?}" "${ROSE_MSI_NEXT:?}" "${ROSE_BUILT_EXE:?}" "${ROSE_BUILT_NEXT_EXE:?}"
: "${ROSE_VERSION:?}" "${ROSE_NEXT_VERSION:?}" "${ROSE_ICON:?}" "${WINDRES:?}" "${E2E_OUT:?}"
here=$(dirname "$0")
# wine's menu builder would copy the shortcut into the desktop's own menu,
# outside the prefix.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

mkdir -p "$E2E_OUT"
E2E_OUT=$(realpath "$E2E_OUT")
# wine-run.sh keeps one prefix per locale beside this name: whatever a run
# before left there goes first.
export WINEPREFIX=$E2E_OUT/wine-prefix
rm -rf "$WINEPREFIX".*
export ROSE_EXE=pending # the installed program, once the prefix is known
# shellcheck source=../e2e/wine/wine_lib.sh
source "$here/../e2e/wine/wine_lib.sh"
trap 'stop_wine; cleanup; rm -rf "$WINEPREFIX".*' EXIT
prefixes=("$WINEPREFIX".*/)
if [ ${#prefixes[@]} -ne 1 ] || [ ! -f "${prefixes[0]}system.reg" ]; then
    fail "wine-run.sh made no one prefix beside $WINEPREFIX: ${prefixes[*]}"
fi
prefix=${prefixes[0]%/}

drive=$prefix/drive_c
install_dir="$drive/Program Files/rose-bed"
ROSE_EXE=$install_dir/rose-bed.exe

user=$(
    cd "$drive/users" && find . -mindepth 1 -maxdepth 1 -type d ! -name Public -printf '%f\n' | head -n 1
)
[ -n "$user" ] || fail "no user folder in $drive/users"
machine_menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs"
user_menu="$drive/users/$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
link_name="Záhon ruží.lnk"
uninstall_root='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

# Runs msiexec with the option $1, the package $2 and the properties after
# them, and checks that it exits 0; its log goes to $E2E_OUT.
msiexec() {
    local log status=0
    log=$E2E_OUT/msiexec-${1#/}-$(basename "$2")${3:+-${3%%=*}}.log
    "$WINE_RUN" msiexec "$1" "$(windows_path "$2")" "${@:3}" /qn '/l*v' "$(windows_path "$log")" ||
        status=$?
    stop_wine
    [ "$status" -eq 0 ] || fail "msiexec $* /qn exited $status (log: $log)"
    echo "ok: msiexec $1 $(basename "$2") ${*:3} /qn exited 0"
}

# A property of the package $1 from its Property table.
msi_property() {
    msiinfo export "$1" Property | tr -d '\r' | awk -F '\t' -v p="$2" '$1 == p { print $2 }'
}

# The Unix path of the Windows path $1 on drive C: of the prefix.
unix_path() {
    local path=${1#[Cc]:\\}
    echo "$drive/${path//\\//}"
}

# The uninstall entries as "key<TAB>name<TAB>value" lines in $E2E_OUT/uninstall.tsv,
# and the keys whose DisplayName is rose-bed in $E2E_OUT/rose-keys.
read_entries() {
    "$WINE_RUN" reg query "$uninstall_root" /s 2>/dev/null | tr -d '\r' | awk '
        /^HKEY_/ { key = $0; sub(/.*\\/, "", key); next }
        NF >= 3 { value = $0; sub(/^ *[^ ]+ +[^ ]+ */, "", value); print key "\t" $1 "\t" value }' \
        >"$E2E_OUT/uninstall.tsv"
    stop_wine
    awk -F '\t' '$2 == "DisplayName" && $3 == "rose-bed" { print $1 }' "$E2E_OUT/uninstall.tsv" \
        >"$E2E_OUT/rose-keys"
}

# The value $2 of the uninstall key $1, as read by read_entries.
entry_value() {
    awk -F '\t' -v k="$1" -v n="$2" '$1 == k && $2 == n { print $3 }' "$E2E_OUT/uninstall.tsv"
}

# What a shell link (.lnk) says: target, working folder, icon, description, one per line.
read_link() {
    python3 - "$1" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
if len(data) < 76 or struct.unpack_from("<I", data, 0)[0] != 0x4C:
    sys.exit("not a shell link")
flags = struct.unpack_from("<I", data, 20)[0]
pos = 76
if flags & 0x1:  # an ID list: skipped, the link info names the target
    pos += 2 + struct.unpack_from("<H", data, pos)[0]
target = ""
if flags & 0x2:  # the link info, its local base path
    size, _, info_flags, _, base = struct.unpack_from("<5I", data, pos)
    if info_flags & 0x1:
        target = data[pos + base:data.index(b"\0", pos + base)].decode("latin-1")
    pos += size
strings = {}
for bit, name in ((0x4, "description"), (0x8, "relative"), (0x10, "workdir"), (0x20, "arguments"), (0x40, "icon")):
    if flags & bit:
        count = struct.unpack_from("<H", data, pos)[0]
        pos += 2
        if flags & 0x80:
            strings[name] = data[pos:pos + 2 * count].decode("utf-16-le")
            pos += 2 * count
        else:
            strings[name] = data[pos:pos + count].decode("latin-1")
            pos += count
print(target)
print(strings.get("workdir", ""))
print(strings.get("icon", ""))
print(strings.get("description", ""))
PY
}

# The version numbers of the program $1: "fixed file, fixed product, FileVersion, ProductVersion".
exe_versions() {
    "$WINDRES" -i "$1" -O rc | awk '
        /^ *FILEVERSION/ { sub(/^ *FILEVERSION +/, ""); gsub(/ /, ""); file = $0 }
        /^ *PRODUCTVERSION/ { sub(/^ *PRODUCTVERSION +/, ""); gsub(/ /, ""); product = $0 }
        /VALUE "FileVersion"/ { split($0, q, "\""); fv = q[4] }
        /VALUE "ProductVersion"/ { split($0, q, "\""); pv = q[4] }
        END { print file, product, fv, pv }'
}

# Checks that the program $1 carries version $2 (MAJOR.MINOR.PATCH) in its resource.
check_exe_version() {
    local quad expected
    quad=$(echo "$2.0.0.0" | cut -d. -f1-4 | tr . ,)
    expected="$quad $quad $2 $2"
    [ "$(exe_versions "$1")" = "$expected" ] ||
        fail "version resource of $1: $(exe_versions "$1"), expected $expected"
    echo "ok: $3 FILEVERSION/PRODUCTVERSION $quad, FileVersion/ProductVersion \"$2\""
}

# The shortcut: exactly one, in one of the two Programs folders, pointing at
# the installed program; its icon is the program's. Prints where it is.
check_shortcut() {
    local found=() place target workdir icon description
    [ ! -e "$machine_menu/$link_name" ] || found+=("$machine_menu/$link_name")
    [ ! -e "$user_menu/$link_name" ] || found+=("$user_menu/$link_name")
    [ ${#found[@]} -eq 1 ] || fail "${#found[@]} shortcuts \"$link_name\" in the Start menus"
    case ${found[0]} in
    "$machine_menu"/*) place="per machine (C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs)" ;;
    *) place="per user (C:\\users\\$user\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs)" ;;
    esac
    { read -r target; read -r workdir; read -r icon; read -r description; } < <(read_link "${found[0]}")
    [ "$target" = 'C:\Program Files\rose-bed\rose-bed.exe' ] || fail "the shortcut points at \"$target\""
    [ "$workdir" = "C:\\Program Files\\rose-bed\\" ] || fail "the shortcut starts in \"$workdir\""
    [ "$description" = "Záhon ruží" ] || fail "the shortcut's description is \"$description\""
    if [ -z "$icon" ] || ! cmp -s "$(unix_path "$icon")" "$ROSE_ICON"; then
        fail "the shortcut's icon \"$icon\" is not the program's"
    fi
    echo "ok: shortcut \"$link_name\" $place -> $target (starts in $workdir, icon $icon)"
}

# The one uninstall entry of rose-bed: the package $1's ProductCode, its
# version $2, the publisher, the icon, the size of the program $3.
check_entry() {
    local key code icon size
    read_entries
    [ "$(wc -l <"$E2E_OUT/rose-keys")" -eq 1 ] ||
        fail "$(wc -l <"$E2E_OUT/rose-keys") uninstall keys of rose-bed: $(tr '\n' ' ' <"$E2E_OUT/rose-keys")"
    key=$(cat "$E2E_OUT/rose-keys")
    code=$(msi_property "$1" ProductCode)
    [ "$key" = "$code" ] || fail "the uninstall key $key is not the package's ProductCode $code"
    [ "$(entry_value "$key" DisplayVersion)" = "$2" ] ||
        fail "DisplayVersion \"$(entry_value "$key" DisplayVersion)\", expected $2"
    [ "$(entry_value "$key" Publisher)" = "rose-bed developers" ] ||
        fail "Publisher \"$(entry_value "$key" Publisher)\""
    icon=$(entry_value "$key" DisplayIcon)
    [ "$icon" = 'C:\Program Files\rose-bed\rose-bed.exe,0' ] || fail "DisplayIcon \"$icon\""
    # The size the package declares (ARPSIZE); Windows Installer works out
    # EstimatedSize itself (wine's writes 0: not asserted).
    size=$(entry_value "$key" Size)
    [ "$size" = $((($(stat -c %s "$3") + 1023) / 1024)) ] ||
        fail "Size \"$size\" KB for a program of $(stat -c %s "$3") bytes"
    [ "$(entry_value "$key" UninstallString)" = "MsiExec.exe /X$code" ] ||
        fail "UninstallString \"$(entry_value "$key" UninstallString)\""
    [ "$(entry_value "$key" InstallLocation)" = "C:\\Program Files\\rose-bed\\" ] ||
        fail "InstallLocation \"$(entry_value "$key" InstallLocation)\""
    echo "ok: uninstall key $key: DisplayName rose-bed, DisplayVersion $2, Publisher rose-bed developers,"
    echo "    DisplayIcon $icon, Size $size KB (EstimatedSize $(entry_value "$key" EstimatedSize)),"
    echo "    UninstallString MsiExec.exe /X$code"
    echo "    InstallLocation $(entry_value "$key" InstallLocation)"
}

# The installed program: the one rose-bed.exe of the prefix, the built one $1.
check_program() {
    local copies
    copies=$(find "$drive" -iname rose-bed.exe | wc -l)
    [ "$copies" -eq 1 ] || fail "$copies copies of rose-bed.exe in the prefix: $(find "$drive" -iname rose-bed.exe)"
    cmp -s "$ROSE_EXE" "$1" || fail "Program Files\\rose-bed\\rose-bed.exe is not $1"
    printf 'ok: C:\\Program Files\\rose-bed\\rose-bed.exe is the one rose-bed.exe of the prefix, the built %s\n' "$1"
}

echo "package: $(basename "$ROSE_MSI"), $(stat -c %s "$ROSE_MSI") bytes"
# The package's own tables: per machine, 64-bit, the program, the shortcut,
# the icon of the uninstall entry, a fixed UpgradeCode; nothing else.
[ "$(msi_property "$ROSE_MSI" ALLUSERS)" = 1 ] || fail "ALLUSERS is not 1: not a per-machine package"
[ "$(msi_property "$ROSE_MSI" ARPPRODUCTICON)" = rose_bed.ico ] || fail "no ARPPRODUCTICON"
for table in File Shortcut Registry Upgrade ServiceInstall CustomAction RemoveFile CreateFolder; do
    msiinfo export "$ROSE_MSI" "$table" | tr -d '\r' | tail -n +4 >"$E2E_OUT/table-$table"
done
[ "$(cut -f3 "$E2E_OUT/table-File")" = rose-bed.exe ] || fail "File table: $(cat "$E2E_OUT/table-File")"
[ "$(cut -f2,3 "$E2E_OUT/table-Shortcut")" = "ProgramMenuFolder	Záhon ruží" ] ||
    fail "Shortcut table: $(cat "$E2E_OUT/table-Shortcut")"
[ "$(cut -f2,3,4,5 "$E2E_OUT/table-Registry")" = "2	Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\[ProductCode]	DisplayIcon	[#rose_bed.exe],0" ] ||
    fail "Registry table: $(cat "$E2E_OUT/table-Registry")"
# One custom action: the entry's install location, set as soon as the folder is known.
[ "$(cut -f1-4 "$E2E_OUT/table-CustomAction")" = "SetInstallLocation	51	ARPINSTALLLOCATION	[INSTALLDIR]" ] ||
    fail "CustomAction table: $(cat "$E2E_OUT/table-CustomAction")"
[ "$(msiinfo export "$ROSE_MSI" InstallExecuteSequence | tr -d '\r' | awk -F '\t' '$1 == "SetInstallLocation" { print $3 }')" = 1001 ] ||
    fail "SetInstallLocation does not run right after CostFinalize"
for table in ServiceInstall RemoveFile CreateFolder; do
    [ ! -s "$E2E_OUT/table-$table" ] || fail "the package has rows in $table: $(cat "$E2E_OUT/table-$table")"
done
upgrade_code=$(msi_property "$ROSE_MSI" UpgradeCode)
[ -n "$upgrade_code" ] || fail "the package has no UpgradeCode"
[ "$(msi_property "$ROSE_MSI_NEXT" UpgradeCode)" = "$upgrade_code" ] ||
    fail "the two versions' UpgradeCodes differ: \"$upgrade_code\", \"$(msi_property "$ROSE_MSI_NEXT" UpgradeCode)\""
[ "$(msi_property "$ROSE_MSI" ProductCode)" != "$(msi_property "$ROSE_MSI_NEXT" ProductCode)" ] ||
    fail "the two versions have one ProductCode"
echo "ok: tables: per machine (ALLUSERS 1), File rose-bed.exe, Shortcut in ProgramMenuFolder,"
echo "    Registry only the uninstall entry's DisplayIcon, UpgradeCode $upgrade_code,"
echo "    CustomAction only SetInstallLocation"

check_exe_version "$ROSE_BUILT_EXE" "$ROSE_VERSION" "built rose-bed.exe:"

# What the removal must leave: the files of the prefix before the install.
# Windows Installer's own cache folder (C:\windows\Installer) may stay, empty.
snapshot() {
    find "$drive" -path "$drive/windows/temp" -prune -o -path "$drive/users/$user/Temp" -prune -o \
        -path "$drive/users/$user/AppData/Local/Temp" -prune -o ! -path "$drive/windows/Installer" -print | sort
}
snapshot >"$E2E_OUT/files-before"

msiexec /i "$ROSE_MSI"
check_program "$ROSE_BUILT_EXE"
check_exe_version "$ROSE_EXE" "$ROSE_VERSION" "installed rose-bed.exe:"
check_shortcut
check_entry "$ROSE_MSI" "$ROSE_VERSION" "$ROSE_BUILT_EXE"

# Repair: a program deleted by mistake comes back, and the entry stays whole.
# wine's msiexec does not carry out /f (it takes the package for a product
# code), so the repair that /fa asks for is asked for by its properties.
rm "$ROSE_EXE"
msiexec /i "$ROSE_MSI" REINSTALL=ALL REINSTALLMODE=a
check_program "$ROSE_BUILT_EXE"
check_shortcut
check_entry "$ROSE_MSI" "$ROSE_VERSION" "$ROSE_BUILT_EXE"
echo "ok: the repair put back the deleted rose-bed.exe"

start_display
open_window
echo "ok: the installed rose-bed.exe shows its window \"Záhon\""
xdotool key alt+F4
expect_exit 0
wait_no_window "Záhon"
echo "ok: Alt+F4 ended it with exit code 0"
stop_wine

msiexec /i "$ROSE_MSI_NEXT"
check_program "$ROSE_BUILT_NEXT_EXE"
check_exe_version "$ROSE_EXE" "$ROSE_NEXT_VERSION" "upgraded rose-bed.exe:"
check_shortcut
check_entry "$ROSE_MSI_NEXT" "$ROSE_NEXT_VERSION" "$ROSE_BUILT_NEXT_EXE"
echo "ok: version $ROSE_NEXT_VERSION replaced $ROSE_VERSION: one uninstall key, one rose-bed.exe"

msiexec /x "$ROSE_MSI_NEXT"
[ ! -e "$install_dir" ] || fail "Program Files\\rose-bed is left: $(find "$install_dir")"
for menu in "$machine_menu" "$user_menu"; do
    [ ! -e "$menu/$link_name" ] || fail "the shortcut is left in $menu"
done
read_entries
[ ! -s "$E2E_OUT/rose-keys" ] || fail "uninstall keys are left: $(cat "$E2E_OUT/rose-keys")"
snapshot >"$E2E_OUT/files-after"
diff "$E2E_OUT/files-before" "$E2E_OUT/files-after" >"$E2E_OUT/files-diff" ||
    fail "the prefix's files differ from before the install: $(cat "$E2E_OUT/files-diff")"
echo "ok: msiexec /x left no file, folder, shortcut or uninstall key of rose-bed"
echo "windows msi test passed"
