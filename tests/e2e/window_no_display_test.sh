#!/usr/bin/env bash
# Without a desktop (no X11 or Wayland display) `kalvenkuru --window` ends at
# once with one line on stderr and status 2.
set -u
game=$1
err=$(mktemp)
trap 'rm -f "$err"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 10 "$game" --window </dev/null >/dev/null 2>"$err"
status=$?
if [ "$status" -ne 2 ]; then
  echo "expected exit status 2 without a display, got $status"
  exit 1
fi
if [ "$(wc -l <"$err")" -ne 1 ] || ! grep -q "display" "$err"; then
  echo "expected one line about the display on stderr, got:"
  cat "$err"
  exit 1
fi
echo "no display: exit 2 with: $(cat "$err")"
