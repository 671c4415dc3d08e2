#!/usr/bin/env bash
# A build from the release tarball with every option off, offline: no window
# face, no SDL2 at all, no tools, benchmarks or web tests. It compiles, its
# own tests pass with the network cut, and the game it builds is what the
# options say: no window face, no SDL2 linked, a desktop entry that opens a
# terminal.
#
# It is made as the build that tests it is made: the same build type, flags
# and compiler launcher (OPTIONS_OFF_TYPE, OPTIONS_OFF_FLAGS, OPTIONS_OFF_LAUNCHER)
# and its folder where that build's folder lies in its checkout
# (OPTIONS_OFF_FOLDER, relative to the source tree), so that a compiler cache
# hands it every object the options leave alone: only what they change is
# compiled again.
#
# Usage: options_off_test.sh SOURCE_TREE WORK_DIR
set -u
source_tree=$1
work=$2
fail() { echo "FAIL: $*"; exit 1; }
offline=()
unshare -rn true 2>/dev/null && offline=(unshare -rn)
unshare -n true 2>/dev/null && offline=(unshare -n)

rm -rf "$work" && mkdir -p "$work"
build="$work/build"
[ -n "${OPTIONS_OFF_FOLDER:-}" ] && build="$source_tree/$OPTIONS_OFF_FOLDER"
rm -rf "$build"
type=${OPTIONS_OFF_TYPE:-Debug}
flags=${OPTIONS_OFF_FLAGS:--O0}
"${offline[@]}" cmake -S "$source_tree" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$type" \
  -DCMAKE_CXX_FLAGS_"${type^^}"="$flags" -DCMAKE_CXX_COMPILER_LAUNCHER="${OPTIONS_OFF_LAUNCHER:-}" \
  -DKALVENKURU_WERROR=ON -DKALVENKURU_SDL2=OFF -DKALVENKURU_WINDOW=OFF -DKALVENKURU_TOOLS=OFF \
  -DKALVENKURU_BENCH=OFF -DKALVENKURU_WEB_TESTS=OFF >"$work/configure.log" 2>&1 ||
  fail "configure failed: $(tail -n 20 "$work/configure.log")"
"${offline[@]}" ninja -C "$build" >"$work/build.log" 2>&1 || fail "build failed: $(tail -n 20 "$work/build.log")"

game="$build/src/app/kalvenkuru"
"$game" --window </dev/null >/dev/null 2>&1 && fail "a build without the window face starts one"
ldd "$game" | grep -qi sdl && fail "a build without SDL2 links it: $(ldd "$game" | grep -i sdl)"
for folder in tools bench; do
  [ -n "$(find "$build/$folder" -type f -executable 2>/dev/null)" ] && fail "a build without $folder built some"
done
grep -qx "Terminal=true" "$build/packaging/fi.kalvenkuru.Kalvenkuru.desktop" ||
  fail "without the window the desktop entry does not open a terminal"

"${offline[@]}" ctest --test-dir "$build" -j 4 --output-on-failure >"$work/ctest.log" 2>&1 ||
  fail "its tests failed: $(grep -E 'FAIL|Failed|\*\*\*' "$work/ctest.log" | head -n 40)"
echo "every option off: $(grep -oE '[0-9]+ tests passed|tests passed, [0-9]+ tests failed out of [0-9]+' "$work/ctest.log" | tail -n1)${offline:+, offline}"
