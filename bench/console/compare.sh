#!/usr/bin/env bash
# lu-console against the plain C peer, linked dynamically and statically, whole runs of order 50
# and of order 1: instructions (callgrind, start-up included) and time in interleaved runs.
# Usage: compare.sh BUILD_DIR
set -euo pipefail
build=$1
console=$build/console/lu-console
peers=("$build/bench/console_peer" "$build/bench/console_peer_static")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/solver_bench" answers >"$work/order50"
printf '1\n5\n10\n\n' >"$work/order1"
source "$(dirname "$0")/../processors.sh"

instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" <"$input" 2>&1 >/dev/null |
    sed -n 's/.*Collected : *\([0-9]*\).*/\1/p'
}

for order in 50 1; do
  input=$work/order$order
  ours=$("$console" --decimal-separator . <"$input" | wc -l)
  a=$(instructions "$console" --decimal-separator .)
  echo "order $order: $ours report lines"
  for peer in "${peers[@]}"; do
    theirs=$("$peer" <"$input" | wc -l)
    [[ $ours == "$theirs" ]] || { echo "report lines differ: $ours against $theirs" >&2; exit 1; }
    b=$(instructions "$peer")
    key=console-$(basename "$peer" | sed 's/^console_//; s/_/-/g')-order$order
    echo "  against $(basename "$peer")"
    awk -v a="$a" -v b="$b" -v key="$key" 'BEGIN {
      printf "  instructions    %10d / %10d   ratio %5.2fx\n", a, b, a / b
      printf "figure: %s-instructions %.4g %.4g %.4g x\n", key, a / b, a / b, a / b }'
    "${on_one_processor[@]}" "$build/bench/process_compare" 31 "$input" "$key" \
      "$console" --decimal-separator . -- "$peer"
  done
done
