#!/usr/bin/env bash
# A file-size limit smaller than a save (ulimit -f): the save and the
# automatic save fail as on a full disk, told as "Disk full" on the save
# screen and after the game, and the game goes on; in the terminal face the
# terminal's settings are given back at the end.
source "$(dirname "$0")/tmux_session.sh" "$1"

export XDG_STATE_HOME="$KK_DIR/state"
# bash counts the limit in blocks of 1,024 bytes: a save is 4,100.
"${KK_TMUX[@]}" new-session -d -s game -x 80 -y 25 \
    "cd '$KK_DIR/game' && stty -g >'$KK_DIR/stty.before';
     (ulimit -f 1; exec env XDG_STATE_HOME='$XDG_STATE_HOME' '$KK_BINARY' 2>'$KK_DIR/err');
     echo \$? >'$KK_DIR/status'; stty -g >'$KK_DIR/stty.after'; echo END-OF-GAME; exec sleep 600"
kk_boot_to_hub
kk_type "9"; kk_keys Enter
kk_wait_for " 1) Save"
kk_type "1"; kk_keys Enter
kk_wait_for "SHAVE GAME NIMI"
kk_type "peli"; kk_keys Enter
kk_wait_for "Disk full"
kk_keys Space
kk_wait_for "Minne tahdot mennä?"
kk_type "9"; kk_keys Enter
kk_wait_for "6) QUIT (suositellaan)"
kk_type "6"; kk_keys Enter
status=$(kk_wait_exit)
[ "$status" = 0 ] || kk_fail "terminal: exit status $status"
kk_check_stty
grep -q "automatic save could not be written.*Disk full" "$KK_DIR/err" ||
    kk_fail "terminal: the automatic save's failure was not told: $(cat "$KK_DIR/err")"
[ -s "$KK_DIR/game/peli" ] && kk_fail "terminal: a cut save was left"

# The plain face through a pipe: the same words, and the game plays on.
rm -rf "$XDG_STATE_HOME"
# Its text goes through a pipe, which the limit does not touch.
(ulimit -f 1; cd "$KK_DIR/game" && printf '\n\n\n9\n1\npeli\n\n7\n' | exec "$KK_BINARY" --plain 2>"$KK_DIR/err") |
    cat >"$KK_DIR/out"
status=${PIPESTATUS[0]}
[ "$status" = 0 ] || kk_fail "plain: exit status $status"
grep -q "^Disk full" "$KK_DIR/out" || kk_fail "plain: the save's failure was not told"
grep -q "Ovi on lukossa" "$KK_DIR/out" || kk_fail "plain: the game did not go on after the failed save"
grep -q "automatic save could not be written.*Disk full" "$KK_DIR/err" ||
    kk_fail "plain: the automatic save's failure was not told: $(cat "$KK_DIR/err")"
echo "PASS: a file-size limit fails the saves as a full disk, and the game goes on"
