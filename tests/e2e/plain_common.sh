# Shared by the plain face's end-to-end checks: the game, the answers of the
# walkthrough, a folder to play in, and the checks of a finished game.
game=$(realpath "$1")
source_dir=$2
KK_DIR=$(mktemp -d)
trap 'rm -rf "$KK_DIR"' EXIT
grep -v '^#' "$source_dir/tests/e2e/walkthrough.txt" >"$KK_DIR/answers"
cd "$KK_DIR" || exit 1

kk_fail() {
  echo "FAIL: $1"
  [ -f "$KK_DIR/out" ] && { echo "--- the last lines written:"; tail -20 "$KK_DIR/out"; }
  [ -s "$KK_DIR/err" ] && { echo "--- stderr:"; cat "$KK_DIR/err"; }
  exit 1
}

# Waits up to ten seconds for the output ($KK_DIR/out) to hold this text.
wait_for_output() {
  local i
  for ((i = 0; i < 100; i++)); do
    grep -qF -- "$1" "$KK_DIR/out" && return 0
    sleep 0.1
  done
  kk_fail "the game never wrote: $1"
}

# The winning ending was written, once, with its picture, and nothing else
# than text: no escape sequences, and the hidden maze never shown.
kk_expect_won() {
  local out=$1
  [ "$(grep -c "Kaivat nopeasti taskustasi peilin" "$out")" -eq 1 ] || kk_fail "the winning move is not written once"
  grep -q "heillä on nyt uusi jalkapallo" "$out" || kk_fail "the ending's text is missing"
  grep -q "^\[Kuva: sairaalan piha päivällä" "$out" || kk_fail "the ending picture's description is missing"
  grep -q $'\e' "$out" && kk_fail "an escape sequence was written"
  grep -q "░░░░" "$out" && kk_fail "more of the maze was written than the window around the player"
  return 0
}
