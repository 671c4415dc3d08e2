#!/usr/bin/env bash
# What the window face costs the machine, measured as the player meets it:
# the whole game process (`kalvenkuru --window`, every thread, from the run
# time and the sleeps the kernel counts for each) on Xvfb, the window
# as it opens on the screen given, at the fifth-floor hub:
#
#   - CPU and wake-ups a second while the game waits at the prompt (the
#     cursor's blink is all that should happen);
#   - CPU per key while keys are typed at the prompt, a letter and Backspace
#     in turn, the blink going on meanwhile.
#
# Prints figures beside their goals; asserts nothing. Pin it to cores to
# compare runs, e.g. `taskset -c 2,3 bench/window_work.sh build-test`.
#
#   bench/window_work.sh BUILD [SECONDS [KEYS]]   (a build of scripts/test)
set -u
build=$(realpath "${1:-build-test}")
seconds=${2:-10}
keys=${3:-400}
game="$build/src/app/kalvenkuru"
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/setup installs it)" >&2; exit 1; }
done
work=$(mktemp -d)
xvfb="" pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT

# Nanoseconds run and wake-ups so far, summed over every thread: a wake-up is
# a voluntary context switch, a sleep the thread was woken from (a thread
# that the machine's other work pushes aside is not woken for the game).
usage() {
    local task run switches=0 total=0 line
    for task in /proc/"$pid"/task/*; do
        read -r run _ <"$task/schedstat" || continue
        total=$((total + run))
        while read -r line; do
            case $line in voluntary_ctxt_switches:*) switches=$((switches + ${line##*:})) ;; esac
        done <"$task/status"
    done
    echo "$total $switches"
}

# CPU milliseconds from nanoseconds over a count, to two places.
per() { awk -v ns="$1" -v n="$2" 'BEGIN { printf "%.2f", ns / 1e6 / n }'; }

measure_on() {
    local screen=$1 i
    : >"$work/display"
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    exec 3>&-
    for ((i = 0; i < 100; i++)); do [ -s "$work/display" ] && break; sleep 0.05; done
    export DISPLAY=":$(head -n1 "$work/display")" SDL_AUDIODRIVER=dummy XDG_STATE_HOME="$work/state"
    unset WAYLAND_DISPLAY SDL_VIDEODRIVER
    mkdir -p "$work/game"
    (cd "$work/game" && exec "$game" --window) 2>/dev/null &
    pid=$!
    local window
    window=$(timeout 10 xdotool search --sync --name '^Kalvenkuru$' | head -n1)
    [ -n "$window" ] || { echo "the window did not open" >&2; exit 1; }
    xdotool key --window "$window" --delay 300 space space space  # to the hub
    sleep 2
    local size
    size=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')

    local before after
    read -r -a before <<<"$(usage)"
    sleep "$seconds"
    read -r -a after <<<"$(usage)"
    local rest_ns=$((after[0] - before[0])) rest_switches=$((after[1] - before[1]))

    local typed=()
    for ((i = 0; i < keys / 2; i++)); do typed+=(a BackSpace); done
    read -r -a before <<<"$(usage)"
    xdotool key --window "$window" --delay 20 "${typed[@]}"
    sleep 1  # the last keys are handled
    read -r -a after <<<"$(usage)"
    local key_ns=$((after[0] - before[0]))

    echo "on a screen of $screen, the window at $size:"
    printf '  %-44s %8s ms   %s\n' "CPU per second waiting at the hub" "$(per "$rest_ns" "$seconds")" "(goal: at most 1)"
    printf '  %-44s %8s      %s\n' "wake-ups per second waiting, every thread" \
        "$(awk -v n="$rest_switches" -v s="$seconds" 'BEGIN { printf "%.1f", n / s }')" "(goal: at most 4, the blink)"
    printf '  %-44s %8s ms   %s\n' "CPU per key typed at the prompt" "$(per "$key_ns" "$keys")" "(goal: at most 0.3)"
    kill -TERM "$pid"
    wait "$pid" 2>/dev/null
    pid=""
    kill "$xvfb"
    wait "$xvfb" 2>/dev/null
    xvfb=""
    rm -rf "$work/game" "$work/state"
}

measure_on 1024x768
measure_on 1920x1080
