#!/usr/bin/env bash
# Sets up what is missing, checks the formatting, builds, and runs every test: first under
# AddressSanitizer and UndefinedBehaviorSanitizer with the fuzzers (clang), then the software type,
# the cross builds, and last the normal build (CTest's summary last).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/check-format.sh
# The builds are CMakePresets.json's; every one of them with tests, the cross builds' included,
# treats a warning as an error.
jobs=$(nproc)
# A preset's configure, build and tests: PRESET
configure_build_test() {
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j"$jobs"
  ctest --preset "$1" -j"$jobs"
}

configure_build_test sanitize
# The core once more with the software extended type, as on platforms without the x87 format.
configure_build_test soft

# The core cross-compiled for Windows, its tests run under wine.
scripts/test-windows.sh
scripts/test-arm64.sh  # the core cross-compiled for 64-bit ARM, tests and whole runs under qemu
scripts/test-web.sh    # the page in headless chromium, the core tests as WebAssembly under node

# The preset sets BUILD_TESTING, as scripts/run.sh may have left this tree without tests.
configure_build_test native
