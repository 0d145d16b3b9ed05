#!/usr/bin/env bash
# Builds the release into dist/: the Debian package, the Windows zip and installer, a zip of the
# web page's site, and SHA256SUMS. Each comes from a build of CMakePresets.json's release presets
# in a folder of its own (made when missing, brought up to date when there). The artefacts are
# the same bytes wherever and whenever they are built from the same commit; the time they carry is
# SOURCE_DATE_EPOCH, the commit's date unless it is set (a tree that is not a checkout of its own
# must set it).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
SOURCE_DATE_EPOCH=$(scripts/source-date-epoch.sh .)
export SOURCE_DATE_EPOCH
if [[ -d .git || -f .git ]] && [[ -n $(git status --porcelain --untracked-files=no) ]]; then
  echo "release.sh: the working tree has changes: dist/ is not the release of a commit" >&2
fi
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
for preset in release-linux release-windows release-web; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j"$jobs"
done
scripts/package-release.sh build-release-linux build-release-windows build-release-web dist
ls -l dist
