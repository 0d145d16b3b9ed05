#!/usr/bin/env bash
# The Windows package: the zip's contents (stripped programs with full version information, the
# read-me and the licence with CR LF line ends), and the installer run silently under wine, with
# its licence page, Start-menu entry, uninstall registration and uninstaller; then its pages,
# walked on a desktop (installer_pages.py, which reads them with WINDOW_TEXTS_EXE).
#   check_package.sh BUILD_DIR WINE WINDOW_TEXTS_EXE
set -euo pipefail
build=$1 wine=$2 window_texts=$3
here=$(cd "$(dirname "$0")" && pwd)
# No menu entries of the desktop outside the prefix for the Start-menu entry.
export WINEDLLOVERRIDES="winemenubuilder.exe=d"
cd "$build"
cpack >/dev/null
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' CMakeCache.txt)
package=lu-$version-win64
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "$*"
  exit 1
}

python3 - "$package.zip" "$package" "$work" <<'PY'
import sys, zipfile
archive = zipfile.ZipFile(sys.argv[1])
names = sorted(archive.namelist())
expected = sorted(f"{sys.argv[2]}/{name}"
                  for name in ["Lu.exe", "lu-console.exe", "README.txt", "LICENSE.txt"])
if names != expected:
    sys.exit(f"zip holds {names}, expected {expected}")
archive.extractall(sys.argv[3])
PY
unzipped=$work/$package

# Stripped: no debug sections, not even those of the statically linked runtime.
for program in Lu.exe lu-console.exe; do
  debug=$(x86_64-w64-mingw32-objdump -h "$unzipped/$program" | awk '$2 ~ /^\.debug/ { print $2 }')
  [[ -z $debug ]] || fail "$program is not stripped: $(tr '\n' ' ' <<<"$debug")"
done

# Texts for Notepad: every line ends in CR LF; the read-me names this version, the licence is MIT.
for text in README.txt LICENSE.txt; do
  python3 - "$unzipped/$text" <<'PY' || fail "$text: not every line ends in CR LF"
import sys
data = open(sys.argv[1], "rb").read()
sys.exit(not data.endswith(b"\r\n") or data.count(b"\n") != data.count(b"\r\n")
         or data.count(b"\r") != data.count(b"\r\n"))
PY
done
grep -q "^Lu $version - " "$unzipped/README.txt" || fail "README.txt: no version $version"
grep -q "^MIT License" "$unzipped/LICENSE.txt" || fail "LICENSE.txt: not the MIT licence"
grep -q "Copyright (c) 2026 the Lu authors" "$unzipped/LICENSE.txt" || fail "LICENSE.txt: no copyright"

# version_fields FILE: the version resource's fields, as "Name=value" lines.
version_fields() {
  x86_64-w64-mingw32-windres -i "$1" -O rc |
    sed -n 's/^ *FILEVERSION \(.*\)$/FILEVERSION=\1/p;
            s/^ *PRODUCTVERSION \(.*\)$/PRODUCTVERSION=\1/p;
            s/^ *VALUE "\([A-Za-z]*\)", "\(.*\)"$/\1=\2/p' |
    sed 's/\\0$//'
}
# expect_field FIELDS NAME VALUE
expect_field() {
  grep -qxF "$2=$3" <<<"$1" || fail "$program: version field $2 is not '$3': $(grep "^$2=" <<<"$1")"
}
numeric="${version//./, }, 0"
for program in Lu.exe lu-console.exe; do
  fields=$(version_fields "$unzipped/$program")
  expect_field "$fields" FILEVERSION "$numeric"
  expect_field "$fields" PRODUCTVERSION "$numeric"
  expect_field "$fields" CompanyName "the Lu authors"
  expect_field "$fields" LegalCopyright "Copyright (c) 2026 the Lu authors, MIT licence"
  expect_field "$fields" ProductName Lu
  expect_field "$fields" FileVersion "$version"
  expect_field "$fields" ProductVersion "$version"
  expect_field "$fields" OriginalFilename "$program"
  expect_field "$fields" InternalName "${program%.exe}"
  grep -q "^FileDescription=${program%.exe} - ." <<<"$fields" || fail "$program: no FileDescription"
done

[[ -f $package.exe ]] || fail "no installer $package.exe"
program=$package.exe
fields=$(version_fields "$package.exe")
expect_field "$fields" ProductName Lu
expect_field "$fields" ProductVersion "$version"
expect_field "$fields" CompanyName "the Lu authors"
# The licence page shows the package's LICENSE.txt.
grep -q "MUI_PAGE_LICENSE \"$PWD/win32/LICENSE.txt\"" _CPack_Packages/win64/NSIS/project.nsi ||
  fail "the installer has no licence page with LICENSE.txt"

drive_c=$("$wine" winepath -u 'C:\' 2>/dev/null)
target=lu-package-check
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Lu'
rm -rf "${drive_c:?}/$target" "$drive_c/Program Files/Lu" "$drive_c/LuElsewhere" "$drive_c/LuStale"
# A run that failed half way leaves its key: the installer would take it for an older Lu.
"$wine" reg delete "$key" /f >/dev/null 2>&1 || true
"$wine" "$PWD/$package.exe" /S "/D=C:\\$target"
for file in Lu.exe lu-console.exe README.txt LICENSE.txt Uninstall.exe; do
  [[ -f $drive_c/$target/$file ]] || fail "installed: no $file"
done
entry=$(find "$drive_c" -path '*Start Menu/Programs/Lu/Lu.lnk' | head -n 1)
[[ -n $entry ]] || fail "no Start-menu entry Lu"

# Registered in Settings > Apps: the uninstall key and its values.
registered=$("$wine" reg query "$key" 2>/dev/null | tr -d '\r')
value() { sed -n "s/^ *$1 *REG_[A-Z_]* *//p" <<<"$registered"; }
expect_value() {
  [[ $(value "$1") == "$2" ]] || fail "uninstall key: $1 is '$(value "$1")', expected '$2'"
}
expect_value DisplayName Lu
expect_value DisplayVersion "$version"
expect_value Publisher "the Lu authors"
expect_value UninstallString "\"C:\\$target\\Uninstall.exe\""
expect_value QuietUninstallString "\"C:\\$target\\Uninstall.exe\" /S"
expect_value InstallLocation "C:\\$target"
expect_value DisplayIcon "C:\\$target\\Lu.exe"
expect_value NoModify 0x1
expect_value NoRepair 0x1
size=$(value EstimatedSize)
((size > 100)) || fail "uninstall key: EstimatedSize is '$size' KiB"
# Installed again over itself, as a newer version would be: the old one is removed first.
"$wine" "$PWD/$package.exe" /S "/D=C:\\$target" || fail "installing over the installed Lu failed"
[[ -f $drive_c/$target/Lu.exe ]] || fail "installed again: no Lu.exe"
[[ $("$wine" reg query "$key" /v DisplayVersion 2>/dev/null | tr -d '\r') == *"$version"* ]] ||
  fail "installed again: no uninstall key"

# The install folder deleted by hand leaves its uninstall key behind, naming an uninstaller that
# is gone: nothing to uninstall. The next install drops the stale entry and installs (a box
# saying the uninstall failed would wait for a click even under /S, then end the installer).
rm -rf "${drive_c:?}/$target"
timeout 120 "$wine" "$PWD/$package.exe" /S "/D=C:\\$target" ||
  fail "installing after the install folder was deleted failed"
[[ -f $drive_c/$target/Lu.exe && -f $drive_c/$target/Uninstall.exe && -f $entry ]] ||
  fail "installed after the folder was deleted: no Lu.exe, Uninstall.exe or Start-menu entry"
registered=$("$wine" reg query "$key" 2>/dev/null | tr -d '\r')
expect_value UninstallString "\"C:\\$target\\Uninstall.exe\""
expect_value DisplayVersion "$version"

# Into the default folder, then into another: each install first removes the one before, its
# uninstaller and folder included, so that no older uninstaller is left to run later.
default_dir="$drive_c/Program Files/Lu" elsewhere=$drive_c/LuElsewhere stale=$drive_c/LuStale
"$wine" "$PWD/$package.exe" /S || fail "installing into the default folder failed"
[[ -f $default_dir/Lu.exe && ! -e $drive_c/$target ]] ||
  fail "installed into the default folder: the earlier install's folder is still there"
"$wine" "$PWD/$package.exe" /S '/D=C:\LuElsewhere' || fail "installing into C:\\LuElsewhere failed"
[[ ! -e $default_dir ]] || fail "installed elsewhere: the earlier folder is still there"
[[ -f $elsewhere/Lu.exe && -f $elsewhere/Uninstall.exe && -f $entry ]] ||
  fail "installed elsewhere: no Lu.exe, Uninstall.exe or Start-menu entry"
registered=$("$wine" reg query "$key" 2>/dev/null | tr -d '\r')
expect_value InstallLocation 'C:\LuElsewhere'

# An earlier install's uninstaller, had one stayed behind, removes only its own files: the newer
# install keeps its files, its uninstall key and its Start-menu entry.
mkdir -p "$stale"
cp "$elsewhere/Uninstall.exe" "$elsewhere/README.txt" "$stale/"
"$wine" "$stale/Uninstall.exe" /S '_?=C:\LuStale'
[[ ! -e $stale/README.txt ]] || fail "the stale uninstaller did not remove its own files"
[[ -f $elsewhere/Lu.exe && -f $entry ]] ||
  fail "the stale uninstaller removed the newer install's files or Start-menu entry"
registered=$("$wine" reg query "$key" 2>/dev/null | tr -d '\r')
expect_value InstallLocation 'C:\LuElsewhere'
rm -rf "$stale"

# The install's own uninstaller removes everything it put there. _?= keeps the uninstaller in
# place and makes it run to the end before returning.
"$wine" "$elsewhere/Uninstall.exe" /S '_?=C:\LuElsewhere'
[[ ! -e $elsewhere/Lu.exe ]] || fail "uninstalled: Lu.exe is still there"
[[ ! -e $entry && ! -e $(dirname "$entry") ]] || fail "uninstalled: the Start-menu entry is still there"
! "$wine" reg query "$key" >/dev/null 2>&1 || fail "uninstalled: the uninstall key is still there"
! "$wine" reg query 'HKLM\Software\the Lu authors\Lu' >/dev/null 2>&1 ||
  fail "uninstalled: the vendor key is still there"
rm -rf "$elsewhere"
# The installer's wine session ends with this test, so that the tests after it never meet a wine
# server still shutting down.
timeout 60 "$(dirname "$wine")/wineserver" -w || echo "the wine server had not ended after 60 s"
python3 "$here/installer_pages.py" "$wine" "$PWD/$package.exe" "$window_texts"
echo "package $package: zip $(stat -c %s "$package.zip") bytes, installer" \
  "$(stat -c %s "$package.exe") bytes; contents, version information, installer, Start-menu" \
  "entry, uninstall key, uninstaller and pages checked"
