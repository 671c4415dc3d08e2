#!/usr/bin/env bash
# The plain face through a pipe, as a script plays it: the short game of
# plain_common.sh in two sittings, kept at the end of the input and taken up
# with --continue; and a seed replays a game exactly.
set -u
source "$(dirname "$0")/plain_common.sh"

kk_play() {
  local answers=$1
  shift
  "$game" "$@" <"$answers" >out 2>err
  status=$?
}
kk_short_game

# The toilet wall's text is drawn at random: the same seed writes the same game.
short=$'\n\n\n1\nt\n4\n\n'
a=$(printf %s "$short" | "$game" --seed 11)
b=$(printf %s "$short" | "$game" --seed 11)
[ -n "$a" ] && [ "$a" = "$b" ] || kk_fail "two games with the same seed differ"
echo "plain face through a pipe: kept, continued and ended, $(wc -l <out) lines in the second sitting"
