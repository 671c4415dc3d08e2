#!/usr/bin/env bash
# The Debian package, from the release tarball: built offline with Debian's
# hardening flags in the games layout, made by cpack -G DEB, passed by
# lintian without errors, and unpacked into a scratch root where the
# installed game plays its plain face to the fifth floor's hub.
#
# Usage: debian_package_test.sh SOURCE_TREE WORK_DIR
set -u
source_tree=$1
work=$2
fail() { echo "FAIL: $*"; exit 1; }
for tool in dpkg-buildflags dpkg-shlibdeps dpkg-deb lintian; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup installs it)"
done
# Without the network where the machine lets us cut it (root, or user namespaces).
offline=()
unshare -rn true 2>/dev/null && offline=(unshare -rn)
unshare -n true 2>/dev/null && offline=(unshare -n)

rm -rf "$work" && mkdir -p "$work"
build="$work/build"
# Debian's flags with every hardening feature, as a package build takes them.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
export CPPFLAGS="$(dpkg-buildflags --get CPPFLAGS)" CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS)"
export LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
CXXFLAGS="$CXXFLAGS $CPPFLAGS" "${offline[@]}" cmake -S "$source_tree" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=None -DKALVENKURU_DEBIAN_LAYOUT=ON -DBUILD_TESTING=OFF -DKALVENKURU_BENCH=OFF \
  -DKALVENKURU_TOOLS=OFF -DKALVENKURU_WEB_TESTS=OFF >"$work/configure.log" 2>&1 ||
  fail "configure failed: $(tail -n 20 "$work/configure.log")"
"${offline[@]}" ninja -C "$build" >"$work/build.log" 2>&1 || fail "build failed: $(tail -n 20 "$work/build.log")"
(cd "$build" && cpack -G DEB >"$work/cpack.log" 2>&1) || fail "cpack failed: $(tail -n 20 "$work/cpack.log")"
deb=$(ls "$build"/packages/kalvenkuru_*.deb 2>/dev/null | head -n1)
[ -n "$deb" ] || fail "cpack wrote no .deb: $(tail -n 20 "$work/cpack.log")"

# Where everything lies.
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/games/kalvenkuru ./usr/share/games/kalvenkuru/vansu.pal ./usr/share/games/kalvenkuru/vansu2.kuv \
            ./usr/share/applications/fi.kalvenkuru.Kalvenkuru.desktop \
            ./usr/share/metainfo/fi.kalvenkuru.Kalvenkuru.metainfo.xml \
            ./usr/share/icons/hicolor/48x48/apps/kalvenkuru.png ./usr/share/man/man6/kalvenkuru.6.gz \
            ./usr/share/doc/kalvenkuru/copyright ./usr/share/doc/kalvenkuru/changelog.gz; do
  grep -qxF "$path" <<<"$contents" || fail "the package has no $path"
done
depends=$(dpkg-deb -f "$deb" Depends)
for library in libchafa libsdl2 libncursesw; do
  grep -qE "$library[^,]* \(>= [0-9]" <<<"$depends" || fail "Depends names no $library with a version floor: $depends"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in section games"

lintian --fail-on error --no-tag-display-limit "$deb" >"$work/lintian.log" 2>&1 ||
  fail "lintian finds errors: $(grep '^E:' "$work/lintian.log" || cat "$work/lintian.log")"

root="$work/root"
dpkg -x "$deb" "$root" || fail "dpkg -x failed"
mkdir -p "$work/home"
story=$(cd "$work/home" && printf '\n\n\n' | HOME="$work/home" XDG_STATE_HOME="$work/home/state" \
        "$root/usr/games/kalvenkuru" --plain 2>&1) || fail "the installed game failed: $story"
grep -q "Kalvenkuru  v. 1.1" <<<"$story" || fail "the installed game never reached the hub: $story"
grep -q "Minne tahdot mennä?" <<<"$story" || fail "the hub asks nothing: $story"
echo "$(basename "$deb"): lintian $(grep -c '^W:' "$work/lintian.log") warnings, no errors; Depends: $depends"
