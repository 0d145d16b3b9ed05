#!/usr/bin/env bash
# The web front-end's benchmarks: the page in headless chromium (a run against the floor, the
# load), and a whole order-50 run of the core compiled to WebAssembly (node) against the native
# build with the software extended type, interleaved.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
repetitions=${1:-15}

scripts/build-web.sh >/dev/null
scripts/web-test-modules.sh
echo "== machine load: $(uptime)"
echo "== the page (headless chromium)"
node web/bench/page_bench.mjs build-web/web/site "$repetitions"

out=build-web/bench
mkdir -p "$out"
# The WebAssembly side is the page's own builds (emscripten's options in CMakeLists.txt): the one
# with vector instructions, which most browsers run, and the one without (in the site build's
# web/simd folder and in the site build itself); the native one a release build of the same
# sources with the software extended type.
cmake --build build-web --target lu-whole-run-bench -j"$(nproc)" >/dev/null
cmake --build build-web/web/simd --target lu-whole-run-bench -j"$(nproc)" >/dev/null
sources=(web/bench/whole_run.cpp numtext/*.cpp solver/*.cpp)
flags=(-std=c++20 -O3 -DNDEBUG -I. -ffp-contract=off -fno-fast-math -fexceptions)
g++ "${flags[@]}" -DLU_SOFT_EXTENDED "${sources[@]}" -o "$out/whole_run_native_soft"

# A side's steady state, on one processor, and its first run, on two as the engine compiles in
# the background: RUN [ARGS...]
source bench/processors.sh
side() {
  echo "$("${on_one_processor[@]}" "$@" | cut -d' ' -f1)" \
    "$("${on_two_processors[@]}" "$@" 0 1 | cut -d' ' -f2)"
}
echo "== (b) whole order-50 runs, the report counted not kept: WebAssembly under node (the page's"
echo "   options, with vector instructions and without) against native with the software type,"
echo "   interleaved; the steady state on one processor, the first run on two"
for ((i = 0; i < repetitions; ++i)); do
  echo "$(side "$out/whole_run_native_soft")" \
    "$(side node build-web/web/simd/web/lu-whole-run-bench.js)" \
    "$(side node build-web/web/lu-whole-run-bench.js)"
done | python3 -c '
import statistics, sys
rows = [list(map(float, line.split())) for line in sys.stdin]
def show(name, key, ratios, ours, theirs):
    ratios.sort()
    median = statistics.median(ratios)
    print("    %-40s %5.2fx (%.2f-%.2f, %d rounds)  %.0f us / %.0f us" % (name, median,
          ratios[0], ratios[-1], len(ratios), statistics.median(ours), statistics.median(theirs)))
    print("figure: %s %.4g %.4g %.4g x" % (key, median, ratios[0], ratios[-1]))
for name, key, steady, first in [("", "", 2, 3), (" without vectors", "-no-vectors", 4, 5)]:
    show("wasm / native, steady state" + name, "wasm-steady" + key,
         [r[steady] / r[0] for r in rows], [r[steady] for r in rows], [r[0] for r in rows])
    show("wasm / native, first run" + name, "wasm-first-run" + key,
         [r[first] / r[1] for r in rows], [r[first] for r in rows], [r[1] for r in rows])
'
