#!/usr/bin/env bash
# The Win32 window benchmarks under wine on Xvfb, interleaved repetitions (default 15): an order-50
# run through Lu's window against one WM_SETTEXT of the same report, and the same run answered by
# one block pasted into its first prompt against the answers given at once.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export WINEDEBUG=-all WINEPREFIX=${WINEPREFIX:-$PWD/build-windows/wineprefix}
cmake --preset windows-bench >/dev/null
cmake --build --preset windows-bench -j"$(nproc)"
echo "== machine load: $(uptime)"
xvfb-run -a /usr/lib/wine/wine64 build-windows/bench/win32_window_bench.exe "${1:-15}"
# The pasted block shows one real prompt dialog, which wine shows and closes at its usual speed
# only under a window manager.
xvfb-run -a sh -c 'openbox & sleep 1; /usr/lib/wine/wine64 "$0" "$1"' \
  build-windows/bench/win32_block_paste_bench.exe "${1:-15}"
