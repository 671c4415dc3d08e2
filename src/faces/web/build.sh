#!/usr/bin/env bash
# Builds the web page with emscripten into <build folder>/site, or the
# targets named (the page's tests also build kalvenkuru_web_contract).
#   src/faces/web/build.sh <build folder> [target...]
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
build=${1:?the build folder}
shift
targets=("${@:-kalvenkuru_page}")
# emcc runs on Debian's Node.js modules, also when another Node.js comes first.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
# -O2, not -Os: emscripten's -Os (and -Oz) leave even the library's
# one-line accessors as calls, which the browser then compiles and runs one by
# one as the game starts; -O2 inlines them, in a module of much the same size.
emcmake cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DKALVENKURU_WERROR=ON >/dev/null
ninja -C "$build" "${targets[@]}"
