#!/usr/bin/env bash
# Pictures through tmux reach the player in the best form tmux passes on: the
# game runs in a tmux whose client is another tmux's pane, the player's
# terminal. That client has the RGB feature (tmux knows another tmux as its
# terminal), so the opening picture arrives there in colours given directly
# (38;2 / 48;2), not mapped to 256 colours; tmux's own answers alone would
# have given 256.
#
# Usage: tmux_pictures_test.sh GAME_BINARY SOURCE_DIR
set -u
game=$(realpath "$1")
command -v tmux >/dev/null || { echo "FAIL: tmux is not installed" >&2; exit 1; }
work=$(mktemp -d)
cleanup() {
    tmux -S "$work/outer" kill-server >/dev/null 2>&1
    tmux -S "$work/inner" kill-server >/dev/null 2>&1
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
mkdir "$work/game"
echo 'set -g status off' >"$work/outer.conf"

# The colours of the player's terminal (the outer pane) once the picture is up.
picture_colours() {
    local i
    printf 'set -g default-terminal tmux-256color\nset -g status off\n' >"$work/inner.conf"
    # As a player starts it: from a shell in a session their terminal is attached to.
    tmux -S "$work/inner" -f "$work/inner.conf" new-session -d -x 80 -y 25 -c "$work/game"
    tmux -S "$work/outer" -f "$work/outer.conf" new-session -d -x 80 -y 25 "tmux -S '$work/inner' attach"
    for ((i = 0; i < 100; i++)); do
        [ -n "$(tmux -S "$work/inner" list-clients 2>/dev/null)" ] && break
        sleep 0.05
    done
    tmux -S "$work/inner" send-keys "exec '$game'" Enter
    for ((i = 0; i < 100; i++)); do
        tmux -S "$work/outer" capture-pane -e -p >"$work/screen" 2>/dev/null
        [ "$(grep -cE '\[[0-9;]*[34]8;[25];' "$work/screen")" -ge 20 ] && break
        sleep 0.1
    done
    grep -oE '[34]8;[25];' "$work/screen" | sort | uniq -c | sort -rn | head -n1 | awk '{ print $2 }'
}

direct=$(picture_colours)
[ "$direct" = "48;2;" ] || [ "$direct" = "38;2;" ] ||
    fail "with RGB in the client's features the picture came in '$direct', not in direct colours"
echo "PASS: through tmux the picture comes in direct colours to a terminal that has RGB"
