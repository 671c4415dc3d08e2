#!/usr/bin/env bash
# The whole game with --plain in a pseudo-terminal, as a screen reader's
# terminal runs it: lines of text only, the answers echoed by the terminal.
set -u
source "$(dirname "$0")/plain_common.sh"

# script gives the game a terminal, feeds it the answers and ends its input after them.
TERM=xterm-256color script -q -e -c "'$game' --plain --seed 5 2>err" /dev/null <answers >out
status=$?
[ "$status" -eq 0 ] || kk_fail "expected exit status 0, got $status"
kk_expect_won out
[ -s err ] && kk_fail "expected nothing on stderr"
echo "plain face in a pseudo-terminal: won, $(wc -l <out) lines"
