#!/usr/bin/env bash
# Builds the web page with Debian's emscripten into build-web/web/site, a folder of static files.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset web "$@" >/dev/null
cmake --build --preset site -j"$(nproc)"
echo "The page: build-web/web/site"
