# A window smaller than 80 x 24 shows a request to enlarge it, keys typed then
# are not taken as answers, and the game goes on once the window is large
# enough; in a larger window the game keeps to the top-left 80 x 25.
source "$(dirname "$0")/tmux_session.sh" "$1"

kk_start 60 20
kk_wait_for "Suurenna ikkunaa: Kalvenkuru tarvitsee vähintään 80 × 24"
kk_wait_for "Nyt ikkunassa on 60 × 20."
kk_type "x"
sleep 0.5
kk_screen | grep -qF "Suurenna ikkunaa" || kk_fail "the request went away in a small window"

kk_resize 80 25
kk_wait_gone "Suurenna ikkunaa"
kk_settle ""
first_screen=$KK_SETTLED
# The key typed in the small window passed nothing: the first start-up screen
# is the one a game started at 80 x 25 shows.
"${KK_TMUX[@]}" new-session -d -s reference -x 80 -y 25 "cd '$KK_DIR/game' && '$KK_BINARY'"
KK_TARGET=reference kk_settle ""
[ "$first_screen" = "$KK_SETTLED" ] || kk_fail "the key typed in the small window was taken"
"${KK_TMUX[@]}" kill-session -t reference

kk_boot_to_hub
kk_resize 100 30
kk_wait_for " 9) *MENU*"
sleep 0.3
kk_screen | head -n 1 | grep -qxF "                     Kalvenkuru  v. 1.1" ||
    kk_fail "the hub is not at the top-left"
[ -z "$(kk_screen | sed -n '26,30p' | tr -d ' ')" ] || kk_fail "rows below 25 are not blank"
kk_screen | sed 's/ *$//' | LC_ALL=C.UTF-8 grep -qE '^.{81}' && kk_fail "columns right of 80 are not blank"

# Shrinking mid-game and growing back draws the hub again, unharmed.
kk_resize 79 25
kk_wait_for "79 × 25."
kk_resize 80 25
kk_wait_for " 9) *MENU*"
kk_type "7"
kk_keys Enter
kk_wait_for "Ovi on lukossa, eikä sinulla muutenkaan ole halua palata sinne."

# A shell's COLUMNS and LINES from a smaller window: the terminal's own size
# counts, so no request to enlarge it.
"${KK_TMUX[@]}" new-session -d -s exported -x 80 -y 25 "cd '$KK_DIR/game' && COLUMNS=40 LINES=10 '$KK_BINARY'"
KK_TARGET=exported kk_settle ""
grep -qF "Suurenna ikkunaa" <<<"$KK_SETTLED" && KK_TARGET=exported kk_fail "COLUMNS and LINES were believed"
KK_TARGET=exported kk_boot_to_hub
echo "PASS: size request, resize, hub drawn again, exported sizes not believed"
