#!/usr/bin/env bash
# The whole game through a pipe, from the walkthrough's answers to the winning
# ending; and a seed replays a game exactly.
set -u
source "$(dirname "$0")/plain_common.sh"

"$game" --seed 5 <answers >out 2>err
status=$?
[ "$status" -eq 0 ] || kk_fail "expected exit status 0, got $status"
kk_expect_won out
[ -s err ] && kk_fail "expected nothing on stderr"
# The last line tells how the game ended.
[ "$(tail -1 out)" = "Peli päättyi: pääsit pakoon ja voitit." ] || kk_fail "the end of the game is not told last"
# Each room is written once on entering; a redraw after a pause adds only its prompt.
[ "$(grep -c "^Siivouskomero on täynnä" out)" -eq 1 ] || kk_fail "the closet was written more than once"

# The toilet wall's text is drawn at random: the same seed writes the same game.
short=$'\n\n\n1\nt\n4\n\n'
a=$(printf %s "$short" | "$game" --seed 11)
b=$(printf %s "$short" | "$game" --seed 11)
[ -n "$a" ] && [ "$a" = "$b" ] || kk_fail "two games with the same seed differ"
echo "plain face through a pipe: won, $(wc -l <out) lines"
