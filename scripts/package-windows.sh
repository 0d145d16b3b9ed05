#!/usr/bin/env bash
# Cross-builds the Windows programs with mingw-w64 and makes the Windows package in BUILD_DIR
# (build-windows unless given): lu-<version>-win64.zip and, with NSIS, the installer
# lu-<version>-win64.exe.   scripts/package-windows.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-windows}
scripts/setup.sh
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DLU_BUILD_GUI=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"
(cd "$build" && cpack >/dev/null)
ls -l "$build"/lu-*-win64.*
