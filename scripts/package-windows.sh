#!/usr/bin/env bash
# Cross-builds the Windows programs with mingw-w64 and makes the Windows package in BUILD_DIR
# (build-windows unless given): lu-<version>-win64.zip and, with NSIS, the installer
# lu-<version>-win64.exe.   scripts/package-windows.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-windows}
scripts/setup.sh
cmake --preset windows -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)"
(cd "$build" && cpack >/dev/null)
ls -l "$build"/lu-*-win64.*
