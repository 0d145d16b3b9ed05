#!/usr/bin/env bash
# The release comes out the same, byte for byte, when built again elsewhere: the artefacts made
# from the test command's own trees (LINUX_TREE, and the windows and web presets' trees, whose
# package and page the other tests check) against those of scripts/release.sh run in a copy of
# the sources in another folder (one whose name holds a letter outside ASCII), with the clock
# 550 days ahead (so that a date in the artefacts shows), under umask 077, in another locale, with
# another number of jobs, and as the user nobody when run as root (otherwise with another HOME,
# USER and LOGNAME).
# compare_artefacts.py names the first difference in each artefact that differs.
#   reproducible_release.sh SOURCE_DIR LINUX_TREE
set -euo pipefail
source=$(cd "$1" && pwd) linux=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM  # a test timed out still removes its folder
chmod 755 "$work"
SOURCE_DATE_EPOCH=$(bash "$source/scripts/source-date-epoch.sh" "$source")
export SOURCE_DATE_EPOCH

# The first build: the test trees, brought up to date.
binary_dir() {
  python3 - "$source" "$1" <<'PY'
import json, sys
source, name = sys.argv[1:3]
presets = {p["name"]: p for p in json.load(open(f"{source}/CMakePresets.json"))["configurePresets"]}
def binary_dir(name):
    preset = presets[name]
    inherits = preset.get("inherits", [])
    for parent in [inherits] if isinstance(inherits, str) else inherits:
        preset.setdefault("binaryDir", binary_dir(parent))
    return preset.get("binaryDir")
print(binary_dir(name).replace("${sourceDir}", source))
PY
}
windows=$(binary_dir windows) web=$(binary_dir web)
for preset in windows web; do
  (cd "$source" && cmake --build --preset "$preset" -j"$(nproc)" >/dev/null) ||
    { echo "build the $preset preset first: cmake --preset $preset"; exit 1; }
done
bash "$source/scripts/package-release.sh" "$linux" "$windows" "$web" "$work/tested"

# The second: the release script in a copy.
copy=$work/another/pasta/joão/lu
bash "$here/copy_sources.sh" "$source" "$copy"
mkdir -p "$work/home"
user=lu-release as_other=() who="the same user under another name"
if [[ $(id -u) == 0 ]] && id nobody >/dev/null 2>&1; then
  user=nobody as_other=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
  who="the user nobody"
  chown -R nobody "$work/another" "$work/home"
fi
as_other+=(env -u LC_ALL HOME="$work/home" USER=$user LOGNAME=$user LANG=pt_BR.UTF-8)
later=(faketime -f +550d)
echo "second build: $who, umask 077, $(($(nproc) + 1)) jobs, in $copy, on" \
  "$("${later[@]}" date -u +%F), in the locale pt_BR.UTF-8"
start=$(date +%s)
(umask 077 && cd "$copy" && CMAKE_BUILD_PARALLEL_LEVEL=$(($(nproc) + 1)) \
  "${as_other[@]}" "${later[@]}" scripts/release.sh >"$work/release.log" 2>&1) ||
  { tail -n 40 "$work/release.log"; echo "scripts/release.sh failed"; exit 1; }
echo "scripts/release.sh from clean: $(($(date +%s) - start)) s"
ls -l "$copy/dist"
python3 "$here/compare_artefacts.py" "$work/tested" "$copy/dist"
