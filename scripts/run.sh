#!/usr/bin/env bash
# Sets up what building and starting the program needs (scripts/setup.sh run), builds the
# window program and lu-console, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh run
# The tests' configure needs GoogleTest, which only the full set brings: with the light set
# alone, the build has no tests. With everything there, the tree stays as scripts/test.sh has it.
testing=OFF
if scripts/setup.sh --check; then testing=ON; fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING="$testing" >/dev/null
cmake --build build --target lu lu-console -j"$(nproc)"
exec build/qt/Lu
