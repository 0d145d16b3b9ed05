#!/usr/bin/env bash
# Sets up what building and starting the program needs (scripts/setup.sh run), builds the
# window program and lu-console, and starts the program; with --build-only, does not start it;
# with --configure-only, configures the tree and builds nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
case ${1:-} in
"" | --build-only | --configure-only) ;;
*)
  echo "usage: scripts/run.sh [--build-only | --configure-only]" >&2
  exit 2
  ;;
esac
scripts/setup.sh run
# The tests' configure needs GoogleTest, which only the full set brings: with the light set
# alone, the build has no tests. With everything there, the tree stays as scripts/test.sh has it.
testing=OFF
if scripts/setup.sh --check; then testing=ON; fi
cmake --preset run -DBUILD_TESTING="$testing" >/dev/null
[[ ${1:-} != --configure-only ]] || exit 0
cmake --build --preset run -j"$(nproc)"
[[ ${1:-} == --build-only ]] || exec build/qt/Lu
