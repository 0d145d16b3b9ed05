#!/usr/bin/env bash
# Sets up what is missing, builds the benchmarks (release) and runs each side by side with its
# reference in one run; the ratios are what count.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DLU_BUILD_BENCHMARKS=ON >/dev/null
cmake --build build-bench -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
bench=build-bench/bench
repeat=(--benchmark_repetitions=5 --benchmark_report_aggregates_only=true)

echo "== number texts against the standard library"
"$bench/number_texts_bench" "${repeat[@]}" | grep median
echo "== solver (order 50) against LAPACK, and a whole run against its parts"
"$bench/solver_bench" "${repeat[@]}" | grep median
echo "== the same with the software extended type (compare WholeRun with the line above)"
"$bench/solver_bench_soft" --benchmark_filter='WholeRun|^FactorAndSolve$' "${repeat[@]}" | grep median
echo "== a run through the window against one setPlainText of the same report"
"$bench/window_bench" "${repeat[@]}" | grep median
echo "== start-up against an empty Qt window (offscreen)"
"$bench/startup_compare" 30 "$bench/lu_startup" "$bench/minimal_window"
echo "== start-up against an empty Qt window (X server)"
QT_QPA_PLATFORM=xcb xvfb-run -a "$bench/startup_compare" 30 "$bench/lu_startup" "$bench/minimal_window"
