# A terminal that cannot place the cursor (TERM=dumb, as in an editor's
# shell) or whose type is unknown gets the plain face, with one line on
# standard error saying why; the game is played in it as in any plain
# terminal. The terminal face asked for by name is refused there.
source "$(dirname "$0")/tmux_session.sh" "$1"

# Ends a run and leaves the session ready for the next.
next_run() {
    kk_stop_server
    rm -f "$KK_DIR"/stty.* "$KK_DIR/status"
}

KK_ENV="TERM=dumb" kk_start 80 25
kk_wait_for "[Kuva: sairaala"
note='kalvenkuru: the terminal of type "dumb" cannot place the cursor; the game plays in the plain face'
[ "$(kk_screen -J | head -1 | sed 's/ *$//')" = "$note" ] || kk_fail "the first line is not the note: $note"
kk_keys Enter
kk_wait_for "Nyt on aika lähteä."
kk_keys Enter
kk_wait_for "Ohjeet:"
kk_keys Enter
kk_wait_for "Minne tahdot mennä?"
kk_type "4"; kk_keys Enter
kk_wait_for "Siivouskomero on täynnä"
kk_screen -e | grep -q $'\e\\[' && kk_fail "the plain face drew in colours or moved the cursor"
kk_keys C-d
status=$(kk_wait_exit)
[ "$status" = 0 ] || kk_fail "TERM=dumb: the end of input gave status $status"
kk_check_stty
[ "$(kk_screen -J -S - | grep -c "kalvenkuru:")" = 1 ] || kk_fail "TERM=dumb: more than the one note on standard error"
next_run

KK_ENV="TERM=no-such-terminal" kk_start 80 25
kk_wait_for "[Kuva: sairaala"
kk_screen -J | head -1 | grep -qF 'unknown terminal type "no-such-terminal"; the game plays in the plain face' ||
    kk_fail "an unknown terminal type did not say it plays in the plain face"
kk_keys C-d
status=$(kk_wait_exit)
[ "$status" = 0 ] || kk_fail "an unknown terminal type: the end of input gave status $status"
next_run

KK_ENV="TERM=dumb" KK_ARGS="--terminal" kk_start 80 25
status=$(kk_wait_exit)
[ "$status" = 2 ] || kk_fail "--terminal with TERM=dumb: status $status, not 2"
kk_wait_for 'kalvenkuru: the terminal of type "dumb" cannot place the cursor'
kk_screen | grep -qF "[Kuva:" && kk_fail "--terminal with TERM=dumb played in the plain face"
kk_check_stty
echo "PASS: TERM=dumb and an unknown terminal play in the plain face with a note; --terminal there is refused"
