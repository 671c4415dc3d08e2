#!/usr/bin/env bash
# The plain face with --plain in a pseudo-terminal, as a screen reader's
# terminal runs it: lines of text only, the answers echoed by the terminal;
# the short game of plain_common.sh in two sittings, kept at the end of the
# input and taken up with --continue.
set -u
source "$(dirname "$0")/plain_common.sh"

# script gives the game a terminal, feeds it the answers and ends its input after them.
kk_play() {
  local answers=$1
  shift
  TERM=xterm-256color script -q -e -c "'$game' --plain $* 2>err" /dev/null <"$answers" >out
  status=$?
}
kk_short_game
echo "plain face in a pseudo-terminal: kept, continued and ended, $(wc -l <out) lines in the second sitting"
