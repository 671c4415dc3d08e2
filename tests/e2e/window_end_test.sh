#!/usr/bin/env bash
# The window after the game has ended by itself, on a real X server (Xvfb): a
# wrong blow at the dragon leaves the death on the screen, under a title that
# says the game is over and how to go on, until a key, which ends the program
# with the game's status; quitting from the menu leaves the menu up until the
# window is closed, which ends it at once.
#
# Usage: window_end_test.sh GAME_BINARY SOURCE_DIR
set -u
source "$(dirname "$0")/window_session.sh"
export XDG_STATE_HOME="$work/state"

# A save of 33 records of 128 bytes at the basement (slot 27 is the floor),
# the dungeon's lock open (11), its passage found (12) and Excalibur carried
# (23), each 1.0 as a little-endian float.
save="$work/game/miekka"
head -c $((33 * 128)) /dev/zero >"$save"
for slot in 11 12 23 27; do
    printf '\x00\x00\x80\x3f' | dd of="$save" bs=1 seek=$(((slot - 1) * 128)) conv=notrunc status=none
done

answer() {
    xdotool type --window "$window" --delay 60 "$1"
    keys Return
    sleep 0.4
}
title() { xdotool getwindowname "$window"; }

to_hub() {
    expect_screen opening_picture
    keys space; sleep 0.5
    keys space; sleep 0.5
    keys space
    expect_screen hub
}

start_window
to_hub
answer 9; answer 2; answer miekka
keys space; sleep 0.4  # past "Loudaus suoritettu"
# Into the dungeon, the skeleton looked at, the passage taken and the tunnel.
answer 4; answer t; answer 1; answer k; answer k
# Through the maze to its far end, an arrow a step.
path=drrurrdddlllldddrrrddllddrrrrurrdrrruuulluuurruulluurrrrrrdddddrrrrrrdrrrrdddrrr
path+=urrrrrrruuuuuuurrrdddrrruurrrddrrrddddrrurrurrddddrrrrruruuluuuurrdrrrrddddrrrrrdrrrrdrrrrdd
arrows=()
for ((i = 0; i < ${#path}; i++)); do
    case ${path:i:1} in
        u) arrows+=(Up) ;;
        d) arrows+=(Down) ;;
        l) arrows+=(Left) ;;
        r) arrows+=(Right) ;;
    esac
done
xdotool key --window "$window" --delay 40 "${arrows[@]}"
sleep 1
answer 1  # a blow to the head
expect_screen dragon_wrong_blow
sleep 1
kill -0 "$game_pid" 2>/dev/null || fail "the window closed as the game ended: $(cat "$work/stderr")"
expect_screen dragon_wrong_blow
shown=$(title)
[[ $shown == *"peli päättyi"* ]] || fail "the title does not say the game ended: $shown"
[[ $shown == *"--continue"* ]] || fail "the title does not tell how to take the game up again: $shown"
keys space
wait_for_end "a key after the end"
[ "$end_status" -eq 0 ] || fail "a key after the dragon: exit status $end_status: $(cat "$work/stderr")"

# Quit from the menu: the menu stays until the window is closed.
start_window
to_hub
answer 9; answer 6
sleep 1
kill -0 "$game_pid" 2>/dev/null || fail "the window closed as the game was quit"
shown=$(title)
[[ $shown == *"peli päättyi"* ]] || fail "the title does not say the game ended after quitting: $shown"
"$tools/close_request" "$window" || fail "the close request could not be sent"
wait_for_end "closing the window after the end"
[ "$end_status" -eq 0 ] || fail "closing after the end: exit status $end_status: $(cat "$work/stderr")"
echo "PASS: the window keeps the dragon's last words until a key, and the menu until it is closed"
