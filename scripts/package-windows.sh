#!/usr/bin/env bash
# Cross-builds the Windows programs with mingw-w64 and makes the Windows package:
# build-windows/lu-<version>-win64.zip and, with NSIS, the installer lu-<version>-win64.exe.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DLU_BUILD_GUI=OFF >/dev/null
cmake --build build-windows -j"$(nproc)"
(cd build-windows && cpack >/dev/null)
ls build-windows/lu-*-win64.*
