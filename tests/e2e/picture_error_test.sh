#!/usr/bin/env bash
# A picture file that cannot be read (here a folder named like the opening
# picture's palette) gives the error stop: the error's words, a key, then the
# game ends with status 1 and the terminal as it was, never an abort.
#
# Usage: picture_error_test.sh GAME_BINARY SOURCE_DIR
set -u
source "$(dirname "$0")/tmux_session.sh" "$1"

cp "$(dirname "$KK_BINARY")/vansu.kuv" "$KK_DIR/game/"
mkdir "$KK_DIR/game/vansu.pal"

kk_start 80 25
kk_wait_for "Path/File access error in vansu.pal"
kk_wait_for "Hit any key to return to system"
sleep 0.8  # keys in the first half second are thrown away, as before any error stop
kk_keys Space
status=$(kk_wait_exit)
[ "$status" = 1 ] || kk_fail "the error stop ended with status $status"
kk_check_stty
echo "PASS: an unreadable picture file gives the error stop and the terminal back"
