# Ctrl-C, SIGTERM and SIGHUP at the hub end the game cleanly: the terminal
# settings are as before, the hub stays readable, and the exit status tells
# the signal; so do the other signals that end a program unasked (SIGPIPE,
# SIGALRM, SIGUSR1). A terminal that goes away ends the game too.
source "$(dirname "$0")/tmux_session.sh" "$1"

for stop in INT TERM HUP PIPE ALRM USR1; do
    kk_start 80 25
    kk_boot_to_hub
    if [ "$stop" = INT ]; then
        kk_keys C-c
    else
        kill -"$stop" "$(kk_game_pid)"
    fi
    status=$(kk_wait_exit)
    [ "$status" = $((128 + $(kill -l "$stop"))) ] || kk_fail "SIG$stop: exit status $status"
    kk_check_stty
    kk_wait_for "END-OF-GAME"
    kk_screen | sed 's/ *$//' | grep -xF -A20 "                     Kalvenkuru  v. 1.1" |
        grep -qxF " 9) *MENU*" || kk_fail "SIG$stop: the hub did not stay on the screen"
    kk_stop_server
    rm -f "$KK_DIR"/stty.* "$KK_DIR/status"
done

# The window closes under the game: it must end, not wait or spin.
kk_start 80 25
kk_boot_to_hub
pid=$(kk_game_pid)
[ -n "$pid" ] || kk_fail "no game process"
"${KK_TMUX[@]}" kill-server
for ((i = 0; i < 50; i++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && { kill -KILL "$pid"; echo "FAIL: the game outlived its terminal" >&2; exit 1; }
echo "PASS: INT, TERM, HUP, PIPE, ALRM, USR1 and a closed terminal end the game cleanly"
