#!/usr/bin/env bash
# Saves move between Windows and Linux: a save the Windows program makes in
# the player's saves folder (%APPDATA%\kalvenkuru, under a name with Finnish
# letters) is the same 4,100 bytes the Linux program writes for the same game;
# the Linux program loads it and goes on, and the Windows program loads the
# Linux program's save back. The automatic save is kept apart, in
# %LOCALAPPDATA%\kalvenkuru.
#
# Usage: saves_test.sh LINUX_GAME SOURCE_DIR
set -u
source "$(dirname "$0")/wine_common.sh"
rm -f "$saves/tallennus-äö" "$saves/takaisin"

# The fertiliser from the closet, then saved from the menu and quit.
take_and_save=$'\n\n\n4\nt\n1\n\np\n9\n1\ntallennus-äö\n\n9\n6\n'
printf %s "$take_and_save" | wine "$windows_console" --seed 5 >out 2>err || fail "the Windows game failed: $?"
[ "$(stat -c %s "$saves/tallennus-äö" 2>/dev/null)" = 4100 ] || fail "no save of 4,100 bytes in $saves"
[ -s "$automatic_saves/automatic-save" ] || fail "no automatic save in $automatic_saves"
mkdir linux && cd linux || exit 1
printf %s "$take_and_save" | "$linux_game" --seed 5 >out 2>err || fail "the Linux game failed: $?"
cmp -s "tallennus-äö" "$saves/tallennus-äö" || fail "the Windows save differs from the Linux save of the same game"

# Linux loads the Windows save, shows the fertiliser, takes the tape, saves.
cp "$saves/tallennus-äö" windows-peli
printf '\n\n\n9\n2\nwindows-peli\n\n9\n5\n\n4\nt\n5\n\np\n9\n1\ntakaisin\n\n9\n6\n' | "$linux_game" >out 2>err ||
    fail "the Linux game failed: $?"
grep -q "^Loudaus suoritettu" out || fail "Linux did not load the Windows save"
grep -A1 "^Tavarat jotka omistat" out | grep -q "^lannoite" || fail "the loaded game on Linux lacks the fertiliser"
[ "$(stat -c %s takaisin 2>/dev/null)" = 4100 ] || fail "Linux wrote no save of 4,100 bytes"

# Windows loads the Linux save by its bare name and has both things.
cp takaisin "$saves/takaisin"
cd "$work" || exit 1
printf '\n\n\n9\n2\ntakaisin\n\n9\n5\n\n9\n6\n' | wine "$windows_console" >out 2>err || fail "the Windows game failed: $?"
grep -q "^Loudaus suoritettu" out || fail "Windows did not load the Linux save"
grep -A2 "^Tavarat jotka omistat" out >things
grep -q "^lannoite" things && grep -q "teippi" things || fail "the loaded game on Windows lacks a thing: $(cat things)"
echo "PASS: a save moves from Windows to Linux and back, the same 4,100 bytes on both"
