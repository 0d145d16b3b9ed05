#!/usr/bin/env bash
# Sets up what is missing, builds the benchmarks (release, and the core once more with the
# software extended type in a tree of its own) and runs each comparison with its two sides in
# interleaved rounds: median ratio and min-max. Run it on a quiet machine; the load is printed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)
gui=${LU_BENCH_GUI:-ON}  # LU_BENCH_GUI=OFF leaves out the window and start-up benchmarks
cmake --preset bench -DLU_BUILD_GUI="$gui" >/dev/null
cmake --build --preset bench -j"$jobs"
cmake --preset bench-soft >/dev/null
cmake --build --preset bench-soft -j"$jobs"
# The software type once more with the processor's fused multiply-add, as on ARM64.
cmake --preset bench-soft-fma >/dev/null
cmake --build --preset bench-soft-fma -j"$jobs"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
bench=build-bench/bench

echo "== machine load: $(uptime)"
echo "== number texts against the standard library (same values, 15 rounds)"
"$bench/number_texts_bench"
echo "== solver against LAPACK, and a whole run against its parts (15 rounds)"
"$bench/solver_bench"
# One part of the solver benchmark, a software type build ($2) against x87, in alternating
# rounds on one processor; the ratio is the figure named $4.
source bench/processors.sh
soft_against_x87() {
  for round in $(seq 15); do
    if ((round % 2)); then
      x87=$("${on_one_processor[@]}" "$bench/solver_bench" "$1" 0.05)
      soft=$("${on_one_processor[@]}" "$2/bench/solver_bench" "$1" 0.05)
    else
      soft=$("${on_one_processor[@]}" "$2/bench/solver_bench" "$1" 0.05)
      x87=$("${on_one_processor[@]}" "$bench/solver_bench" "$1" 0.05)
    fi
    echo "$soft $x87"
  done | python3 -c '
import statistics, sys
pairs = [tuple(map(float, line.split())) for line in sys.stdin]
ratios = sorted(soft / x87 for soft, x87 in pairs)
print("%-16s %s / x87 %5.2fx  (%.2f-%.2f, %d rounds)  %.0f ns / %.0f ns" % (
    sys.argv[1], sys.argv[2], statistics.median(ratios), ratios[0], ratios[-1], len(ratios),
    statistics.median(p[0] for p in pairs), statistics.median(p[1] for p in pairs)))
print("figure: %s %.4g %.4g %.4g x" % (sys.argv[3], statistics.median(ratios), ratios[0],
                                       ratios[-1]))' "$1" "$3" "$4"
}
echo "== the software extended type against the x87 one (15 rounds each)"
soft_against_x87 whole-run build-bench-soft software soft-whole-run
soft_against_x87 factor-and-solve build-bench-soft software soft-factor-solve
soft_against_x87 whole-run build-bench-soft-fma "software, FMA" soft-fma-whole-run
soft_against_x87 factor-and-solve build-bench-soft-fma "software, FMA" soft-fma-factor-solve
echo "== lu-console as a whole process against a plain C program (strtod, dgesv, printf), linked dynamically and statically"
bench/console/compare.sh build-bench
if [[ $gui == ON ]]; then
  echo "== a run through the window against one setPlainText of the same report (15 rounds)"
  "$bench/window_bench"
  echo "== start-up against an empty Qt window (offscreen)"
  "$bench/startup_compare" 31 qt-startup-offscreen "$bench/lu_startup" "$bench/minimal_window"
  echo "== start-up against an empty Qt window (X server)"
  QT_QPA_PLATFORM=xcb xvfb-run -a "$bench/startup_compare" 31 qt-startup-x11 \
    "$bench/lu_startup" "$bench/minimal_window"
fi
