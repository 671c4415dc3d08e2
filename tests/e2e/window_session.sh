# What the window checks share, sourced after `set -u` with the game binary
# and the source folder as $1 and $2: a display of its own on Xvfb, a work
# folder with a game folder in it, the game started in its window, and
# screenshots compared with the renderer's pixels.
game=$(realpath "$1")
source_dir=$2
fixtures="$source_dir/tests/services/pixels/fixtures"
tools="$(dirname "$game")/../../tests/faces/window"
for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/setup installs it)" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid="" game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Xvfb picks a free display number and tells it.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for ((i = 0; i < 100; i++)); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"
# The display named is not always taking clients yet on a busy machine.
for ((i = 0; i < 100; i++)); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.05; done
xdotool getdisplaygeometry >/dev/null 2>&1 || fail "Xvfb's display $DISPLAY takes no clients$(kill -0 "$xvfb_pid" 2>/dev/null || echo ': Xvfb has ended')"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
mkdir "$work/game"

# Starts the game in its window, in the game folder, with these options.
start_window() {
    (cd "$work/game" && exec "$game" --window --square-pixels "$@") 2>"$work/stderr" &
    game_pid=$!
    window=$(timeout 10 xdotool search --sync --name '^Kalvenkuru$' | head -n1)
    [ -n "$window" ] || fail "no window named Kalvenkuru: $(cat "$work/stderr")"
}

# Waits until a screenshot of the window is the rendered screen.
expect_screen() {
    local fixture="$fixtures/$1.png" i
    for ((i = 0; i < 50; i++)); do
        import -window "$window" "png:$work/shot.png" 2>/dev/null &&
            "$tools/compare_shot" "$work/shot.png" "$fixture" >"$work/compare" && return 0
        sleep 0.2
    done
    cp "$work/shot.png" "window_$1_shot.png" 2>/dev/null
    fail "the window does not show $1: $(cat "$work/compare") (screenshot kept as window_$1_shot.png)"
}
# Waits for the game to end by itself, within $2 seconds (two by default);
# its exit status goes to end_status. $1 says what should have ended it.
wait_for_end() {
    local i
    for ((i = 0; i < ${2:-2} * 10; i++)); do
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$game_pid" 2>/dev/null && fail "$1 did not end the game"
    wait "$game_pid"
    end_status=$?
    game_pid=""
}

keys() { xdotool key --window "$window" --delay 60 "$@"; }
