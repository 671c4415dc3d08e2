#!/usr/bin/env bash
# What cmake --install gives desktops and stores: the desktop entry, the
# icons and the metainfo validate as AppStream checks them (offline), and
# every place that shows the version shows the same one.
#
# Usage: desktop_files_test.sh BUILD_DIR GAME_BINARY APP_ID
set -u
build=$1
game=$2
id=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
for file in "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
            share/icons/hicolor/256x256/apps/kalvenkuru.png share/doc/kalvenkuru/LICENSE \
            share/doc/kalvenkuru/THIRD-PARTY-NOTICES share/doc/kalvenkuru/OFL-1.1.txt; do
  [ -s "$prefix/$file" ] || fail "the install has no $file"
done
report=$(appstreamcli validate-tree --no-net --explain "$prefix" 2>&1) || fail "appstreamcli refuses the install: $report"
grep -qE '^ *[EW]: ' <<<"$report" && fail "appstreamcli warns: $report"

grep -qx "Exec=kalvenkuru --[a-z]* --user-save-folder" "$prefix/share/applications/$id.desktop" ||
  fail "the desktop entry does not keep its saves in the player's data folder"

# Each screenshot the metainfo names is one the build gathered, of the size it says.
while read -r width height name; do
  shot="$build/packaging/screenshots/$name"
  [ -s "$shot" ] || fail "the metainfo names a screenshot $name the build did not gather"
  file "$shot" | grep -q "$width x $height" || fail "$name is not $width x $height: $(file "$shot")"
done < <(sed -n 's|.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">.*/screenshots/\([^<]*\)</image>.*|\1 \2 \3|p' \
         "$prefix/share/metainfo/$id.metainfo.xml")

version=$("$game" --version) || fail "--version failed"
newest=$(grep -o '<release version="[^"]*"' "$prefix/share/metainfo/$id.metainfo.xml" | head -n1 | cut -d'"' -f2)
[ "$version" = "kalvenkuru $newest" ] || fail "--version says '$version', the metainfo's newest release is $newest"
grep -q "^\.TH KALVENKURU 6 .*\"kalvenkuru $newest\"" "$prefix/share/man/man6/kalvenkuru.6" ||
  fail "the manual page does not name version $newest"
echo "the install validates for desktops and stores; version $newest everywhere"
