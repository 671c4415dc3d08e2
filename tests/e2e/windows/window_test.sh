#!/usr/bin/env bash
# The Windows program's window under Wine on Xvfb, started as from the desktop
# (kalvenkuru.exe with no face asked for: the window is the default): its
# screenshots are the renderer's pixels for the opening picture and the hub,
# and QUIT from the menu and a key close it with status 0.
#
# Usage: window_test.sh LINUX_GAME SOURCE_DIR
set -u
source "$(dirname "$0")/../window_session.sh"
[ -x "$WINDOWS_GAME/kalvenkuru.exe" ] || fail "no Windows program in $WINDOWS_GAME (scripts/build-windows)"

# A Wine server left from a check without a display would keep its desktop.
wineserver -w
start=$(date +%s%N)
# Through start, as the desktop starts a program: without standard streams.
(cd "$work/game" && exec wine start /wait /unix "$WINDOWS_GAME/kalvenkuru.exe" --square-pixels) </dev/null >"$work/stdout" 2>"$work/stderr" &
game_pid=$!
window=$(timeout 30 xdotool search --sync --name '^Kalvenkuru$' | head -n1)
[ -n "$window" ] || fail "no window named Kalvenkuru: $(cat "$work/stderr" "$work/stdout")"
expect_screen opening_picture
echo "the window showed the opening picture $((($(date +%s%N) - start) / 1000000)) ms after the start"
keys space; sleep 0.5
keys space; sleep 0.5
keys space
expect_screen hub

xdotool type --window "$window" --delay 60 "9"; keys Return; sleep 0.5
xdotool type --window "$window" --delay 60 "6"; keys Return
# The last screen stays until a key.
sleep 0.5
keys space 2>/dev/null  # the window may be gone before the key is let go
wait_for_end "QUIT and a key" 10
[ "$end_status" -eq 0 ] || fail "the game ended with status $end_status: $(cat "$work/stderr")"
echo "PASS: the Windows window shows the opening picture and the hub as rendered; QUIT and a key exit 0"
