# The automatic save in a real terminal: a game played from its start to the
# basement's hub, then the terminal window closed under it (the game gets
# its hang-up); `kalvenkuru --continue` in a new terminal comes back at the
# basement's hub after the opening picture, with everything carried.
source "$(dirname "$0")/tmux_session.sh" "$1"
source_dir=$2

# A state folder of its own: the player's automatic save is never touched.
export XDG_STATE_HOME="$KK_DIR/state"
KK_ENV="XDG_STATE_HOME=$XDG_STATE_HOME"
automatic_save="$XDG_STATE_HOME/kalvenkuru/automatic-save"

# Answers one question: the line typed and Enter (an empty line is the key
# that ends a pause), then waits for the next screen.
kk_answer() {
    local before
    before=$(kk_screen)
    [ -n "$1" ] && kk_type "$1"
    kk_keys Enter
    kk_settle "$before"
}

kk_start 80 25
kk_boot_to_hub
# The walkthrough's answers from the fifth floor's hub to the elevator's
# keypad; the code's digits are keys of their own.
mapfile -t answers < <(grep -v '^#' "$source_dir/tests/e2e/walkthrough.txt" | tail -n +4)
for answer in "${answers[@]}"; do
    if [ "$answer" = 1396 ]; then
        kk_wait_for "╔═╦═╦═╗"
        for digit in 1 3 9 6; do
            kk_type "$digit"
            sleep 0.3
        done
        break
    fi
    kk_answer "$answer"
done
kk_wait_for "Kellarikerros"
kk_wait_for " 7) *MENU*"

# The window closes: the game is left with no terminal and a hang-up.
pid=$(kk_game_pid)
[ -n "$pid" ] || kk_fail "no game process"
kk_stop_server
for ((i = 0; i < 50; i++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && { kill -KILL "$pid"; echo "FAIL: the game outlived its terminal" >&2; exit 1; }
[ -f "$automatic_save" ] || { echo "FAIL: no automatic save after the terminal closed" >&2; exit 1; }
[ "$(wc -c <"$automatic_save")" -eq 4100 ] || { echo "FAIL: the automatic save is not 4,100 bytes" >&2; exit 1; }
[ -z "$(ls -A "$KK_DIR/game")" ] || { echo "FAIL: files in the game's directory: $(ls "$KK_DIR/game")" >&2; exit 1; }

# Continue: the opening picture, one key, and the basement's hub.
rm -f "$KK_DIR"/stty.* "$KK_DIR/status"
KK_ARGS=--continue kk_start 80 25
kk_settle ""
grep -qF "Kellarikerros" <<<"$KK_SETTLED" && kk_fail "no opening picture before the hub"
kk_keys Space
kk_wait_for "Kellarikerros"
kk_wait_for " 7) *MENU*"
kk_screen | grep -qF "Ohjeet:" && kk_fail "the help was shown on continuing"

# The menu's inventory holds what was carried when the terminal closed.
kk_type "7"; kk_keys Enter
kk_wait_for " 5) Inventaario"
kk_type "5"; kk_keys Enter
kk_wait_for "Tavarat jotka omistat"
inventory=$(kk_screen | sed 's/ *$//')
for item in paristo pamppu magneettikortti peili wcpapru "nuken pää" "nuken torso" rikkihappo \
    "aikakoneen rakennusopas"; do
    grep -qxF "$item" <<<"$inventory" || kk_fail "the inventory lacks $item"
done
echo "PASS: a closed terminal keeps the game; --continue is back at the basement with all nine items"
