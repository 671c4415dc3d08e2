# Pasting in a real terminal (tmux): at a prompt that is waiting, an answer
# sent in one write is echoed whole and answered; a hundred keys pasted into
# the pause after it were typed while the game was busy, so the next prompt
# gets the first 15 and the terminal's bell rings once for the rest.
source "$(dirname "$0")/tmux_session.sh" "$1"

# No loudspeaker opens, so the game's beeps ring the terminal's bell.
KK_ENV="SDL_AUDIODRIVER=no-such-driver"
kk_start 80 25
kk_boot_to_hub

# tmux pastes its buffer in one write, a line end as Enter.
kk_paste() {
    "${KK_TMUX[@]}" set-buffer -b paste -- "$1"
    "${KK_TMUX[@]}" paste-buffer -d -b paste -t game
}
prompt_line() { kk_screen | sed 's/ *$//' | grep -xF -- "$1" >/dev/null; }

kk_type "3"; kk_keys Enter
kk_wait_for "Mitä haluat tehdä ?"
kk_type "l"; kk_keys Enter
kk_wait_for "Mitä haluat lukea ?"
kk_paste $'aikakoneen rakennusopas\n'
kk_wait_for "Kirjassa on vain yksi lause"
prompt_line "Mitä haluat lukea ? aikakoneen rakennusopas" || kk_fail "the pasted answer was not echoed whole"

# The book's text waits in a pause; what reaches the terminal from here on is kept.
"${KK_TMUX[@]}" pipe-pane -t game -o "cat >>'$KK_DIR/output'"
sleep 0.3
kk_paste "$(printf 'k%.0s' {1..100})"
kk_wait_for "Mitä haluat tehdä ? kkkkkkkkkkkkkkk"
sleep 0.5
prompt_line "Mitä haluat tehdä ? $(printf 'k%.0s' {1..15})" || kk_fail "the prompt after the pause did not get 15 keys"
bells=$(tr -cd '\a' <"$KK_DIR/output" | wc -c)
[ "$bells" -eq 1 ] || kk_fail "the bell rang $bells times for the keys beyond 15, not once"
echo "PASS: a pasted answer reaches a waiting prompt whole; a paste into a pause keeps 15 keys and rings the bell once"
