# Shared by the plain face's end-to-end checks: the game, the answers of the
# walkthrough, a folder to play in, and a short game in two sittings with its checks.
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

# The walkthrough's answers from the start of one of its parts (named by its
# comment line; empty: the game's start) to the start of another.
kk_walkthrough_part() {
  awk -v from="$1" -v to="$2" '
    /^# / && to != "" && index($0, "# " to) == 1 { ended = 1; exit }
    from == "" || (/^# / && index($0, "# " from) == 1) { playing = 1 }
    playing && !/^#/
    END { exit !(playing && (to == "" || ended)) }' "$source_dir/tests/e2e/walkthrough.txt" ||
    { echo "FAIL: the walkthrough has no part from \"$1\" to \"$2\"" >&2; exit 1; }
}

# A short game in two sittings, each started by `kk_play ANSWERS ARGUMENTS...`
# (which writes the game's text to out, its standard error to err and leaves
# its status in $status): from the start to the elevator, where the input
# ends and the game is kept; then taken up with --continue, down to the
# basement with what was carried, through the tunnel's maze by its letters,
# and to the dragon, which eats the player. The rest of the walkthrough, to
# the winning ending, takes the time travel's minute of pauses: the plain
# face's own tests play all of it in-process, on a virtual clock.
kk_short_game() {
  export XDG_STATE_HOME="$KK_DIR/state"
  local automatic_save="$XDG_STATE_HOME/kalvenkuru/automatic-save" kept
  kept="Peli keskeytyi. Jatka viimeisestä käytävästä: kalvenkuru --plain --continue."
  kk_walkthrough_part "" "Down with the key card" >first
  { echo; kk_walkthrough_part "Down with the key card" "The dragon"; echo 1; } >second

  kk_play first --seed 5
  [ "$status" -eq 0 ] || kk_fail "the first sitting: exit status $status, not 0"
  [ -s err ] && kk_fail "the first sitting wrote to stderr"
  kk_expect_text_only out
  grep -q "^Sujautat taskuusi magneettikortin" out || kk_fail "the key card was never picked up"
  # Each room is written once on entering; a redraw after a pause adds only its prompt.
  [ "$(grep -c "^Siivouskomero on täynnä" out)" -eq 1 ] || kk_fail "the closet was written more than once"
  [ "$(tail -1 out | tr -d '\r')" = "$kept" ] || kk_fail "the first sitting does not end kept: $(tail -1 out)"
  [ "$(stat -c %s "$automatic_save" 2>/dev/null)" = 4100 ] || kk_fail "no automatic save of 4,100 bytes"

  kk_play second --continue --seed 5
  [ "$status" -eq 0 ] || kk_fail "the second sitting: exit status $status, not 0"
  [ -s err ] && kk_fail "the second sitting wrote to stderr"
  kk_expect_text_only out
  grep -q "^Kerros :  5" out || kk_fail "--continue did not come back to the fifth floor's corridor"
  grep -q "^Kellarikerros" out || kk_fail "the carried key card and the code did not take the lift down"
  grep -q "^Tunneli-kompleksi" out || kk_fail "the tunnel's maze was never reached"
  grep -q "Survaiset lohikäärmettä" out || kk_fail "the dragon was never met"
  [ "$(tail -1 out | tr -d '\r')" = "Peli päättyi. ${kept#Peli keskeytyi. }" ] ||
    kk_fail "the second sitting does not end as a game over: $(tail -1 out)"
  return 0
}

# Nothing but text: no escape sequences, and the hidden maze never shown.
kk_expect_text_only() {
  grep -q $'\e' "$1" && kk_fail "an escape sequence was written"
  grep -q "░░░░" "$1" && kk_fail "more of the maze was written than the window around the player"
  return 0
}
