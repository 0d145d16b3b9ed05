#!/usr/bin/env bash
# The web front-end's benchmarks: the page in headless chromium (a run against the floor, the
# load), and a whole order-50 run of the core compiled to WebAssembly (node) against the native
# build with the software extended type, interleaved, with the same compiler flags.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
repetitions=${1:-15}

scripts/build-web.sh >/dev/null
(cd web/tests && npm ci --no-audit --no-fund --loglevel=error)
echo "== the page (headless chromium)"
node web/bench/page_bench.mjs build-web/web/site "$repetitions"

out=build-web/bench
mkdir -p "$out"
sources=(web/bench/whole_run.cpp numtext/*.cpp solver/*.cpp)
flags=(-std=c++20 -O3 -DNDEBUG -I. -ffp-contract=off -fno-fast-math -fexceptions)
g++ "${flags[@]}" -DLU_SOFT_EXTENDED "${sources[@]}" -o "$out/whole_run_native_soft"
em++ "${flags[@]}" -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0 "${sources[@]}" \
  -o "$out/whole_run.js"

echo "== (b) a whole order-50 run: WebAssembly under node against native with the software type"
native=() wasm=()
for ((i = 0; i < repetitions; ++i)); do
  native+=("$("$out/whole_run_native_soft" 20 | cut -d' ' -f1)")
  wasm+=("$(node "$out/whole_run.js" 20 | cut -d' ' -f1)")
done
node -e '
  const [native, wasm] = process.argv.slice(1).map((list) => list.split(" ").map(Number));
  const stat = (xs) => { const s = [...xs].sort((a, b) => a - b);
    return { median: s[Math.floor(s.length / 2)], min: s[0], max: s.at(-1) }; };
  const show = (name, s) => console.log(`    ${name} median ${s.median} us (min ${s.min}, max ${s.max})`);
  const n = stat(native), w = stat(wasm);
  show("native soft", n); show("wasm (node)", w);
  console.log(`    ratio of medians wasm / native ${(w.median / n.median).toFixed(2)}`);
' "${native[*]}" "${wasm[*]}"
