# The elevator keypad in a real 80 x 25 terminal: a saved game with the key card
# is loaded, the card opens the keypad in the elevator hall, and the keypad's
# box characters stand at their cells with the digit just typed lit in red; a
# wrong code on the fifth floor leads back to the hub.
source "$(dirname "$0")/tmux_session.sh" "$1"

E=$'\e'

kk_keycard_save hissi
kk_start 80 25
kk_boot_to_hub
kk_walk_to_keypad hissi

# Nothing below the box: the rows under it are blank.
expected_keypad=$KK_KEYPAD
expect_keypad() {
    local shown
    shown=$(kk_screen | sed 's/ *$//')
    if [ "$shown" != "$expected_keypad" ]; then
        diff <(echo "$expected_keypad") <(echo "$shown") >&2
        kk_fail "$1"
    fi
}
expect_keypad "the keypad is not drawn at its cells"
kk_screen -e | grep -qF "${E}[31m" && kk_fail "a digit is lit before any key"

# Letters and Enter do nothing on the keypad.
kk_type "x"; kk_keys Enter Escape
sleep 0.3
expect_keypad "a key that is no digit changed the keypad"
kk_screen -e | grep -qF "${E}[31m" && kk_fail "a key that is no digit lit something"

# The character at (row, column) of the plain screen, counted from 1.
cell() {
    local line
    line=$(kk_screen | sed -n "$1p")
    LC_ALL=C.UTF-8 bash -c 'printf %s "${1:$2-1:1}"' _ "$line" "$2"
}

# Types a digit and waits until it is lit. The pause between digits ends only
# with a key pressed while it waits, and the digit is lit a moment before (while
# the last tone runs out), so the next key comes a little later.
type_digit() {
    local i
    kk_type "$1"
    for ((i = 0; i < 100; i++)); do
        if kk_screen -e | grep -qF "${E}[31m$1"; then
            sleep 0.3
            return 0
        fi
        sleep 0.1
    done
    kk_fail "the $1 was never lit"
}

# A digit lights red at its cell, and the rest stays light grey.
type_digit 5
expect_keypad "the keypad moved when the 5 was typed"
[ "$(cell 5 5)" = "5" ] || kk_fail "no 5 at row 5, column 5"
mapfile -t rows < <(kk_screen -e)
[[ ${rows[4]} == *"4║${E}[31m5${E}[37m║6"* ]] || kk_fail "the 5 is not the one red cell: ${rows[4]//$E/ESC}"
for r in 1 2 3 4 6 7 8 9 10; do
    [[ ${rows[r - 1]} != *"${E}[31m"* ]] || kk_fail "row $r has red in it: ${rows[r - 1]//$E/ESC}"
done

# The next digit: the 5 goes grey again and the 9 at row 3, column 7 is red.
type_digit 9
[ "$(cell 3 7)" = "9" ] || kk_fail "no 9 at row 3, column 7"
mapfile -t rows < <(kk_screen -e)
[[ ${rows[2]} == *"8║${E}[31m9${E}[37m║"* ]] || kk_fail "the 9 is not red: ${rows[2]//$E/ESC}"
[[ ${rows[4]} != *"${E}[31m"* ]] || kk_fail "the 5 stayed red: ${rows[4]//$E/ESC}"

# Two more digits make a wrong code: straight back to the fifth floor's hub.
type_digit 0
kk_type "0"
kk_wait_for "Minne tahdot mennä?"
kk_wait_for " >"

kk_type "9"; kk_keys Enter
kk_wait_for " 6) QUIT (suositellaan)"
kk_type "6"; kk_keys Enter
status=$(kk_wait_exit)
[ "$status" = 0 ] || kk_fail "the game ended with status $status"
kk_check_stty
echo "PASS: keypad cells, red digit, non-digit keys, wrong code to the hub"
