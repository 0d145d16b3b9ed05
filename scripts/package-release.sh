#!/usr/bin/env bash
# Makes the release's artefacts from built trees into OUT_DIR (emptied first): the Debian package
# and the Windows zip and installer (CPack), a zip of the web page's site, and SHA256SUMS.
#   scripts/package-release.sh LINUX_TREE WINDOWS_TREE WEB_TREE OUT_DIR
set -euo pipefail
linux=$1 windows=$2 web=$3 out=$4
# The installer's compiler reads its files' paths in the locale's character map, and cannot open
# one whose path holds a letter outside ASCII unless that is UTF-8.
[[ $(locale charmap 2>/dev/null) == UTF-8 ]] || export LC_ALL=C.UTF-8
umask 022  # CPack gives the .deb's own members (its ar archive's) the modes of the umask
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
rm -rf "$out"
mkdir -p "$out"
cpack --config "$linux/CPackConfig.cmake" -B "$stage/linux" >/dev/null
cpack --config "$windows/CPackConfig.cmake" -B "$stage/windows" >/dev/null
cp "$stage"/linux/*.deb "$stage"/windows/*.zip "$stage"/windows/*.exe "$out"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$web/CMakeCache.txt")
python3 "$(dirname "$0")/zip_folder.py" "$out/lu-$version-web.zip" "$web/web/site" \
  "lu-$version-web"
# SHA256SUMS in the same order everywhere: the names in byte order (the C locale only here).
(cd "$out" && export LC_ALL=C && sha256sum -- * >"$stage/SHA256SUMS" && mv "$stage/SHA256SUMS" .)
