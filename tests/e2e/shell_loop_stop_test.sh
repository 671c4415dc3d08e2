# Ctrl-C stops a shell's loop around the game, as it stops any program the
# loop runs: the game, in the terminal face and in the plain face, keeps what
# was picked up and then ends by the signal itself, so the shell ends the loop
# instead of starting the second game.
source "$(dirname "$0")/tmux_session.sh" "$1"

cat >"$KK_DIR/loop.sh" <<EOF
cd "$KK_DIR/game"
for i in 1 2; do
    echo "game \$i" >>"$KK_DIR/started"
    "$KK_BINARY" \$FACE
done
EOF

for face in "" --plain; do
    what="the ${face:---terminal} face"
    export XDG_STATE_HOME="$KK_DIR/state${face}"
    rm -f "$KK_DIR/started"
    "${KK_TMUX[@]}" new-session -d -s game -x 80 -y 25 \
        "env -u LANG -u LC_ALL -u LC_CTYPE XDG_STATE_HOME='$XDG_STATE_HOME' FACE='$face' bash $KK_DIR/loop.sh"
    # Start-up to the hub, then the cleaning closet's fertiliser sack taken.
    if [ -z "$face" ]; then
        kk_boot_to_hub
    else
        for ((i = 0; i < 5; i++)); do
            kk_screen | grep -qF " 9) *MENU*" && break
            kk_keys Enter
            sleep 0.5
        done
    fi
    kk_wait_for " 9) *MENU*"
    kk_type "4"; kk_keys Enter
    kk_wait_for "Mikä on siirtosi ?"
    kk_type "t"; kk_keys Enter
    kk_wait_for "Mitä haluat kopeloida ?"
    kk_type "1"; kk_keys Enter
    kk_wait_for "Otat typpipitoisen lannoitesäkin."
    kk_keys Enter
    sleep 0.5
    kk_keys C-c
    for ((i = 0; i < 50; i++)); do
        "${KK_TMUX[@]}" has-session -t game 2>/dev/null || break
        sleep 0.1
    done
    started=$(cat "$KK_DIR/started")
    "${KK_TMUX[@]}" has-session -t game 2>/dev/null && kk_fail "$what: the loop went on after Ctrl-C ($started)"
    [ "$started" = "game 1" ] || kk_fail "$what: the loop started another game after Ctrl-C ($started)"
    kk_stop_server
    carried=$(printf '\n9\n5\n\n' | (cd "$KK_DIR/game" && "$KK_BINARY" --plain --continue) |
        grep -A12 "^Tavarat jotka omistat")
    grep -q "^lannoite" <<<"$carried" || kk_fail "$what: Ctrl-C did not keep what was carried: $carried"
done
echo "PASS: Ctrl-C ends a shell's loop around the terminal and plain faces, and keeps the game"
