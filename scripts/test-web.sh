#!/usr/bin/env bash
# The web front-end: the core tests compiled to WebAssembly under node, and the page in headless
# chromium, operated from outside, its reports compared with the native lu-console's.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)

cmake --preset native >/dev/null
cmake --build --preset native --target lu-console -j"$jobs"
scripts/web-test-modules.sh

cmake --preset web >/dev/null
cmake --build --preset web -j"$jobs"
ctest --preset web -j"$jobs"
