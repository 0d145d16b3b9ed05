#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what the committed .clang-format makes of it.
# Pinned to clang-format 14, so that every machine formats alike.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if ! clang-format-14 --dry-run -Werror "${files[@]}"; then
  echo "Unformatted files above; run: clang-format-14 -i \$(git ls-files '*.cpp' '*.h')" >&2
  exit 1
fi
