#!/usr/bin/env bash
# The command line through pipes: the short forms of --help and --version,
# -- ending the options, and a failed write of the help, the version or the
# plain face's text ending with one line on standard error and status 1.
set -u
source "$(dirname "$0")/plain_common.sh"

[ "$("$game" -h)" = "$("$game" --help)" ] || kk_fail "-h does not show the help"
[ "$("$game" -V)" = "$("$game" --version)" ] || kk_fail "-V does not show the version"

"$game" --seed 3 -- </dev/null >out 2>err || kk_fail "-- after the options did not start the game"
grep -q "^\[Kuva: sairaala yöllä" out || kk_fail "-- after the options did not play"
"$game" -- --plain </dev/null >out 2>err
status=$?
[ "$status" = 2 ] && grep -qF "unexpected argument '--plain'" err || kk_fail "-- did not end the options ($status)"

# Each failed write: its status and the one line that says what was lost.
expect_failed_write() {
  local what=$1
  shift
  "$@" <answers >/dev/full 2>err
  local status=$?
  [ "$status" = 1 ] || kk_fail "$*: status $status on a full disk, not 1"
  [ "$(wc -l <err)" = 1 ] && grep -qF "kalvenkuru: could not write the $what: No space left on device" err ||
    kk_fail "$*: not one line on standard error about the $what"
}
expect_failed_write help "$game" --help
expect_failed_write help "$game" -h
expect_failed_write version "$game" --version
expect_failed_write "game's text" "$game" --plain --seed 5
"$game" --help >&- 2>err
[ "$?" = 1 ] && grep -qF "could not write the help" err || kk_fail "--help to a closed output did not fail"
echo "command line: -h, -V and -- work; failed writes of help, version and the game's text end with status 1"
