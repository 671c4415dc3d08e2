# What the Windows checks share, sourced after `set -u` with the Linux game and
# the source folder as $1 and $2: the Windows program in $WINDOWS_GAME, run by
# Wine in the prefix $WINEPREFIX, a work folder, and the player's folders of
# that Windows user as Linux paths.
linux_game=$(realpath "$1")
source_dir=$2
windows_console="$WINDOWS_GAME/kalvenkuru.com"
windows_desktop="$WINDOWS_GAME/kalvenkuru.exe"
[ -x "$windows_console" ] || { echo "FAIL: no Windows program in $WINDOWS_GAME (scripts/build-windows)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
grep -v '^#' "$source_dir/tests/e2e/walkthrough.txt" >answers

fail() {
    echo "FAIL: $*"
    for file in out err; do [ -s "$work/$file" ] && { echo "--- $file:"; tail -15 "$work/$file"; }; done
    exit 1
}

# A folder of the Windows user's own, as Wine keeps it.
user_folder() { winepath -u "$(wine cmd /c "echo %$1%" | tr -d '\r')" 2>/dev/null; }
saves=$(user_folder APPDATA)/kalvenkuru
automatic_saves=$(user_folder LOCALAPPDATA)/kalvenkuru
[ -n "$saves" ] && [ "$saves" != /kalvenkuru ] || fail "Wine tells no APPDATA folder"
