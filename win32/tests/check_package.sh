#!/usr/bin/env bash
# The Windows package: the zip's contents, and the installer run silently under wine, with its
# Start-menu entry and its uninstaller.
#   check_package.sh BUILD_DIR WINE
set -euo pipefail
build=$1 wine=$2
# No menu entries of the desktop outside the prefix for the Start-menu entry.
export WINEDLLOVERRIDES="winemenubuilder.exe=d"
cd "$build"
cpack >/dev/null
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' CMakeCache.txt)
package=lu-$version-win64

python3 - "$package.zip" "$package" <<'PY'
import sys, zipfile
names = sorted(zipfile.ZipFile(sys.argv[1]).namelist())
expected = sorted(f"{sys.argv[2]}/{name}" for name in ["Lu.exe", "lu-console.exe", "README.txt"])
if names != expected:
    sys.exit(f"zip holds {names}, expected {expected}")
PY

[[ -f $package.exe ]] || { echo "no installer $package.exe"; exit 1; }
drive_c=$("$wine" winepath -u 'C:\' 2>/dev/null)
target=lu-package-check
rm -rf "${drive_c:?}/$target"
"$wine" "$PWD/$package.exe" /S "/D=C:\\$target"
for file in Lu.exe lu-console.exe README.txt Uninstall.exe; do
  [[ -f $drive_c/$target/$file ]] || { echo "installed: no $file"; exit 1; }
done
entry=$(find "$drive_c" -path '*Start Menu/Programs/Lu/Lu.lnk' | head -n 1)
[[ -n $entry ]] || { echo "no Start-menu entry Lu"; exit 1; }

# _?= keeps the uninstaller in place and makes it run to the end before returning.
"$wine" "$drive_c/$target/Uninstall.exe" /S "_?=C:\\$target"
[[ ! -e $drive_c/$target/Lu.exe ]] || { echo "uninstalled: Lu.exe is still there"; exit 1; }
[[ ! -e $entry ]] || { echo "uninstalled: the Start-menu entry is still there"; exit 1; }
rm -rf "${drive_c:?}/$target"
echo "package $package: zip, installer, Start-menu entry and uninstaller checked"
