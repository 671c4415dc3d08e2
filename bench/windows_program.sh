#!/usr/bin/env bash
# Figures for the Windows program, beside their goals: the zip's size, the
# time from starting kalvenkuru.exe under Wine to its first frame on Xvfb (the
# opening picture, as a screenshot shows it), and the CPU time of the whole
# walkthrough through the plain face under Wine against the Linux program.
# Prints figures; asserts nothing.
#
#   bench/windows_program.sh BUILD   (a build of scripts/test: BUILD/windows holds the Windows program)
set -u
build=$(realpath "${1:-build-test}")
root=$(cd "$(dirname "$0")/.." && pwd)
windows="$build/windows"
zip=$(ls "$windows"/kalvenkuru-*-windows-x86_64.zip 2>/dev/null | head -n1)
[ -n "$zip" ] || { echo "no Windows zip in $windows: ninja -C $build windows_program" >&2; exit 1; }
export WINEPREFIX="$windows/wine-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" SDL_AUDIODRIVER=dummy
program="$windows/unzipped/kalvenkuru"
[ -f "$WINEPREFIX/system.reg" ] || wineboot -i >/dev/null 2>&1
wineserver -w

printf '%-44s %8s   %s\n' "zip size" "$(($(stat -c %s "$zip") / 1024)) KB" "(goal: under 4 MB)"

# CPU seconds of a command and its children.
cpu_of() {
    local TIMEFORMAT='%3U %3S'
    { time "$@" >/dev/null 2>&1; } 2>&1 | tail -n1 | awk '{printf "%.2f", $1 + $2}'
}
# CPU seconds the prefix's Wine server has used so far (it lingers 10 s after
# its last program, so one server serves the whole walkthrough).
server_cpu() {
    local server
    server=$(pgrep -n -x wineserver || true)
    [ -n "$server" ] && awk -v hz="$(getconf CLK_TCK)" '{printf "%.2f", ($14 + $15) / hz}' "/proc/$server/stat" || echo 0
}
answers=$(mktemp)
grep -v '^#' "$root/tests/e2e/walkthrough.txt" >"$answers"
state=$(mktemp -d)
linux_cpu=$(XDG_STATE_HOME="$state" cpu_of sh -c "'$build/src/app/kalvenkuru' --seed 5 <'$answers'")
wineserver -p10
server_before=$(server_cpu)
wine_cpu=$(cpu_of sh -c "wine '$program/kalvenkuru.com' --seed 5 <'$answers'")
server_after=$(server_cpu)
wine_cpu=$(awk -v p="$wine_cpu" -v a="$server_after" -v b="$server_before" 'BEGIN {printf "%.2f", p + a - b}')
printf '%-44s %8s s  %s\n' "walkthrough CPU, Linux program" "$linux_cpu" ""
printf '%-44s %8s s  %s\n' "walkthrough CPU, Windows program under Wine" "$wine_cpu" "(goal: within 1 s of Linux; with the Wine server's)"

# Start to the first frame: Xvfb, the program started as from the desktop,
# screenshots until one is the opening picture.
tools="$build/tests/faces/window"
work=$(mktemp -d)
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for ((i = 0; i < 100; i++)); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"
wineserver -w  # a server of the plain runs above keeps a desktop without a display
start=$(date +%s%N)
(cd "$work" && exec wine start /wait /unix "$program/kalvenkuru.exe" --square-pixels) </dev/null >/dev/null 2>&1 &
game=$!
first_frame=""
for ((i = 0; i < 600; i++)); do
    window=$(xdotool search --name '^Kalvenkuru$' 2>/dev/null | head -n1)
    if [ -n "$window" ] && import -window "$window" "png:$work/shot.png" 2>/dev/null &&
        "$tools/compare_shot" "$work/shot.png" "$root/tests/services/pixels/fixtures/opening_picture.png" >/dev/null; then
        first_frame=$((($(date +%s%N) - start) / 1000000))
        break
    fi
    sleep 0.02
done
printf '%-44s %8s ms  %s\n' "start to the first frame under Wine" "${first_frame:-none}" "(goal: under 2000 ms)"
# Out through the menu, as a player leaves.
if [ -n "$first_frame" ]; then
    xdotool key --window "$window" --delay 300 space space space 9 Return 6 Return 2>/dev/null
    for ((i = 0; i < 100; i++)); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
fi
kill "$game" 2>/dev/null
kill "$xvfb" 2>/dev/null
rm -rf "$work" "$state" "$answers"
