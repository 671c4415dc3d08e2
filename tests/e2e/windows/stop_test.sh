#!/usr/bin/env bash
# Ctrl+C ends the Windows program's game kept (Wine turns SIGINT into Windows's
# Ctrl+C event): the plain face, waiting at a prompt, ends at once with the
# status of a program Ctrl+C ended (0xC000013A, of which a POSIX parent sees
# the low byte, 58), the game is told as stopped, and --continue takes it up
# with what was picked up.
#
# Usage: stop_test.sh LINUX_GAME SOURCE_DIR
set -u
source "$(dirname "$0")/wine_common.sh"
rm -f "$automatic_saves/automatic-save"

# The answers come through a FIFO kept open, so the game waits at its prompt.
mkfifo answers_in
sleep 60 >answers_in &
holder=$!
wine "$windows_console" <answers_in >out 2>err &
launcher=$!
exec 3>answers_in
printf '\n\n\n4\nt\n1\n\n' >&3
for ((i = 0; i < 100; i++)); do grep -q "^Otat typpipitoisen" out 2>/dev/null && break; sleep 0.1; done
grep -q "^Otat typpipitoisen" out || fail "the game did not take the fertiliser"
sleep 0.5
program=$(pgrep -P "$launcher" | head -n1)
kill -INT "${program:-$launcher}"
for ((i = 0; i < 50; i++)); do kill -0 "$launcher" 2>/dev/null || break; sleep 0.1; done
kill -0 "$launcher" 2>/dev/null && fail "the game went on after Ctrl+C"
wait "$launcher"
status=$?
exec 3>&-
kill "$holder" 2>/dev/null
[ "$status" -eq 58 ] || fail "Ctrl+C ended the game with status $status, not 58 (0xC000013A)"
grep -q "^Peli keskeytyi" out || fail "the game was not told as stopped"
[ -s "$automatic_saves/automatic-save" ] || fail "no automatic save after Ctrl+C"

printf '\n9\n5\n\n9\n6\n' | wine "$windows_console" --continue >out 2>err || fail "--continue failed: $?"
grep -A1 "^Tavarat jotka omistat" out | grep -q "^lannoite" || fail "--continue lost the fertiliser"
echo "PASS: Ctrl+C ends the Windows game kept, and --continue takes it up"
