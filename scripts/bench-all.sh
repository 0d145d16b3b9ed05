#!/usr/bin/env bash
# Every benchmark in one run (native, the web page, Windows), its output kept in
# build-bench/figures.txt, and the benchmark table of docs/developing.md made from that output.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p build-bench
{
  scripts/bench.sh
  scripts/bench-web.sh
  scripts/bench-windows.sh
} 2>&1 | tee build-bench/figures.txt
python3 scripts/bench-table.py build-bench/figures.txt docs/developing.md
