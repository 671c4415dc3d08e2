#!/usr/bin/env bash
# The window face's peak memory on Xvfb (a screen of 1024 x 768, no window
# manager), beside its goal: at the hub as it opens, and once the window has
# been stretched to 10000 x 10000, which the game makes the screen's size
# again. Prints figures; asserts nothing.
#
#   bench/window_memory.sh BUILD   (a build of scripts/test)
set -u
build=$(realpath "${1:-build-test}")
game="$build/src/app/kalvenkuru"
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/setup installs it)" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for ((i = 0; i < 100; i++)); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")" SDL_AUDIODRIVER=dummy XDG_STATE_HOME="$work/state"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

# Peak memory (VmHWM) of one game, stretched to the size given or left as it opens.
peak_with() {
    (cd "$work" && exec "$game" --window) 2>/dev/null &
    local pid=$! window
    window=$(timeout 10 xdotool search --sync --name '^Kalvenkuru$' | head -n1)
    xdotool key --window "$window" --delay 300 space space space
    sleep 0.5
    if [ -n "$1" ]; then
        xdotool windowsize "$window" "${1%x*}" "${1#*x}"
        sleep 1
        xdotool key --window "$window" space  # a redraw after the stretch
        sleep 0.5
    fi
    sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$pid/status"
    kill -TERM "$pid"
    wait "$pid" 2>/dev/null
}

printf '%-52s %8s   %s\n' "peak memory at the hub" "$(($(peak_with "") / 1024)) MB" "(goal: under 64 MB)"
printf '%-52s %8s   %s\n' "peak memory with the window stretched to 10000 x 10000" \
    "$(($(peak_with 10000x10000) / 1024)) MB" "(goal: under 64 MB, as at the hub; 397 MB before the cap)"
