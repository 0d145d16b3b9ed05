#!/usr/bin/env bash
# Prints the time the release of the source tree TREE carries, in seconds since 1970:
# SOURCE_DATE_EPOCH when set, otherwise the date of the tree's last commit, but only when TREE is
# a git repository (or work tree) of its own. A tree without one, such as a source tarball
# unpacked inside another project's checkout, is refused: that project's commit would date it.
#   scripts/source-date-epoch.sh TREE
set -euo pipefail
tree=$(cd "$1" && pwd -P)
if [[ -n ${SOURCE_DATE_EPOCH:-} ]]; then
  echo "$SOURCE_DATE_EPOCH"
  exit 0
fi
refuse() {
  echo "release.sh: $tree $1, so nothing dates the release; set SOURCE_DATE_EPOCH to its time" \
    "(seconds since 1970, for example the release's commit date: git log -1 --format=%ct)" >&2
  exit 1
}
top=$(git -C "$tree" rev-parse --show-toplevel 2>/dev/null) || refuse "is not a git checkout"
[[ $(cd "$top" && pwd -P) == "$tree" ]] ||
  refuse "is not a git checkout of its own (it lies inside the one at $top)"
git -C "$tree" log -1 --format=%ct 2>/dev/null || refuse "is a git checkout without a commit"
