#!/usr/bin/env bash
# Cross-compiles for 64-bit Windows with mingw-w64 (the core, lu-console, the Win32 window
# program Lu.exe and their tests) and runs the tests under wine; Lu.exe is operated end to end
# on Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export WINEDEBUG=-all WINEPREFIX=${WINEPREFIX:-$PWD/build-windows/wineprefix}
cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DLU_BUILD_GUI=OFF >/dev/null
cmake --build build-windows -j"$(nproc)"
/usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1
# A wine process now and then finds its connection to the wine server reset, when it connects
# just as a server with no clients left ends; a test that fails is run once more, so that only
# one that fails twice fails the run.
ctest --test-dir build-windows --output-on-failure -j"$(nproc)" --repeat until-pass:2
