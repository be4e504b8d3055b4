#!/usr/bin/env bash
# What a real screen reader says: Orca on the AT-SPI bus of a private session
# bus, with the real program under Xvfb and openbox. Orca's speech is off, but
# its debug output still lists each "SPEECH OUTPUT"; the test types 12, presses
# the button and waits there for the result, spoken once though the focus
# stays away from the result line. Exit code 77 (skipped) only when no session
# bus can be started here: ./test under CI counts that as a failure.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
here=$(cd "$(dirname "$0")" && pwd)

for tool in dbus-daemon /usr/libexec/at-spi-bus-launcher orca; do
    command -v "$tool" >/dev/null || fail "$tool is missing (orca, at-spi2-core, dbus-daemon): tools/install-deps.sh test"
done

BUS_PID=
ORCA_PID=
stop_all() {
    local pid
    for pid in "$ORCA_PID" "$BUS_PID"; do
        if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
    done
    cleanup
}
trap stop_all EXIT

# Every run is Orca's first start: at start it switches the desktop's
# accessibility setting on (dconf, whose service the session bus starts),
# which would else stay on in the user's own settings, and a later run would
# find it on already, as no new machine does.
rm -rf "$E2E_OUT/config"
export XDG_CONFIG_HOME=$E2E_OUT/config
rm -f "$E2E_OUT/bus"
dbus-daemon --session --nofork --print-address=3 3>"$E2E_OUT/bus" >"$E2E_OUT/dbus.log" 2>&1 &
BUS_PID=$!
if ! wait_until 100 file_filled "$E2E_OUT/bus"; then
    cat "$E2E_OUT/dbus.log"
    echo "SKIP: no session bus can be started"
    exit 77
fi
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$E2E_OUT/bus")
export DBUS_SESSION_BUS_ADDRESS

start_display

speech=$E2E_OUT/orca.debug
rm -rf "$speech" "$E2E_OUT/orca-prefs"
mkdir -p "$E2E_OUT/orca-prefs"
/usr/bin/python3 "$here/orca_debug.py" "$speech" -u "$E2E_OUT/orca-prefs" -d speech \
    >"$E2E_OUT/orca.log" 2>&1 </dev/null &
ORCA_PID=$!

# Counts what Orca has spoken that contains $1.
spoken() { grep -F "SPEECH OUTPUT: '" "$speech" 2>/dev/null | grep -cF -- "$1" || true; }
has_spoken() { [ "$(spoken "$1")" -gt 0 ]; }
# Waits, at most 30 s, until Orca has spoken $1 $2 times in all.
wait_spoken() {
    wait_until 300 has_spoken_times "$1" "${2:-1}" || {
        grep -F "SPEECH OUTPUT" "$speech" >&2 || true
        fail "Orca did not speak '$1' (${2:-1} times): $(tail -n 5 "$E2E_OUT/orca.log")"
    }
}
has_spoken_times() { [ "$(spoken "$1")" -ge "$2" ]; }

typed_0() { grep -F "object:text-changed:insert for [text | Na oplotenie" "$speech" | grep -qF "(1, 1, 0)"; }
typed_2() { grep -F "object:text-changed:insert for [text | Na oplotenie" "$speech" | grep -qF "(1, 1, 2)"; }

# The program asks at its start whether a screen reader is there: it is,
# once Orca has switched accessibility on and started listening.
orca_ready() { grep -qF "ORCA: Startup complete notification made" "$speech" 2>/dev/null; }
wait_until 600 orca_ready || fail "Orca did not start within 60 s: $(tail -n 5 "$E2E_OUT/orca.log")"
open_window
# Orca follows the program: it speaks the window's focus, on the button.
wait_spoken "Výpočet push button"
click_field
wait_spoken "Na oplotenie záhonu ruží sme potrebovali spolu"
xdotool type --delay 50 12
# Orca holds each key a while before the program gets it, a click not: the
# button waits until Orca has seen the 2 put into the field after the 1.
wait_until 300 typed_2 || fail "Orca did not see 12 typed into the field"
press_button
# The result line never has the focus, yet its new text is spoken.
wait_spoken "Strana záhonu ma dĺžku3m."
# Something later spoken shows Orca is done with the result: spoken once only.
click_field
wait_spoken "Na oplotenie záhonu ruží sme potrebovali spolu" 2
[ "$(spoken "Strana záhonu")" = 1 ] ||
    fail "the result was spoken $(spoken "Strana záhonu") times: $(grep -F "Strana záhonu" "$speech" | grep -F "SPEECH OUTPUT")"

# A second result in place of the first: the new one is spoken, once, and
# the old one not again.
xdotool key ctrl+a
xdotool type --delay 50 20
wait_until 300 typed_0 || fail "Orca did not see 20 typed into the field"
press_button
wait_spoken "Strana záhonu ma dĺžku5m."
click_field
wait_spoken "Na oplotenie záhonu ruží sme potrebovali spolu" 3
if [ "$(spoken "Strana záhonu")" != 2 ] || [ "$(spoken "dĺžku3m.")" != 1 ]; then
    fail "after two results Orca spoke: $(grep -F "Strana záhonu" "$speech" | grep -F "SPEECH OUTPUT")"
fi

# The same input again: the same result is spoken again, once, for this press.
press_button
wait_spoken "Strana záhonu ma dĺžku5m." 2
click_field
wait_spoken "Na oplotenie záhonu ruží sme potrebovali spolu" 4
if [ "$(spoken "Strana záhonu")" != 3 ] || [ "$(spoken "dĺžku5m.")" != 2 ]; then
    fail "after the same result again Orca spoke: $(grep -F "Strana záhonu" "$speech" | grep -F "SPEECH OUTPUT")"
fi
grep -F "SPEECH OUTPUT" "$speech" | grep -F "Strana záhonu"

xdotool key alt+F4
expect_exit 0
echo "screen reader test passed"
