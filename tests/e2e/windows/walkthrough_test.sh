#!/usr/bin/env bash
# The whole game through pipes on Windows, from the walkthrough's answers to
# the winning ending: the same text, byte for byte, as the Linux program writes
# for the same answers and seed, status 0 and nothing on standard error.
#
# Usage: walkthrough_test.sh LINUX_GAME SOURCE_DIR
set -u
source "$(dirname "$0")/wine_common.sh"

# The time travel's pauses take most of a minute: both play at once.
mkdir linux
(cd linux && XDG_STATE_HOME="$work/linux" "$linux_game" --seed 5 <../answers >out 2>err) &
linux_pid=$!
wine "$windows_console" --seed 5 <answers >out 2>err
status=$?
wait "$linux_pid" || fail "the Linux game ended with status $?"
[ "$status" -eq 0 ] || fail "the Windows game ended with status $status"
[ -s err ] && fail "the Windows game wrote to standard error"
[ "$(tail -1 out)" = "Peli päättyi: pääsit pakoon ja voitit." ] || fail "the Windows game did not win"
cmp -s out linux/out || fail "the Windows text differs from the Linux text: $(diff linux/out out | head -5)"
echo "PASS: the Windows program wins the walkthrough with the Linux program's text, $(wc -l <out) lines"
