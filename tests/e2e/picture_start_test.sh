#!/usr/bin/env bash
# The game started from a directory without picture files still shows the
# opening picture (the copy beside the program), fills the 80 x 25 screen with
# it in colour until a key is pressed, then leaves nothing of it behind and
# goes on to the story, and after the story's key to the help page.
#
# Usage: picture_start_test.sh GAME_BINARY SOURCE_DIR
set -u
source "$(dirname "$0")/tmux_session.sh" "$1"

beside=$(dirname "$KK_BINARY")
for file in vansu.pal vansu.kuv; do
    [ -f "$beside/$file" ] || { echo "FAIL: $file is not beside the game at $beside" >&2; exit 1; }
done
[ -z "$(ls -A "$KK_DIR/game")" ] || { echo "FAIL: the game's directory is not empty" >&2; exit 1; }

# Rows of the screen painted as a picture: many colour changes along the row
# (the text screens of the game use a few plain colours at most).
picture_rows() {
    kk_screen -e | awk '{ n = gsub(/\033\[[0-9;]*(38|48);(5;[0-9]+|2;[0-9]+;[0-9]+;[0-9]+)[0-9;]*m/, "&"); if (n >= 8) rows++ }
                        END { print rows + 0 }'
}

# The different colours the screen is painted in.
colours_in_use() {
    kk_screen -e | grep -oE '\[[0-9;]*m' | grep -oE '(38|48);(5;[0-9]+|2;[0-9]+;[0-9]+;[0-9]+)' | sort -u | wc -l
}

kk_start 80 25

for ((i = 0; i < 100; i++)); do
    [ "$(picture_rows)" -ge 24 ] && break
    sleep 0.1
done
[ "$(picture_rows)" -ge 24 ] || kk_fail "the opening picture did not fill the screen"
kk_screen | grep -qF "File not found" && kk_fail "the picture files were not found"
[ "$(colours_in_use)" -ge 32 ] || kk_fail "the picture shows only $(colours_in_use) colours"

# The picture stays until a key is pressed.
sleep 0.5
[ "$(picture_rows)" -ge 24 ] || kk_fail "the picture went away by itself"

kk_type "x"
for ((i = 0; i < 100; i++)); do
    [ "$(picture_rows)" -eq 0 ] && break
    sleep 0.1
done
[ "$(picture_rows)" -eq 0 ] || kk_fail "the picture is still on the screen after the key"
# The story: several lines of text, on the plain black screen.
for ((i = 0; i < 100; i++)); do
    [ "$(kk_screen | grep -c '[a-z]')" -ge 5 ] && break
    sleep 0.1
done
[ "$(kk_screen | grep -c '[a-z]')" -ge 5 ] || kk_fail "no story after the picture"
kk_screen | grep -qF "Ohjeet:" && kk_fail "the key that ended the picture also passed the story"
kk_screen -e | grep -qE '48;(5|2);' && kk_fail "picture colours were left behind the story"

kk_type "y"
kk_wait_for "Ohjeet:"

echo "PASS: opening picture found beside the game, shown until a key, then the story"
