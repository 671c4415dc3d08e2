#!/usr/bin/env bash
# Keys that reach the window face all at once, on a real X server (Xvfb): the
# game is held still (SIGSTOP) while the keys are typed into its window, so
# they wait for it together, as after a paste or over a slow link, and then
# it goes on (SIGCONT). A save's name that arrives so at the waiting prompt
# is taken whole; of a hundred keys that arrive while the game shows "press a
# key", 15 are kept: the one that ends the wait and 14 for the next prompts.
#
# Usage: window_paste_test.sh GAME_BINARY SOURCE_DIR
set -u
source "$(dirname "$0")/window_session.sh"

typed() { xdotool type --window "$window" --delay 60 "$1"; }
# Types the texts, each but the last followed by Enter, with the game held still.
typed_at_once() {
    kill -STOP "$game_pid"
    while [ $# -gt 0 ]; do
        xdotool type --window "$window" --delay 0 "$1"
        [ $# -gt 1 ] && xdotool key --window "$window" --delay 0 Return
        shift
    done
    kill -CONT "$game_pid"
}
# Waits for the game to write a save of this name.
expect_save() {
    local i
    for ((i = 0; i < 50; i++)); do
        [ "$(stat -c %s "$work/game/$1" 2>/dev/null)" = 4100 ] && return 0
        sleep 0.1
    done
    fail "no save named '$1'; the game folder holds: $(ls "$work/game")"
}

start_window
expect_screen opening_picture
keys space; sleep 0.5
keys space; sleep 0.5
keys space
expect_screen hub

typed "9"; keys Return; sleep 0.3
typed "1"; keys Return; sleep 0.5
typed_at_once "aikakoneen rakennusopas" ""
expect_save "aikakoneen rakennusopas"

# "Press a key", and behind its key the menu, the save and a long name.
typed_at_once " 9" "1" "$(printf 'k%.0s' {1..95})"
sleep 1
keys Return
expect_save "$(printf 'k%.0s' {1..10})"
[ -e "$work/game/$(printf 'k%.0s' {1..11})" ] && fail "more than 15 keys were kept"

"$tools/close_request" "$window" || fail "the close request could not be sent"
wait_for_end "closing the window" 5
echo "PASS: a name that arrives all at once at a waiting prompt is saved whole; of 100 keys typed meanwhile 15 are kept"
