# A player's first minutes in an 80 x 25 terminal: start-up to the fifth-floor
# hub, its text and colours, an answer with ä, the menu's quit; afterwards the
# last screen is still readable and the terminal is as it was.
source "$(dirname "$0")/tmux_session.sh" "$1"

E=$'\e'
kk_start 80 25
kk_boot_to_hub

expected_hub=$(cat <<'HUB'
                     Kalvenkuru  v. 1.1
                     ▀▀▀▀▀▀▀▀▀▀
Kerros :  5
▀▀▀▀▀▀▀▀▀▀▀
···
Olet viidennessä kerroksessa. Välttelet vartijaa, joka on kiertelee käytäviä kui
n korppikotka haaskaa. Käytävällä vaeltaa myös muutama sielunsa hukannut eliö. N
enääsi kantautuu haju, jonka tunnistat ehdaksi paskaksi...
···
Minne tahdot mennä?
▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀
 1) Toiletti
 2) Lepohuone
 3) Hissi
 4) Siivouskomero
 5) Kuulusteluhuone
 6) Hullun huone #1
 7) Hullun huone #2 (sinun huoneesi)
 8) Vartijan koppi
 9) *MENU*
 >




HUB
)
shown=$(kk_screen | sed 's/ *$//')
if [ "$shown" != "$expected_hub" ]; then
    diff <(echo "$expected_hub") <(echo "$shown") >&2
    kk_fail "the hub is not drawn as it should be"
fi
[ "$(kk_screen | wc -l)" -eq 25 ] || kk_fail "the pane is not 25 rows"

# Colours, row by row: cyan title underline of exactly 10, blue floor underline
# of 11, cyan dots, light-blue question underline of 19, green prompt, light
# grey text, all on black.
mapfile -t rows < <(kk_screen -e)
has() { [[ ${rows[$1 - 1]} == *"$2"* ]] || kk_fail "row $1 lacks ${2//$E/ESC}: ${rows[$1 - 1]//$E/ESC}"; }
in_colour() {
    local shown
    shown=$(kk_colour_of "$1" "$3")
    [ "$shown" = "$2" ] || kk_fail "row $1 does not show \"$3\" in colour $2 (${shown:-not whole}): ${rows[$1 - 1]//$E/ESC}"
}
lacks() { [[ ${rows[$1 - 1]} != *"$2"* ]] || kk_fail "row $1 has ${2//$E/ESC}: ${rows[$1 - 1]//$E/ESC}"; }
has 1 "${E}[40m"
in_colour 1 37 "Kalvenkuru  v. 1.1"
in_colour 2 36 "▀▀▀▀▀▀▀▀▀▀"
lacks 2 "▀▀▀▀▀▀▀▀▀▀▀"
in_colour 3 37 "Kerros :  5"
in_colour 4 34 "▀▀▀▀▀▀▀▀▀▀▀"
lacks 4 "▀▀▀▀▀▀▀▀▀▀▀▀"
in_colour 5 36 "···"
in_colour 9 36 "···"
in_colour 10 37 "Minne tahdot mennä?"
in_colour 11 94 "▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀"
lacks 11 "▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀"
in_colour 12 37 "1) Toiletti"
in_colour 21 32 ">"
cursor=$("${KK_TMUX[@]}" display-message -t game -p '#{cursor_y},#{cursor_x}')
[ "$cursor" = "20,2" ] || kk_fail "the cursor is at $cursor, not after the prompt"

# An answer typed with ä is echoed in green; an unknown answer waits for a key.
kk_type "käsi"
kk_wait_for " >käsi"
mapfile -t rows < <(kk_screen -e)
in_colour 21 32 ">käsi"
kk_keys Enter
sleep 0.3
kk_screen | grep -qF " >käsi" || kk_fail "the answer went before the key wait"

# The key that ends the wait is the first key of the next answer.
kk_type "9"
kk_wait_gone " >käsi"
kk_wait_for " >9"
kk_keys Enter
kk_wait_for " 6) QUIT (suositellaan)"
kk_type "6"
kk_keys Enter
status=$(kk_wait_exit)
[ "$status" = 0 ] || kk_fail "the game ended with status $status"
kk_check_stty

expected_end=$KK_MENU_AT_QUIT
kk_wait_for "END-OF-GAME"
shown=$(kk_screen | sed 's/ *$//' | sed '/^$/d')
if [ "$shown" != "$expected_end" ]; then
    diff <(echo "$expected_end") <(echo "$shown") >&2
    kk_fail "the last screen did not stay above the prompt"
fi
echo "PASS: hub, colours, ä, quit, last screen, stty"
