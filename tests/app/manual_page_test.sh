#!/usr/bin/env bash
# cmake --install puts the manual page in section 6, man renders it, and it
# names every option --help names.
set -u
build=$1
game=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $1"; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
page="$prefix/share/man/man6/kalvenkuru.6"
[ -f "$page" ] || fail "no manual page at share/man/man6/kalvenkuru.6"
shown=$(MANWIDTH=80 MANPAGER=cat man -l "$page" 2>&1) || fail "man -l could not render the page: $shown"
grep -q "KALVENKURU(6)" <<<"$shown" || fail "the page has no KALVENKURU(6) header"
for section in NAME SYNOPSIS OPTIONS FACES FILES "EXIT STATUS" "KEYS IN THE PLAIN FACE"; do
  grep -q "^$section" <<<"$shown" || fail "the page has no $section section"
done
help=$("$game" --help) || fail "--help failed"
count=0
while read -r option; do
  grep -qF -- "$option" <<<"$shown" || fail "the page does not name $option"
  count=$((count + 1))
done < <(grep -oE '^  (-[A-Za-z], )?--[a-z-]+' <<<"$help" | sed 's/^  //')
[ "$count" -ge 4 ] || fail "found only $count options in --help"
echo "manual page installed and rendered; it names all $count options of --help"
