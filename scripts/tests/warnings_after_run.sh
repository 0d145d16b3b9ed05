#!/usr/bin/env bash
# A tree first configured by the run command (scripts/run.sh, which does not make warnings errors)
# still treats a warning as an error once the test command's preset configures it: in a copy of
# the sources, the tree as run.sh --configure-only leaves it, then a warning planted in numtext,
# then the native preset's configure and a build of numtext alone (the check needs no more),
# which must fail on that warning.
#   warnings_after_run.sh SOURCE_DIR
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bash "$(dirname "$0")/copy_sources.sh" "$1" "$work/lu"
cd "$work/lu"
scripts/run.sh --configure-only >"$work/run.log" 2>&1 || { cat "$work/run.log"; exit 1; }

printf '\nnamespace {\nint PlantedWarning(int unused) { return 0; }\n}  // namespace\n' \
  >>numtext/int_text.cpp
cmake --preset native >/dev/null
if cmake --build --preset native --target numtext -j"$(nproc)" >"$work/test.log" 2>&1; then
  echo "the tree run.sh configured built a warning without failing"
  exit 1
fi
grep -q 'int_text\.cpp.*error: unused parameter .unused. \[-Werror=unused-parameter\]' \
  "$work/test.log" || { cat "$work/test.log"; echo "the build failed, not on the warning"; exit 1; }
echo "the planted warning failed the build"
