#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test: first the core under AddressSanitizer and
# UndefinedBehaviorSanitizer with the fuzzers (clang), then the whole program (CTest's summary last).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)

cmake -S . -B build-sanitize -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLU_SANITIZE=ON -DLU_BUILD_FUZZERS=ON -DLU_BUILD_GUI=OFF >/dev/null
cmake --build build-sanitize -j"$jobs"
ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"
