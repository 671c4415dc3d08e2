#!/usr/bin/env bash
# The plain face stopped from outside while it waits at a room's prompt, by
# SIGTERM and by a hang-up: it ends at once with 128 and the signal's number,
# and the automatic save holds what was picked up; `--continue` through a pipe
# is back at the fifth floor's hub with it in the inventory.
set -u
source "$(dirname "$0")/plain_common.sh"

export XDG_STATE_HOME="$KK_DIR/state"
automatic_save="$XDG_STATE_HOME/kalvenkuru/automatic-save"
mkdir "$KK_DIR/play"
cd "$KK_DIR/play" || exit 1

for stop in TERM HUP; do
  rm -rf "$XDG_STATE_HOME" "$KK_DIR/input" "$KK_DIR/out" "$KK_DIR/err"
  mkfifo "$KK_DIR/input"
  "$game" --plain --seed 5 <"$KK_DIR/input" >"$KK_DIR/out" 2>"$KK_DIR/err" &
  pid=$!
  exec 7>"$KK_DIR/input"  # held open: the player has not answered yet
  # Start-up, into the cleaning closet, and the fertiliser sack taken.
  printf '\n\n\n4\nt\n1\n\n' >&7
  wait_for_output "Otat typpipitoisen lannoitesäkin."
  wait_for_output "Mikä on siirtosi ?"
  sleep 0.2
  kill -"$stop" "$pid"
  for ((i = 0; i < 50; i++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && { kill -KILL "$pid"; exec 7>&-; kk_fail "SIG$stop did not end the game"; }
  wait "$pid"
  status=$?
  exec 7>&-
  [ "$status" -eq $((128 + $(kill -l "$stop"))) ] || kk_fail "SIG$stop: exit status $status"
  [ -s "$KK_DIR/err" ] && kk_fail "SIG$stop: something on stderr"
  [ -f "$automatic_save" ] || kk_fail "SIG$stop: no automatic save"
  [ -z "$(ls -A)" ] || kk_fail "SIG$stop: files in the game's directory: $(ls)"

  # Through a pipe: the story's key, then the menu's inventory at the hub.
  printf '\n9\n5\n\n' | "$game" --plain --continue >"$KK_DIR/out" 2>"$KK_DIR/err"
  status=$?
  [ "$status" -eq 0 ] || kk_fail "SIG$stop: --continue ended with status $status"
  grep -qF "Kerros :  5" "$KK_DIR/out" || kk_fail "SIG$stop: --continue did not reach the hub"
  grep -qF "Jatkettavaa peliä ei ole" "$KK_DIR/out" && kk_fail "SIG$stop: --continue found no automatic save"
  grep -qF "Ohjeet:" "$KK_DIR/out" && kk_fail "SIG$stop: the help was shown on continuing"
  grep -A3 "^Tavarat jotka omistat" "$KK_DIR/out" | grep -q "^lannoite" ||
    kk_fail "SIG$stop: the fertiliser is not in the inventory"
done
echo "plain face: SIGTERM and a hang-up at a prompt keep the game for --continue"
