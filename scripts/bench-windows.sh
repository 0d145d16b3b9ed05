#!/usr/bin/env bash
# The Win32 window benchmark under wine on Xvfb: an order-50 run through Lu's window against one
# WM_SETTEXT of the same report, interleaved repetitions (default 15).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export WINEDEBUG=-all WINEPREFIX=${WINEPREFIX:-$PWD/build-windows/wineprefix}
cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DLU_BUILD_GUI=OFF -DLU_BUILD_BENCHMARKS=ON >/dev/null
cmake --build build-windows -j"$(nproc)" --target win32_window_bench
xvfb-run -a /usr/lib/wine/wine64 build-windows/bench/win32_window_bench.exe "${1:-15}"
