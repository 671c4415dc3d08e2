# The game in a window of 80 x 24, the size most terminals open at: the hub
# shows its first 24 rows, answers that scroll the screen keep the prompt and
# the latest text on the window's last row, and the keypad is drawn at its
# cells. A window made 25 rows tall shows the whole screen again. The window
# is titled with the game's name.
source "$(dirname "$0")/tmux_session.sh" "$1"

E=$'\e'
kk_keycard_save hissi
kk_start 80 24
kk_boot_to_hub

rows_of() { kk_screen | sed 's/ *$//'; }
row() { kk_screen | sed -n "$1p" | sed 's/ *$//'; }

[ "$(kk_screen | wc -l)" -eq 24 ] || kk_fail "the pane is not 24 rows"
title=$("${KK_TMUX[@]}" display-message -t game -p '#{pane_title}')
[ "$title" = "Kalvenkuru" ] || kk_fail "the window's title is \"$title\", not the game's"
kk_screen | grep -qF "Suurenna" && kk_fail "80 x 24 asks for a larger window"
[ "$(row 1)" = "                     Kalvenkuru  v. 1.1" ] || kk_fail "the hub's title is not on the top row"
[ "$(row 20)" = " 9) *MENU*" ] || kk_fail "the menu's last line is not on row 20"
[ "$(row 21)" = " >" ] || kk_fail "the prompt is not on row 21"

# An answer the game cannot read is asked again on the next row; three of them
# scroll the screen by two rows, and the window then shows rows 2-25 of it.
for i in 1 2 3; do
    kk_type "a,b"; kk_keys Enter
    for ((j = 0; j < 50; j++)); do
        [ "$(kk_screen | grep -c 'Redo from start')" -eq "$i" ] && break
        sleep 0.1
    done
done
for ((i = 0; i < 50; i++)); do
    [ "$(row 24)" = " >" ] && break
    sleep 0.1
done
expected_tail=$(cat <<'TAIL'
 >a,b
Redo from start
 >a,b
Redo from start
 >a,b
Redo from start
 >
TAIL
)
[ "$(rows_of | tail -7)" = "$expected_tail" ] || kk_fail "the prompt and the latest answers are not at the bottom"
[ "$(row 17)" = " 9) *MENU*" ] || kk_fail "the view is not rows 2-25 of the screen"
[ "$(row 1)" = "▀▀▀▀▀▀▀▀▀▀▀" ] || kk_fail "row 2 of the screen is not the window's top row"

# The cursor stands after the prompt on the window's last row.
cursor=$("${KK_TMUX[@]}" display-message -t game -p '#{cursor_y} #{cursor_x}')
[ "$cursor" = "23 2" ] || kk_fail "the cursor is at $cursor, not after the prompt"

# Made 25 rows tall, the window shows the whole screen from its top row.
kk_resize 80 25
kk_wait_for "Kerros :  5"
[ "$(row 1)" = "Kerros :  5" ] || kk_fail "at 25 rows the screen's top row is not the window's"
[ "$(row 25)" = " >" ] || kk_fail "at 25 rows the prompt is not on row 25"
kk_resize 80 24
for ((i = 0; i < 50; i++)); do
    [ "$(row 24)" = " >" ] && break
    sleep 0.1
done
[ "$(row 24)" = " >" ] || kk_fail "back at 24 rows the prompt is not on the last row"

kk_walk_to_keypad hissi
sleep 0.3
[ "$(rows_of | head -10)" = "$KK_KEYPAD" ] || kk_fail "the keypad is not at its cells in 24 rows"
kk_type "5"
for ((i = 0; i < 50; i++)); do
    kk_screen -e | sed -n 5p | grep -qF "${E}[31m5" && break
    sleep 0.1
done
kk_screen -e | sed -n 5p | grep -qF "${E}[31m5" || kk_fail "the 5 was not lit on the keypad"

kill -TERM "$(kk_game_pid)"
kk_wait_exit >/dev/null
kk_check_stty
echo "PASS: hub, scrolled answers and keypad in 80 x 24"
