#!/usr/bin/env bash
# Cross-compiles the core (numtext, solver, shell, lu-console and their tests) for 64-bit ARM Linux
# and runs the tests under qemu-aarch64, among them whole runs compared with the native lu-console
# and the fidelity campaign's runs with the native x87 build's.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset arm64-native >/dev/null
cmake --build --preset arm64-native -j"$(nproc)"
cmake --preset arm64 >/dev/null
cmake --build --preset arm64 -j"$(nproc)"
ctest --preset arm64 -j"$(nproc)"
