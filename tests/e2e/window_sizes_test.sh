#!/usr/bin/env bash
# The window face on a real X server with no window manager (Xvfb): the hub at
# the PC's 4:3 shape in windows of three sizes, each screenshot the golden
# image the renderer's tests check (tests/faces/window/window_sizes_test.cpp):
# narrower than the text screen, wide and low, and larger than once, and
# one stretched past the screen, which is made the screen's size; F11,
# which no window manager carries out, leaves the picture as it was. Then the
# hub in the font --font names.
#
# Usage: window_sizes_test.sh GAME_BINARY SOURCE_DIR
set -u
source "$(dirname "$0")/window_session.sh"

(cd "$work/game" && exec "$game" --window) 2>"$work/stderr" &
game_pid=$!
window=$(timeout 10 xdotool search --sync --name '^Kalvenkuru$' | head -n1)
[ -n "$window" ] || fail "no window named Kalvenkuru: $(cat "$work/stderr")"
keys space; sleep 0.5; keys space; sleep 0.5; keys space  # the picture, the story and the help page

# Waits until a screenshot of the whole window is the golden image, in the
# cursor's visible phase.
expect_window() {
    local fixture="$fixtures/$1.png" i
    for ((i = 0; i < 50; i++)); do
        import -window "$window" "png:$work/shot.png" 2>/dev/null &&
            "$tools/compare_shot" --whole "$work/shot.png" "$fixture" >"$work/compare" && return 0
        sleep 0.2
    done
    cp "$work/shot.png" "window_$1_shot.png" 2>/dev/null
    fail "the window does not show $1: $(cat "$work/compare") (screenshot kept as window_$1_shot.png)"
}

# The screenshot holds what is on the screen: the window goes to its corner.
xdotool windowmove "$window" 0 0
for size in 480x360 1000x500 1024x768; do
    xdotool windowsize "$window" "${size%x*}" "${size#*x}"
    expect_window "hub_$size"
done
# Stretched far past the screen, the window is made the screen's size again:
# its drawing surface costs no more than the screen's.
xdotool windowsize "$window" 10000 10000
sleep 1
geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/ *Geometry: //p')
[ "$geometry" = 1024x768 ] || fail "a window stretched to 10000 x 10000 stayed $geometry, past the screen's 1024 x 768"
expect_window hub_1024x768

# Full screen with no window manager to give it: the window keeps its size,
# and the picture is scaled into it as it is, not cut off.
xdotool windowsize "$window" 480 360
expect_window hub_480x360
keys F11
sleep 0.5
expect_window hub_480x360
keys F11

# The thinner font when asked for, in a window of square pixels.
typed() { xdotool type --window "$window" --delay 60 "$1"; }
typed "9"; keys Return; sleep 0.3; typed "6"; keys Return; sleep 0.5
keys space 2>/dev/null  # the last screen stays until a key
wait "$game_pid"
start_window --font unifont
keys space; sleep 0.5; keys space; sleep 0.5; keys space
expect_screen hub_unifont
echo "PASS: the hub in windows of 480 x 360, 1000 x 500 and 1024 x 768 is the golden image at each size," \
    "also after F11 without a window manager; --font unifont draws it in the thinner font"
