#!/usr/bin/env bash
# A screen reader's view of the exercise: the real program on the real AT-SPI
# accessibility bus, inside a private session bus, under Xvfb and openbox.
# Exit code 77 (skipped) only when no session bus can be started here (a
# sandbox without one): ./test under CI counts that as a failure.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
here=$(cd "$(dirname "$0")" && pwd)

for tool in dbus-run-session /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || fail "$tool is missing (at-spi2-core, dbus-daemon): tools/install-deps.sh test"
done
/usr/bin/python3 -c 'import pyatspi' || fail "python3-pyatspi is missing: tools/install-deps.sh test"
if ! dbus-run-session -- true 2>"$E2E_OUT/dbus.log"; then
    cat "$E2E_OUT/dbus.log"
    echo "SKIP: no session bus can be started"
    exit 77
fi

start_display
# The bus and the daemons it starts write only to files, so nothing of theirs
# holds the test's output open.
code=0
dbus-run-session -- /usr/bin/python3 "$here/accessibility_atspi.py" \
    >"$E2E_OUT/a11y.out" 2>"$E2E_OUT/session.log" </dev/null || code=$?
cat "$E2E_OUT/a11y.out"
if [ "$code" -ne 0 ]; then
    cat "$E2E_OUT/session.log" >&2
    [ "$code" -eq 77 ] && echo "SKIP: no accessibility bus"
fi
exit "$code"
