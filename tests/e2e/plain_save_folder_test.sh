#!/usr/bin/env bash
# Where saves go: a bare name in the folder the game was started from, in
# the player's data folder with --user-save-folder (what the desktop entry
# passes), in DIR with --save-folder DIR; a name with a folder in it where it
# says. A save made in a save folder loads from there again.
set -u
source "$(dirname "$0")/plain_common.sh"
export XDG_STATE_HOME="$KK_DIR/state"
mkdir -p sub home

# Saves the new game under each name given, then ends the input.
save_as() {
  local answers=$'\n\n\n' name
  for name in "$@"; do answers+=$'9\n1\n'"$name"$'\n\n'; done
  printf %s "$answers"
}
play() { "$game" --plain "$@" >out 2>err || kk_fail "the game ended with status $? ($*)"; }

# Each row: the options, where the bare name lands, where sub/toinen lands.
check() {
  local options=$1 bare=$2
  rm -rf shell-saves sub/toinen peli "$KK_DIR/data" "$KK_DIR/home/.local"
  # shellcheck disable=SC2086
  save_as peli sub/toinen | play $options
  [ -f "$bare" ] || kk_fail "with '$options' the bare name is not at $bare: $(find "$KK_DIR" -name peli)"
  [ "$(find "$KK_DIR" -name peli -type f | wc -l)" -eq 1 ] || kk_fail "with '$options' peli was saved twice"
  [ -f sub/toinen ] || kk_fail "with '$options' sub/toinen did not go where it says"
}
check "" "$KK_DIR/peli"
XDG_DATA_HOME="$KK_DIR/data" check "--user-save-folder" "$KK_DIR/data/kalvenkuru/peli"
# Without XDG_DATA_HOME, or with one that is not absolute: under the home folder.
(unset XDG_DATA_HOME; HOME="$KK_DIR/home" check "--user-save-folder" "$KK_DIR/home/.local/share/kalvenkuru/peli") || exit 1
XDG_DATA_HOME=relative HOME="$KK_DIR/home" check "--user-save-folder" "$KK_DIR/home/.local/share/kalvenkuru/peli"
check "--save-folder shell-saves/deeper" "$KK_DIR/shell-saves/deeper/peli"
[ "$(stat -c %a shell-saves/deeper)" = 700 ] || kk_fail "the save folder made is not the player's alone"

# Loaded from the save folder again: the load finds it (a missing file would stop the game).
save_as peli | play --save-folder shell-saves
printf '\n\n\n9\n2\npeli\n\n' | play --save-folder shell-saves
grep -q "File not found" out && kk_fail "the save in the save folder was not found when loading"
[ -e peli ] && kk_fail "loading wrote into the current folder"

# A save folder that cannot be made is told before the game starts.
: >not-a-folder
"$game" --plain --save-folder not-a-folder/saves </dev/null >out 2>err && kk_fail "an impossible save folder was accepted"
grep -q "cannot make the save folder not-a-folder/saves" err || kk_fail "no word of the save folder: $(cat err)"
echo "saves go to the current folder, the data folder, a given folder, or where the name says"
