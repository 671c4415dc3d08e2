#!/usr/bin/env bash
# Without a terminal the game plays in the plain face: from /dev/null it shows
# its first text and ends cleanly at the end of input. Only the terminal face,
# asked for by name, refuses, in one line.
set -u
game=$1
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
fail() {
  echo "$1"
  echo "--- stdout:"; cat "$out"
  echo "--- stderr:"; cat "$err"
  exit 1
}

"$game" </dev/null >"$out" 2>"$err"
status=$?
[ "$status" -eq 0 ] || fail "expected exit status 0 at the end of input, got $status"
grep -q "^\[Kuva: " "$out" || fail "the plain face did not write the opening picture's description"
[ -s "$err" ] && fail "expected nothing on stderr"
grep -q $'\e' "$out" && fail "the plain face wrote an escape sequence"

"$game" --terminal </dev/null >"$out" 2>"$err"
status=$?
[ "$status" -eq 2 ] || fail "expected exit status 2 from --terminal without a terminal, got $status"
if [ "$(wc -l <"$err")" -ne 1 ] || ! grep -q "terminal" "$err"; then
  fail "expected one line about the terminal on stderr"
fi
terminal_said=$(cat "$err")
# Without its pictures the game stops as it always has, and after it one line
# on stderr says where it looked.
alone=$(mktemp -d)
cp "$game" "$alone/kalvenkuru"
(cd "$alone" && ./kalvenkuru </dev/null >"$out" 2>"$err")
status=$?
rm -rf "$alone"
[ "$status" -eq 1 ] || fail "expected exit status 1 without the pictures, got $status"
grep -q "^File not found in vansu.pal" "$out" || fail "the error stop was not written"
if [ "$(wc -l <"$err")" -ne 1 ] || ! grep -q "looked for in: the current folder" "$err"; then
  fail "expected one line on stderr naming the folders searched"
fi

echo "no terminal: the plain face played; --terminal said: $terminal_said; without pictures: $(cat "$err")"
