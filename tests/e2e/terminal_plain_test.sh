# Terminals that show less: one without colours tells the opening picture in
# words in the middle of the screen until a key, as does any terminal told to
# show no pictures; one without an alternate screen (the text console) is left
# with the game's last screen written anew from its top row, the shell's
# prompt right below it.
source "$(dirname "$0")/tmux_session.sh" "$1"

beside=$(dirname "$KK_BINARY")
[ -f "$beside/vansu.kuv" ] || kk_fail "the opening picture is not beside the game at $beside"
words="[Kuva: sairaala yöllä rautaisen aidan takana, ikkunoissa valoa; taivaalla nimi Kalvenkuru.]"

# The colours in force where the screen first shows this text, as "fg bg" in
# SGR numbers (39 and 49: the terminal's own), from the screen's sequences.
colours_at() {
    local text before fg=39 bg=49 i
    text=$(kk_screen -e)
    before=${text%%"$1"*}
    while [[ $before =~ $'\e'\[([0-9\;]*)m ]]; do
        before=${before#*"${BASH_REMATCH[0]}"}
        local -a p
        IFS=';' read -ra p <<<"${BASH_REMATCH[1]:-0}"
        for ((i = 0; i < ${#p[@]}; i++)); do
            case ${p[i]} in
                0 | "") fg=39 bg=49 ;;
                3[0-79] | 9[0-7]) fg=${p[i]} ;;
                4[0-79] | 10[0-7]) bg=${p[i]} ;;
                38 | 48)  # 5;n or 2;r;g;b follow
                    local length=3
                    [ "${p[i + 1]}" = 2 ] && length=5
                    local colour
                    colour=$(IFS=';' && echo "${p[*]:i:length}")
                    if [ "${p[i]}" = 38 ]; then fg=$colour; else bg=$colour; fi
                    i=$((i + length - 1)) ;;
            esac
        done
    done
    echo "$fg $bg"
}

# The picture's words, wrapped, centred on the rows around the middle, light
# grey on black as the game's text.
check_words() {
    kk_wait_for "[Kuva: sairaala"
    local shown first last colours
    colours=$(colours_at "[Kuva: sairaala")
    [[ $colours == "37 "@(40|49) || $colours == "39 "@(40|49) ]] ||
        kk_fail "$1: the picture's words are not light grey on black (SGR $colours)"
    shown=$(kk_screen | sed 's/^ *//; s/ *$//' | grep -v '^$' | tr '\n' ' ' | sed 's/ $//')
    [ "$shown" = "$words" ] || kk_fail "$1: the picture's words are not all there is: $shown"
    first=$(kk_screen | grep -n '[^ ]' | head -1 | cut -d: -f1)
    last=$(kk_screen | grep -n '[^ ]' | tail -1 | cut -d: -f1)
    [ "$first" -ge 10 ] && [ "$last" -le 15 ] || kk_fail "$1: the words are on rows $first-$last, not in the middle"
    kk_screen | grep -q '^[^ ]' && kk_fail "$1: the words are not centred"
    sleep 0.5
    kk_screen | grep -qF "[Kuva: sairaala" || kk_fail "$1: the words went away by themselves"
    kk_type "x"
    kk_wait_gone "[Kuva: sairaala"
    kk_wait_for "hipit"
}

KK_ENV="TERM=vt100" kk_start 80 25
check_words "no colours"
kk_stop_server

KK_ENV="KALVENKURU_PICTURES=none" kk_start 80 25
check_words "pictures turned off"
kk_screen -e | grep -qE '48;(5|2);' && kk_fail "picture colours on the screen with pictures turned off"
kk_stop_server

# The option goes before the environment.
KK_ENV="KALVENKURU_PICTURES=truecolour" KK_ARGS="--pictures none" kk_start 80 25
check_words "pictures turned off by the option"
kk_screen -e | grep -qE '48;(5|2);' && kk_fail "picture colours on the screen with pictures turned off"
kk_stop_server

# The text console: no alternate screen. After quitting from the menu, the
# menu stands at the top, END-OF-GAME below it.
rm -f "$KK_DIR/status" "$KK_DIR/stty.after"
KK_ENV="TERM=linux" kk_start 80 25
kk_boot_to_hub
kk_type "9"; kk_keys Enter
kk_wait_for " 6) QUIT (suositellaan)"
kk_type "6"; kk_keys Enter
kk_wait_for "END-OF-GAME"
expected_end=$KK_MENU_AT_QUIT
shown=$(kk_screen | sed 's/ *$//' | head -10)
if [ "$shown" != "$expected_end" ]; then
    diff <(echo "$expected_end") <(echo "$shown") >&2
    kk_fail "without an alternate screen the last screen is not from the top row"
fi
kk_check_stty
echo "PASS: the picture in words without colours or pictures; the last screen from the top without an alternate screen"
