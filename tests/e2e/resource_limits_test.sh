#!/usr/bin/env bash
# Started short of resources (ulimit), the program never hangs: it shows a
# working window, or it ends at once with exit code 1 and one line on
# standard error that says why after "cannot start the window system:".
# Each row names the reason it must give, so a row that stops meeting the
# failure it was chosen for says so. With "no-address-space" as $1 (a
# sanitizer build, which needs far more address space than any row allows)
# only the rows of file descriptors run.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
start_display

# Runs the program under `ulimit $1` with only standard input, output and
# error open (so that the count of free descriptors is the limit less 3);
# `timeout` ends it after $2 seconds, with 124. Its exit code lands in
# $E2E_OUT/exit, its standard error in $E2E_OUT/stderr.
start_limited() {
    local limit=$1 bound=$2
    rm -f "$E2E_OUT/exit"
    (
        code=0
        (
            for fd in /proc/"$BASHPID"/fd/*; do
                fd=${fd##*/}
                [ "$fd" -le 2 ] || eval "exec $fd>&-" 2>/dev/null || true
            done
            # shellcheck disable=SC2086 # the limit is an option and its value
            ulimit $limit || exit 99
            exec timeout "$bound" "$ROSE_BIN"
        ) </dev/null >"$E2E_OUT/stdout" 2>"$E2E_OUT/stderr" || code=$?
        echo "$code" >"$E2E_OUT/exit"
    ) &
    APP_PID=$!
}

# $1: the limit; the program ends by itself with exit code 1 and a first line
# of standard error that gives a reason matching the extended regular expression $2.
ends_with_reason() {
    local limit=$1 reason=$2 code first
    start_limited "$limit" 60
    wait_until 600 file_filled "$E2E_OUT/exit" || fail "ulimit $limit: the program never ended"
    code=$(cat "$E2E_OUT/exit")
    APP_PID=
    first=$(head -n 1 "$E2E_OUT/stderr")
    [ "$code" != 124 ] || fail "ulimit $limit: the program hung (ended by timeout); standard error: $(cat "$E2E_OUT/stderr")"
    [ "$code" = 1 ] || fail "ulimit $limit: exit code $code, expected 1; standard error: $(cat "$E2E_OUT/stderr")"
    [[ $first =~ ^rose-bed:\ cannot\ start\ the\ window\ system:\ [^\ ] ]] ||
        fail "ulimit $limit: no reason after the colon: '$first'"
    [[ $first =~ $reason ]] || fail "ulimit $limit: the reason is not /$reason/: '$first'"
    echo "ok (ulimit $limit): $first"
}

# $1: the limit; the window comes, painted, the error dialog comes painted
# over it (the empty field), and the program ends with 0 when closed, having
# written nothing on standard error (the toolkit's messages kept back while
# the display was opened are not all for the user).
works() {
    local limit=$1
    start_limited "$limit" 60
    wait_window "Záhon"
    wait_focused "Záhon"
    xdotool key Return
    wait_window "rose-bed"
    xdotool key Return
    wait_no_window "rose-bed"
    wait_focused "Záhon"
    xdotool key alt+F4
    expect_exit 0
    [ ! -s "$E2E_OUT/stderr" ] || fail "ulimit $limit: standard error: $(head -c 2000 "$E2E_OUT/stderr")"
    echo "ok (ulimit $limit): a working window"
}

# Too few descriptors, and just enough (16 free): below them the toolkit shows
# a black window and waits for ever for the X server.
ends_with_reason "-n 8" 'too few file descriptors: 5 free under the limit of 8, 16 needed$'
ends_with_reason "-n 18" 'too few file descriptors: 15 free'
works "-n 19"
# A soft limit is raised as far as the hard one allows.
works "-S -n 8"

if [ "${1:-}" != no-address-space ]; then
    # Too little address space for the toolkit: short of it, it failed each
    # way in turn (its platform plugin not loaded, a thread of its own not
    # started, a wait for ever in its clean-up, an abort, a crash, a window it
    # could not paint). The program refuses before the toolkit starts, and
    # says how much it has and how much it needs.
    short='too little address space: ([0-9]+) KB free under the limit of'
    for limit in 80000 85000 95000 100000 105000 106000 108000 110000; do
        ends_with_reason "-v $limit" "$short $limit KB, ([0-9]+) KB needed\$"
    done
    # The last refusal says what the program holds and needs: 1 MB less than
    # that is refused too, and what it asks for is enough for a working window.
    [[ $(head -n 1 "$E2E_OUT/stderr") =~ $short\ 110000\ KB,\ ([0-9]+)\ KB ]] || fail "no amounts"
    enough=$((110000 - BASH_REMATCH[1] + BASH_REMATCH[2]))
    ends_with_reason "-v $((enough - 1000))" "$short $((enough - 1000)) KB"
    works "-v $enough"
    works "-v 400000"
else
    echo "a sanitizer build: the rows of address space are left out"
fi
echo "resource limits test passed"
