#!/usr/bin/env bash
# Without a terminal the game says so in one line and exits with status 2.
set -u
game=$1
err=$(mktemp)
trap 'rm -f "$err"' EXIT
"$game" </dev/null >/dev/null 2>"$err"
status=$?
if [ "$status" -ne 2 ]; then
  echo "expected exit status 2 without a terminal, got $status"
  exit 1
fi
if [ "$(wc -l <"$err")" -ne 1 ] || ! grep -q "terminal" "$err"; then
  echo "expected one line about the terminal on stderr, got:"
  cat "$err"
  exit 1
fi
echo "no terminal: exit 2 with: $(cat "$err")"
