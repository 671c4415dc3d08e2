# Shared by the end-to-end checks: the game in a private tmux server, run
# from an empty directory by a small shell that records the terminal settings
# before and after, the exit status, and then prints END-OF-GAME and waits, so
# that what the game left on the terminal can be read back.
#
# Usage: source this file with the game binary as $1, then kk_start COLUMNS ROWS.
# The functions act on the session "game", or on the one KK_TARGET names.

KK_BINARY=$(realpath "$1")
KK_DIR=$(mktemp -d)
# The server's socket lives in the private directory: a name of its own in the
# shared socket folder could meet another run's with the same process number.
KK_TMUX=(tmux -u -S "$KK_DIR/tmux.socket" -f "$KK_DIR/tmux.conf")

kk_cleanup() {
    "${KK_TMUX[@]}" kill-server >/dev/null 2>&1
    rm -rf "$KK_DIR"
}
trap kk_cleanup EXIT

if [ ! -x "$KK_BINARY" ]; then
    echo "FAIL: no game binary at $1" >&2
    exit 1
fi
command -v tmux >/dev/null || { echo "FAIL: tmux is not installed" >&2; exit 1; }

cat >"$KK_DIR/tmux.conf" <<'EOF'
set -g default-terminal tmux-256color
set -g status off
set -g history-limit 200
EOF
# The small shell stays after a Ctrl-C that ends the game, as a player's
# interactive shell does, to record what the game left.
# The game is started by a short name: the shell's report of a game a signal
# ended names it, and a long path would push the game's last screen up.
ln -s "$KK_BINARY" "$KK_DIR/kalvenkuru"
cat >"$KK_DIR/run.sh" <<EOF
trap : INT
cd "$KK_DIR/game"
stty -g >"$KK_DIR/stty.before"
"$KK_DIR/kalvenkuru" \${KK_ARGS:-}
echo \$? >"$KK_DIR/status"
stty -g >"$KK_DIR/stty.after"
echo END-OF-GAME
exec sleep 600
EOF
mkdir "$KK_DIR/game"

# Ends the server and waits until it has gone, so that the next kk_start does
# not meet a server still shutting down on the same socket.
kk_stop_server() {
    "${KK_TMUX[@]}" kill-server >/dev/null 2>&1
    for ((i = 0; i < 100; i++)); do
        "${KK_TMUX[@]}" has-session >/dev/null 2>&1 || { rm -f "$KK_DIR/tmux.socket"; return 0; }
        sleep 0.05
    done
}

# KK_ENV may name more variables for the game, as NAME=value words, and
# KK_ARGS its options.
kk_start() {
    # No locale in the environment: the game has to find UTF-8 by itself.
    "${KK_TMUX[@]}" new-session -d -s game -x "$1" -y "$2" \
        "env -u LANG -u LC_ALL -u LC_CTYPE ${KK_ENV:-} KK_ARGS='${KK_ARGS:-}' bash $KK_DIR/run.sh"
}

kk_screen() { "${KK_TMUX[@]}" capture-pane -t "${KK_TARGET:-game}" -p "$@"; }

# The foreground colour the pane shows TEXT in, where it first stands whole on
# ROW (from 1): the SGR number (37, 92, 38;5;n, ...), 39 for the terminal's
# own, or nothing when ROW does not hold TEXT in one colour. The pane's
# colours are read from its capture, where a colour holds until the next one
# is given, across rows too.
kk_colour_of() {
    kk_screen -e | perl -e '
        my ($row, $text) = @ARGV;
        my $fg = "39";
        my $set = sub {
            my @p = split /;/, $_[0], -1;
            @p = ("0") unless @p;
            while (@p) {
                my $n = shift @p;
                if ($n eq "" || $n == 0 || $n == 39) { $fg = "39" }
                elsif (($n >= 30 && $n <= 37) || ($n >= 90 && $n <= 97)) { $fg = $n }
                elsif ($n == 38 && @p && $p[0] == 5) { $fg = join ";", 38, splice(@p, 0, 2) }
                elsif ($n == 38 && @p && $p[0] == 2) { $fg = join ";", 38, splice(@p, 0, 4) }
                elsif ($n == 48) { splice(@p, 0, $p[0] == 5 ? 2 : 4) }
            }
        };
        my $line = 0;
        while (my $shown = <STDIN>) {
            ++$line;
            my $at = $line == $row ? index($shown, $text) : -1;
            my $before = $at >= 0 ? substr($shown, 0, $at) : $shown;
            $set->($1) while $before =~ /\e\[([0-9;]*)m/g;
            if ($line == $row) { print $fg if $at >= 0; last }
        }' "$1" "$2"
}

kk_keys() { "${KK_TMUX[@]}" send-keys -t "${KK_TARGET:-game}" "$@"; }

kk_type() { "${KK_TMUX[@]}" send-keys -t "${KK_TARGET:-game}" -l "$1"; }

kk_resize() { "${KK_TMUX[@]}" resize-window -t "${KK_TARGET:-game}" -x "$1" -y "$2"; }

kk_fail() {
    echo "FAIL: $*" >&2
    echo "--- screen ---" >&2
    kk_screen >&2
    exit 1
}

# Waits until the screen shows this text (a fixed string), for up to 10 s.
kk_wait_for() {
    local i
    for ((i = 0; i < 100; i++)); do
        kk_screen | grep -qF -- "$1" && return 0
        sleep 0.1
    done
    kk_fail "the screen never showed: $1"
}

# Waits until the screen no longer shows this text.
kk_wait_gone() {
    local i
    for ((i = 0; i < 100; i++)); do
        kk_screen | grep -qF -- "$1" || return 0
        sleep 0.1
    done
    kk_fail "the screen still shows: $1"
}

# Waits for the game to end; prints its exit status.
kk_wait_exit() {
    local i
    for ((i = 0; i < 100; i++)); do
        if [ -s "$KK_DIR/stty.after" ]; then
            cat "$KK_DIR/status"
            return 0
        fi
        sleep 0.1
    done
    kk_fail "the game did not end"
}

kk_check_stty() {
    cmp -s "$KK_DIR/stty.before" "$KK_DIR/stty.after" ||
        kk_fail "terminal settings changed: $(cat "$KK_DIR/stty.before") -> $(cat "$KK_DIR/stty.after")"
}

# The game's own process (the child of the shell in the pane).
kk_game_pid() {
    local shell
    shell=$("${KK_TMUX[@]}" display-message -t game -p '#{pane_pid}')
    read -r pid _ <"/proc/$shell/task/$shell/children"
    echo "$pid"
}

# Waits until the screen has settled (the same twice in a row, not blank) on
# something other than the text given; leaves it in KK_SETTLED.
kk_settle() {
    local i previous="" now
    for ((i = 0; i < 100; i++)); do
        now=$(kk_screen)
        if [ "$now" = "$previous" ] && [ "$now" != "$1" ] && [ -n "${now//[[:space:]]/}" ]; then
            KK_SETTLED=$now
            return 0
        fi
        previous=$now
        sleep 0.15
    done
    kk_fail "the screen did not settle on a new screen"
}

# Start-up: the story screen, then the help screen, each until a key (and a
# picture before them, where the game has one), then the fifth-floor hub.
kk_boot_to_hub() {
    local screen="" before_help="" i
    for ((i = 0; i < 4; i++)); do
        kk_settle "$screen"
        before_help=$screen
        screen=$KK_SETTLED
        grep -qF "Ohjeet:" <<<"$screen" && break
        kk_keys Space
    done
    grep -qF "Ohjeet:" <<<"$screen" || kk_fail "no help screen at start-up"
    [ "$(grep -c '[^[:space:]]' <<<"$before_help")" -ge 5 ] ||
        kk_fail "no story before the help screen: $before_help"
    LC_ALL=C.UTF-8 grep -qE '[a-zäö]{5}' <<<"$before_help" ||
        kk_fail "the screen before the help is no story: $before_help"
    grep -qF "Kalvenkuru  v. 1.1" <<<"$before_help" && kk_fail "the hub came before the help"
    kk_keys Space
    kk_wait_for "Kalvenkuru  v. 1.1"
    kk_settle "$screen"
}

# A save as the game writes it, 4,100 bytes, in the game's directory under the
# name given: slot n's value, a little-endian float, at byte (n - 1) * 128. The
# key card (slot 25) is carried, the elevator is not unlocked yet (slot 26
# stays 0) and the floor (slot 27) is 5.
kk_keycard_save() {
    local save="$KK_DIR/game/$1"
    head -c 4100 /dev/zero >"$save"
    printf '\x00\x00\x80\x3f' | dd of="$save" bs=1 seek=$(((25 - 1) * 128)) conv=notrunc status=none
    printf '\x00\x00\xa0\x40' | dd of="$save" bs=1 seek=$(((27 - 1) * 128)) conv=notrunc status=none
    [ "$(wc -c <"$save")" -eq 4100 ] || kk_fail "the save file is not 4,100 bytes"
}

# From the fifth-floor hub: loads the save named and opens the elevator's
# keypad with the key card.
kk_walk_to_keypad() {
    kk_type "9"; kk_keys Enter
    kk_wait_for " 2) Load"
    kk_type "2"; kk_keys Enter
    kk_wait_for "LOAD GAME NIMI"
    kk_type "$1"; kk_keys Enter
    kk_wait_for "Loudaus suoritettu"
    kk_keys Space
    kk_wait_for "Minne tahdot mennä?"
    kk_type "3"; kk_keys Enter
    kk_wait_for "Mitä haluat tehdä ?"
    kk_type "k"; kk_keys Enter
    kk_wait_for "Mitä haluat käyttää ?"
    kk_type "magneettikortti"; kk_keys Enter
    kk_wait_for "Mihin haluat käyttää ?"
    kk_type "kortinlukija"; kk_keys Enter
    kk_wait_for "╔═╦═╦═╗"
}

# The keypad's box as the plain screen shows it, rows 1 to 10.
KK_KEYPAD=$(cat <<'KEYPAD'

 ╔═╦═╦═╗
 ║7║8║9║
 ╠═╬═╬═╣
 ║4║5║6║
 ╠═╬═╬═╣
 ║1║2║3║
 ╠═╬═╬═╣
 ║0║·║·║
 ╚═╩═╩═╝
KEYPAD
)

# The game menu as the last screen, with the quit typed, and the shell's line after it.
KK_MENU_AT_QUIT=$(cat <<'END'
Menu
▀▀▀▀
 1) Save
 2) Load
 3) Ohje
 4) Tarina
 5) Inventaario
 6) QUIT (suositellaan)
>>> 6
END-OF-GAME
END
)
