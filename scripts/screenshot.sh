#!/usr/bin/env bash
# Remakes docs/screenshot.png: the window after the worked 3 x 3 run, under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset run >/dev/null
cmake --build --preset run -j"$(nproc)"
python3 tests/e2e/operate_window.py build/qt/Lu build/console/lu-console --screenshot docs/screenshot.png \
  worked-3x3
