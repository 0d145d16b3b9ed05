#!/usr/bin/env bash
# Cross-compiles for 64-bit Windows with mingw-w64 (the core, lu-console, the Win32 window
# program Lu.exe and their tests) and runs the tests under wine; Lu.exe is operated end to end
# on Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export WINEDEBUG=-all WINEPREFIX=${WINEPREFIX:-$PWD/build-windows/wineprefix}
cmake --preset windows >/dev/null
cmake --build --preset windows -j"$(nproc)"
/usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1
ctest --preset windows -j"$(nproc)"  # a failed test once more (the preset says why)
