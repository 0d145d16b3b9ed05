#!/usr/bin/env bash
# Builds the web page with Debian's emscripten into build-web/web/site, a folder of static files.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# Debian's emscripten finds its JavaScript modules (acorn and others) only through NODE_PATH.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
cmake --build build-web --target lu-site -j"$(nproc)"
echo "The page: build-web/web/site"
