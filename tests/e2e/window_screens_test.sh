#!/usr/bin/env bash
# The window face on a real X server (Xvfb): `kalvenkuru --window` is started
# with square pixels, keys are typed into its window with xdotool, and
# screenshots of the window are compared with the renderer's pixels for the
# same screens: the opening picture, the hub after start-up and the keypad
# with a red digit. Quitting from the menu, and then a key on the last
# screen, ends the program with status 0.
#
# Usage: window_screens_test.sh GAME_BINARY SOURCE_DIR
set -u
source "$(dirname "$0")/window_session.sh"

# A save with the key card, as the terminal's keypad check makes it.
save="$work/game/hissi"
head -c 4100 /dev/zero >"$save"
put_slot() { printf "$2" | dd of="$save" bs=1 seek=$((($1 - 1) * 128)) conv=notrunc status=none; }
put_slot 25 '\x00\x00\x80\x3f'
put_slot 27 '\x00\x00\xa0\x40'

start_window
typed() { xdotool type --window "$window" --delay 60 "$1"; }

expect_screen opening_picture
keys space  # to the story
sleep 0.5
keys space  # to the help page
sleep 0.5
keys space  # to the hub
expect_screen hub

typed "9"; keys Return; sleep 0.3
typed "2"; keys Return; sleep 0.3
typed "hissi"; keys Return; sleep 0.5
keys space; sleep 0.3
typed "3"; keys Return; sleep 0.3
typed "k"; keys Return; sleep 0.3
typed "magneettikortti"; keys Return; sleep 0.3
typed "kortinlukija"; keys Return; sleep 0.5
typed "5"
expect_screen keypad_red_5

# Three more digits make a wrong code, back to the hub; then quit.
sleep 0.5; typed "0"; sleep 0.5; typed "0"; sleep 0.5; typed "0"; sleep 1
typed "9"; keys Return; sleep 0.5
typed "6"; keys Return
sleep 0.5
keys space 2>/dev/null  # the window may be gone before the key is let go
wait_for_end "QUIT and a key" 5
[ "$end_status" -eq 0 ] || fail "the game ended with status $end_status: $(cat "$work/stderr")"
echo "PASS: the window shows the opening picture, the hub and the keypad's red digit as rendered; QUIT and a key exit 0"
