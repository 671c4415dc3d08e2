#!/usr/bin/env bash
# The plain face with its streams closed or its reader gone. A closed
# standard input reads as one that has ended: the game ends at once with
# status 0 and its automatic save as it was; a closed output is text that
# cannot be written (status 1 and a line on stderr). A reader that goes away (a pager
# quit, `| head -1`) ends the game as the end of input does, whether the game
# is writing or waiting for an answer that never comes, and keeps it.
set -u
source "$(dirname "$0")/plain_common.sh"

export XDG_STATE_HOME="$KK_DIR/state"
automatic_save="$XDG_STATE_HOME/kalvenkuru/automatic-save"

# Waits up to ten seconds for the process to end; fails if it does not.
wait_for_end() {
  local i
  for ((i = 0; i < 100; i++)); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.1
  done
  kill -KILL "$1"
  kk_fail "$2"
}

# Into the cleaning closet with the fertiliser sack, then the end of input:
# the automatic save holds the game at the fifth floor's hub.
printf '\n\n\n4\nt\n1\n' | "$game" --plain --seed 5 >out 2>err || kk_fail "the first game failed"
[ -f "$automatic_save" ] || kk_fail "the first game kept nothing"
cp "$automatic_save" kept

timeout 20 "$game" --plain --continue <&- >out 2>err
status=$?
[ "$status" -eq 0 ] || kk_fail "a closed input: exit status $status"
grep -q "^\[Kuva: " out || kk_fail "a closed input: the opening picture was not written"
[ -s err ] && kk_fail "a closed input: something on stderr"
cmp -s kept "$automatic_save" || kk_fail "a closed input: the automatic save changed"

# A closed output is still one the game's text cannot be written to.
timeout 20 "$game" --plain --continue <&- >&- 2>err
status=$?
[ "$status" -eq 1 ] || kk_fail "a closed output: exit status $status"
[ "$(wc -l <err)" -eq 1 ] && grep -qF "could not write the game's text" err ||
  kk_fail "a closed output: not one line on stderr"
cmp -s kept "$automatic_save" || kk_fail "a closed output: the automatic save changed"
timeout 20 "$game" --plain --continue <&- >&- 2>&-
status=$?
[ "$status" -eq 1 ] || kk_fail "all three streams closed: exit status $status"
cmp -s kept "$automatic_save" || kk_fail "all three streams closed: the automatic save changed"

# The reader goes while the game waits for an answer, its input held open.
rm -rf "$XDG_STATE_HOME" out
mkfifo input output
"$game" --plain --seed 5 <input >output 2>err &
pid=$!
exec 7>input
cat output >out &
reader=$!
printf '\n\n\n4\nt\n1\n\n' >&7
wait_for_output "Otat typpipitoisen lannoitesäkin."
wait_for_output "Mikä on siirtosi ?"
sleep 0.2
{ kill -KILL "$reader" && wait "$reader"; } 2>/dev/null
wait_for_end "$pid" "the game went on waiting after its reader had gone"
wait "$pid"
status=$?
exec 7>&-
[ "$status" -eq 0 ] || kk_fail "a reader gone: exit status $status"
[ -s err ] && kk_fail "a reader gone: something on stderr"
printf '\n9\n5\n\n' | "$game" --plain --continue >out 2>err
grep -A3 "^Tavarat jotka omistat" out | grep -q "^lannoite" ||
  kk_fail "a reader gone: the fertiliser was not kept"

# The whole walkthrough into `head -1`: the game ends once the reader has
# gone, not after playing to the end (which takes the best part of a minute).
rm -rf "$XDG_STATE_HOME"
timeout 20 "$game" --plain --seed 5 <answers 2>err | head -1 >first
statuses=("${PIPESTATUS[@]}")
[ "${statuses[0]}" -eq 0 ] || kk_fail "into head -1: exit status ${statuses[0]} (124: still playing after 20 s)"
grep -q "^\[Kuva: " first || kk_fail "into head -1: the first line is not the opening picture's"
[ -s err ] && kk_fail "into head -1: something on stderr"
echo "plain face: a closed input ends at once, a reader gone ends the game and keeps it"
