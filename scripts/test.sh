#!/usr/bin/env bash
# Sets up what is missing, checks the formatting, builds, and runs every test: first under
# AddressSanitizer and UndefinedBehaviorSanitizer with the fuzzers (clang), then the software type,
# the cross builds, and last the normal build (CTest's summary last).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/check-format.sh
jobs=$(nproc)
# Every build of the tests, the cross builds' included, treats a warning as an error.
export CXXFLAGS="${CXXFLAGS:-} -Werror"

cmake -S . -B build-sanitize -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLU_SANITIZE=ON -DLU_BUILD_FUZZERS=ON >/dev/null
cmake --build build-sanitize -j"$jobs"
LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

# The core once more with the software extended type, as on platforms without the x87 format.
cmake -S . -B build-soft -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLU_SOFT_EXTENDED=ON \
  -DLU_BUILD_GUI=OFF >/dev/null
cmake --build build-soft -j"$jobs"
ctest --test-dir build-soft --output-on-failure -j"$jobs"

# The core cross-compiled for Windows, its tests run under wine.
scripts/test-windows.sh
scripts/test-arm64.sh  # the core cross-compiled for 64-bit ARM, tests and whole runs under qemu
scripts/test-web.sh    # the page in headless chromium, the core tests as WebAssembly under node

# BUILD_TESTING given, as scripts/run.sh may have left this tree without tests.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"
