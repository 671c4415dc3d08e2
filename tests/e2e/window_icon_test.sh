#!/usr/bin/env bash
# The window carries the game's icon itself (_NET_WM_ICON on X11), for
# window managers and task bars that do not look it up from the desktop entry.
#
# Usage: window_icon_test.sh GAME_BINARY SOURCE_DIR
set -u
source "$(dirname "$0")/window_session.sh"
command -v xprop >/dev/null || fail "xprop is missing (scripts/setup installs it)"
start_window
icon=$(xprop -id "$window" -notype 32c _NET_WM_ICON)
# Width and height come first, then one ARGB value a pixel.
[[ "$icon" =~ _NET_WM_ICON\ =\ 64,\ 64,\ (.*) ]] || fail "the window has no 64 x 64 icon: $icon"
pixels=$(tr -cd ',' <<<"${BASH_REMATCH[1]}" | wc -c)
[ "$((pixels + 1))" -eq $((64 * 64)) ] || fail "the icon holds $((pixels + 1)) pixels, not 64 x 64"
echo "the window carries its 64 x 64 icon"
