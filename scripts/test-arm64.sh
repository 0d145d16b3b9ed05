#!/usr/bin/env bash
# Cross-compiles the core (numtext, solver, shell, lu-console and their tests) for 64-bit ARM Linux
# and runs the tests under qemu-aarch64, among them whole runs compared with the native lu-console
# and the fidelity campaign's runs with the native x87 build's.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build-arm64-native -DCMAKE_BUILD_TYPE=Release -DLU_BUILD_GUI=OFF >/dev/null
cmake --build build-arm64-native -j"$(nproc)" --target lu-console fidelity_runs_x87
cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
  -DCMAKE_BUILD_TYPE=Release -DLU_BUILD_GUI=OFF \
  -DLU_NATIVE_CONSOLE="$PWD/build-arm64-native/console/lu-console" \
  -DLU_NATIVE_FIDELITY_RUNS="$PWD/build-arm64-native/tests/fidelity/fidelity_runs_x87" >/dev/null
cmake --build build-arm64 -j"$(nproc)"
ctest --test-dir build-arm64 --output-on-failure -j"$(nproc)"
