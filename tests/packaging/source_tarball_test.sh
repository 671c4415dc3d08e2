#!/usr/bin/env bash
# The release tarball: `--target dist` writes it from the commit checked out,
# and it unpacks to a tree the builds that follow start from.
#
# Usage: source_tarball_test.sh BUILD_DIR TARBALL WORK_DIR
set -u
build=$1
tarball=$2
work=$3
fail() { echo "FAIL: $*"; exit 1; }

rm -f "$tarball"
cmake --build "$build" --target dist >/dev/null || fail "the dist target failed"
[ -s "$tarball" ] || fail "the dist target wrote no $tarball"
rm -rf "$work" && mkdir -p "$work" || fail "no work folder $work"
tar -xzf "$tarball" -C "$work" || fail "the tarball does not unpack"
top=$(basename "$tarball" .tar.gz)
for file in CMakeLists.txt LICENSE THIRD-PARTY-NOTICES LICENSES/OFL-1.1.txt CHANGELOG.md data/vansu.kuv \
            tests/e2e/web/package-lock.json; do
  [ -e "$work/$top/$file" ] || fail "the tarball has no $top/$file"
done
for unwanted in node_modules build-test; do
  tar -tzf "$tarball" | grep -q "/$unwanted/" && fail "the tarball holds a $unwanted folder"
done
echo "$(tar -tzf "$tarball" | wc -l) entries in $(basename "$tarball")"
