#!/usr/bin/env bash
# A save on Windows that cannot be made tells the game's own message and the
# game goes on: over a read-only file ("Path/File access error", the file
# untouched), into a folder that is not there ("Path not found"), and onto
# Windows's device names (NUL, CON.txt, COM1), which are never opened. A save
# after them is made whole, and no temporary file is left behind.
#
# Usage: save_errors_test.sh LINUX_GAME SOURCE_DIR
set -u
source "$(dirname "$0")/wine_common.sh"
mkdir -p "$saves"
rm -f "$saves/lukittu" "$saves/kelpaa"
echo "the player's own file" >"$saves/lukittu"
chmod a-w "$saves/lukittu"  # Wine shows a file without write permission as read-only
cp "$saves/lukittu" lukittu.before

# Saves from the hub under the name, then the inventory (the game goes on) and QUIT.
save_as() {
    local name=$1 told=$2
    printf '\n\n\n9\n1\n%s\n\n9\n5\n\n9\n6\n' "$name" | wine "$windows_console" >out 2>err
    local status=$?
    [ "$status" -eq 0 ] || fail "saving as $name: the game ended with status $status"
    grep -A1 "^SHAVE GAME NIMI (ei päätteitä): *$" out | grep -qx "$told" || fail "saving as $name did not tell '$told'"
    grep -q "^Tavarat jotka omistat" out || fail "the game did not go on after saving as $name"
}
save_as lukittu "Path/File access error"
save_as 'puuttuva\peli' "Path not found"
save_as NUL "Path/File access error"
save_as CON.txt "Path/File access error"
save_as COM1 "Path/File access error"
save_as kelpaa "Sheivaus suoritettu...<PAINA NAPPIA>"
cmp -s "$saves/lukittu" lukittu.before || fail "the read-only file was changed"
[ "$(stat -c %s "$saves/kelpaa")" = 4100 ] || fail "the save after the failures is not whole"
ls -A "$saves" | grep -q '^\.kalvenkuru-save-' && fail "a temporary file was left: $(ls -A "$saves")"
chmod u+w "$saves/lukittu"
echo "PASS: failed saves on Windows tell the game's messages and the game goes on"
