#!/usr/bin/env bash
# The window face stopped from outside on a real X server (Xvfb): its window
# closed as a window manager closes it (WM_DELETE_WINDOW), and a hang-up,
# each at a room's prompt after something was picked up. Each ends the game at
# once, and the automatic save holds what was carried: `--continue` opens the
# window at the fifth floor's hub, and the plain face reads the items.
#
# Usage: window_stop_test.sh GAME_BINARY SOURCE_DIR
set -u
source "$(dirname "$0")/window_session.sh"
export XDG_STATE_HOME="$work/state"
automatic_save="$XDG_STATE_HOME/kalvenkuru/automatic-save"

answer() {
    xdotool type --window "$window" --delay 60 "$1"
    keys Return
    sleep 0.4
}

# What the plain face's menu lists as carried, from the automatic save.
carried() {
    printf '\n9\n5\n\n' | (cd "$work/game" && "$game" --plain --continue) | grep -A12 "^Tavarat jotka omistat"
}

# A new game: the closet's fertiliser sack taken, then the window closed.
start_window
expect_screen opening_picture
keys space; sleep 0.5
keys space; sleep 0.5
keys space
expect_screen hub
answer 4; answer t; answer 1; answer ""
"$tools/close_request" "$window" || fail "the close request could not be sent"
wait_for_end "closing the window"
[ "$end_status" -eq 0 ] || fail "closing the window: exit status $end_status: $(cat "$work/stderr")"
[ -f "$automatic_save" ] || fail "no automatic save after the window closed"
items=$(carried)
grep -q "^lannoite" <<<"$items" || fail "the fertiliser was not kept when the window closed: $items"

# Continued: the hub after the opening picture; the tape taken; a hang-up.
start_window --continue
expect_screen opening_picture
keys space
expect_screen hub
answer 4; answer t; answer 5; answer ""
# Waiting, the game takes next to no time: nothing spins.
read -r -a before <"/proc/$game_pid/stat"
sleep 1
read -r -a after <"/proc/$game_pid/stat"
used=$((after[13] + after[14] - before[13] - before[14]))
[ "$used" -le 10 ] || fail "the waiting game used $used clock ticks in a second"
kill -HUP "$game_pid"
wait_for_end "SIGHUP"
[ "$end_status" -eq 129 ] || fail "a hang-up: exit status $end_status, not 128 + SIGHUP"
[ -z "$(ls -A "$work/game")" ] || fail "files in the game's directory: $(ls "$work/game")"
items=$(carried)
grep -q "^lannoite" <<<"$items" && grep -q "^teippi" <<<"$items" ||
    fail "the hang-up did not keep what was carried: $items"
echo "PASS: a closed window and a hang-up keep the game; --continue opens at the hub"
