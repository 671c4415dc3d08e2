#!/usr/bin/env bash
# The display goes away under the window (its X server ended) while the game
# waits at a room's prompt after something was picked up: the game ends as at
# a hang-up, with status 129 and one line on stderr, and the automatic save
# holds what was carried.
#
# Usage: window_display_loss_test.sh GAME_BINARY SOURCE_DIR
set -u
source "$(dirname "$0")/window_session.sh"
export XDG_STATE_HOME="$work/state"

answer() {
    xdotool type --window "$window" --delay 60 "$1"
    keys Return
    sleep 0.4
}

start_window
expect_screen opening_picture
keys space; sleep 0.5
keys space; sleep 0.5
keys space
expect_screen hub
answer 4; answer t; answer 1
kill "$xvfb_pid"
xvfb_pid=""
wait_for_end "losing its display" 5
status=$end_status
[ "$status" -eq 129 ] || fail "exit status $status, not 128 + SIGHUP: $(cat "$work/stderr")"
[ "$(wc -l <"$work/stderr")" -eq 1 ] && grep -q "display went away" "$work/stderr" ||
    fail "not one line on stderr about the display: $(cat "$work/stderr")"
items=$(printf '\n9\n5\n\n' | (cd "$work/game" && "$game" --plain --continue) | grep -A12 "^Tavarat jotka omistat")
grep -q "^lannoite" <<<"$items" || fail "the fertiliser was not kept when the display went away: $items"
[ -z "$(ls -A "$work/game")" ] || fail "files in the game's directory: $(ls "$work/game")"
echo "PASS: a display gone away ends the game as a hang-up and keeps it"
