#!/usr/bin/env bash
# The web front-end: the core tests compiled to WebAssembly under node, and the page in headless
# chromium, operated from outside, its reports compared with the native lu-console's.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target lu-console -j"$jobs"
(cd web/tests && npm ci --no-audit --no-fund --loglevel=error)

emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release \
  -DLU_NATIVE_CONSOLE="$PWD/build/console/lu-console" >/dev/null
cmake --build build-web -j"$jobs"
ctest --test-dir build-web -L web --output-on-failure -j"$jobs"
