# The tunnel maze in a real 80 x 25 terminal: a saved game in the basement is
# loaded, the dungeon's secret passage leads into the maze, and the maze shows
# nothing but the player's "@" and the eight cells around it, lit in light
# grey, turn after turn; arrows in every form a terminal sends move the
# player, other keys and reports do nothing; Esc ends the game with the maze
# left on the screen.
# Also prints how many bytes the terminal is sent for one step.
source "$(dirname "$0")/tmux_session.sh" "$1"

E=$'\e'

# A save of 33 records of 128 bytes: floor 1 (slot 27), the dungeon's lock
# open (slot 11) and its passage found (slot 12), each 1.0 as a little-endian float.
save="$KK_DIR/game/tunneli"
head -c $((33 * 128)) /dev/zero >"$save"
for slot in 11 12 27; do
    printf '\x00\x00\x80\x3f' | dd of="$save" bs=1 seek=$(((slot - 1) * 128)) conv=notrunc status=none
done

kk_start 80 25
kk_boot_to_hub

kk_type "9"; kk_keys Enter
kk_wait_for " 2) Load"
kk_type "2"; kk_keys Enter
kk_wait_for "LOAD GAME NIMI"
kk_type "tunneli"; kk_keys Enter
kk_wait_for "Loudaus suoritettu"
kk_keys Space
kk_wait_for "Kellari"
kk_type "4"; kk_keys Enter
kk_wait_for "Olet vankityrmän sisällä."
kk_type "t"; kk_keys Enter
kk_wait_for "2) Luuranko"
kk_type "1"; kk_keys Enter
kk_wait_for "Näet salakäytävän."
kk_type "k"; kk_keys Enter
kk_wait_for "Tunneli-kompleksi"
kk_type "k"; kk_keys Enter
kk_wait_for "@"

# The nine cells at row r, column c of the maze, as the plain screen must show
# them with everything else blank: rows r-1 to r+1, columns c-1 to c+1.
expect_window() {
    local expected="$1" what="$2" shown
    shown=$(kk_screen | sed 's/ *$//')
    if [ "$shown" != "$expected" ]; then
        diff <(echo "$expected") <(echo "$shown") >&2
        kk_fail "$what"
    fi
}
# Waits up to five seconds for the screen to show exactly this.
wait_for_window() {
    local i
    for ((i = 0; i < 50; i++)); do
        [ "$(kk_screen | sed 's/ *$//')" = "$1" ] && return
        sleep 0.1
    done
}
blank_rows() { local i; for ((i = 0; i < $1; i++)); do echo; done; }

start=$(printf '%s\n%s\n%s\n' "░ ░" "░@░" "░"; blank_rows 22)
expect_window "$start" "the first turn shows more than the start's window"

# the lit cells are light grey, and nothing else of the maze is drawn at all
[ "$(kk_colour_of 2 "░@░")" = 37 ] || kk_fail "the window is not light grey: $(kk_screen -e | sed -n '2{s/\x1b/ESC/g;p}')"

# One step down, measured: what the terminal is sent for it.
bytes="$KK_DIR/step.bytes"
"${KK_TMUX[@]}" pipe-pane -o "cat >>'$bytes'"
sleep 0.2
kk_keys Down
down=$(printf '\n%s\n%s\n%s\n' "░ ░" "░@" "░░░"; blank_rows 21)
wait_for_window "$down"
expect_window "$down" "after a step down the window did not move with the player"
sleep 0.3
"${KK_TMUX[@]}" pipe-pane
echo "bytes sent to the terminal for one maze step: $(wc -c <"$bytes")"

# Into a wall: nothing moves. Right twice along row 3, then into its wall.
kk_keys Down
sleep 0.3
expect_window "$down" "a step into the wall moved the player"
kk_keys Right Right Right
at_3_4=$(printf '\n%s\n%s\n%s\n' "  ░" "   @░" "  ░░░"; blank_rows 21)
wait_for_window "$at_3_4"
sleep 0.3
expect_window "$at_3_4" "the walk along row 3 did not end at its wall, or cells seen before stayed lit"

# Up into row 2, then Esc: the game ends and leaves the maze's screen as it was.
kk_keys Up
at_2_4=$(printf '%s\n%s\n%s\n' "  ░░░" "  ░@" "    ░"; blank_rows 22)
wait_for_window "$at_2_4"
expect_window "$at_2_4" "the step up did not show the window at row 2, column 4"

# Every form of the arrows moves the player, whatever the terminal said it
# sends: CSI and SS3, with and without a modifier.
kk_type "${E}[B"
wait_for_window "$at_3_4"
expect_window "$at_3_4" "a CSI Down did not step down"
kk_type "${E}OA"
wait_for_window "$at_2_4"
expect_window "$at_2_4" "an SS3 Up did not step up"
# A pasted arrow symbol (← has Esc's code), Tab, Ctrl+A, Alt+x, focus
# reports, a mouse click and a paste's markers move nothing and end nothing.
kk_type "←"
kk_type $'\t\x01'
kk_type "${E}x"
kk_type "${E}[I${E}[O${E}[<0;5;5M${E}[200~←${E}[201~"
sleep 0.5
expect_window "$at_2_4" "keys that are no arrows moved the player"
[ -s "$KK_DIR/stty.after" ] && kk_fail "keys that are no Esc ended the game"
kk_type "${E}[1;2B"
wait_for_window "$at_3_4"
expect_window "$at_3_4" "Shift+Down as CSI 1;2B did not step down"
kk_keys Up
wait_for_window "$at_2_4"

kk_keys Escape
status=$(kk_wait_exit)
[ "$status" = 0 ] || kk_fail "the game ended with status $status"
kk_check_stty
kk_wait_for "END-OF-GAME"
expected_end=$(printf '%s\n%s\n%s\n%s' "  ░░░" "  ░@" "    ░" "END-OF-GAME")
shown=$(kk_screen | sed 's/ *$//' | sed '/^$/d')
if [ "$shown" != "$expected_end" ]; then
    diff <(echo "$expected_end") <(echo "$shown") >&2
    kk_fail "the maze's last window did not stay on the screen"
fi
echo "PASS: the maze shows only the player's window, walls hold, CSI and SS3 arrows move, ← is no Esc, Esc ends the game"
