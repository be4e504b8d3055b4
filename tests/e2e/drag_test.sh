#!/usr/bin/env bash
# Drags from another program into the field, as an editor moves text: a drag
# source of its own process ($1, drag_source) offers its text for a move and
# deletes it when the drag ends as one. A drop that the field refuses (the
# field would hold more than its paste limit) must be no drop: the field
# answers "not accepted" while the drag is over it, the drag ends with no
# action and the source keeps its text. A drop the field takes ends as a move.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
source_program=${1:?usage: drag_test.sh DRAG_SOURCE}
limit=32767

start_display
start_app
wait_window "Záhon"
main=$(window_id "Záhon")
wait_active "$main"
read -r x y _ _ < <(geometry "$main")
# The middle of the field (client 600,184, 80 wide).
field_x=$((x + 640))
field_y=$((y + 194))

# The field's text length, read through the clipboard: a click in the field,
# select all, copy.
clipboard_length() {
    xclip -o -selection clipboard 2>/dev/null | tr -d '\n' | wc -c
}
field_holds() {
    click_at "$field_x" "$field_y"
    xdotool key ctrl+a ctrl+c
    [ "$(clipboard_length)" -eq "$1" ]
}

# Drags the source's text of $1 characters onto the field and lets go; the
# source's report lands in $E2E_OUT/drag-$1.out.
drag() {
    local report=$E2E_OUT/drag-$1.out sx sy
    rm -f "$report"
    "$source_program" "$1" >"$report" 2>"$E2E_OUT/drag-$1.log" &
    SOURCE_PID=$!
    wait_window "drag-source"
    wait_active "$(window_id "drag-source")"
    read -r sx sy _ _ < <(geometry "$(window_id "drag-source")")
    xdotool mousemove --sync $((sx + 100)) $((sy + 60)) mousedown 1
    xdotool mousemove --sync $((sx + 140)) $((sy + 60))
    wait_until 50 grep -qx started "$report" || fail "the drag of $1 characters did not start"
    xdotool mousemove --sync "$field_x" "$field_y"
    # Let go only once the field has answered where the drag is.
    wait_until 100 grep -q "^status $((main)) " "$report" ||
        fail "the field never answered the drag of $1 characters: $(cat "$report")"
    xdotool mouseup 1
    wait_until 100 grep -q "^ended " "$report" ||
        fail "the drag of $1 characters never ended: $(cat "$report")"
}

# Ends the drag source, which stays until then as an editor would.
end_source() {
    kill "$SOURCE_PID"
    wait "$SOURCE_PID" || true
    SOURCE_PID=
    wait_no_window "drag-source"
}
SOURCE_PID=
trap '[ -z "$SOURCE_PID" ] || kill "$SOURCE_PID" 2>/dev/null; cleanup' EXIT

# characters dragged | field's length before | the field's answer | how the drag ends | field's length after
cases=(
    "$((limit + 1))     0               0 none  0"
    "2                  0               1 move  2"
    "$((limit - 2))     2               1 move  $limit"
    "1                  $limit          0 none  $limit"
)
for row in "${cases[@]}"; do
    read -r length before accepted action after <<<"$row"
    drag "$length"
    report=$E2E_OUT/drag-$length.out
    cat "$report"
    # Every answer of the field says the same.
    answers=$(grep "^status $((main)) " "$report" | sort -u)
    expected="status $((main)) accepted $accepted action $([ "$accepted" = 1 ] && echo move || echo none)"
    [ "$answers" = "$expected" ] ||
        fail "$length characters into a field of $before: the field answered '$answers', expected '$expected'"
    kept=$([ "$action" = move ] && echo 0 || echo "$length")
    grep -qx "ended $action kept $kept" "$report" ||
        fail "$length characters into a field of $before: the drag ended '$(grep '^ended' "$report")', expected 'ended $action kept $kept'"
    wait_until 50 field_holds "$after" ||
        fail "$length characters into a field of $before: the field holds $(clipboard_length), expected $after"
    end_source
done

xdotool key alt+F4
expect_exit 0
echo "drag test passed"
