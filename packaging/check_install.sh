#!/usr/bin/env bash
# Installs the build into a staging folder, checks its files and their validation, makes the
# Debian package and checks it as the Debian Policy asks, with lintian last:
#   check_install.sh BUILD_DIR APP_ID VERSION SOURCE_DIR
set -euo pipefail
build=$1 id=$2 version=$3 source=$4
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
fail() {
  echo "$*"
  exit 1
}

cmake --install "$build" --prefix "$stage/usr" >/dev/null
for file in bin/Lu bin/lu-console share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
  share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/48x48/apps/$id.png \
  share/man/man1/Lu.1.gz share/man/man1/lu-console.1.gz share/doc/lu/copyright \
  share/doc/lu/changelog.gz share/lintian/overrides/lu; do
  [[ -f $stage/usr/$file ]] || fail "missing: $file"
done
# The window's class (Qt takes it from the program's file name) ties it to the entry.
grep -qx "StartupWMClass=Lu" "$stage/usr/share/applications/$id.desktop"

# gzip -9n: no file name (flags 0), no time stamp (0), maximum compression (extra flags 2).
for file in man/man1/Lu.1.gz man/man1/lu-console.1.gz doc/lu/changelog.gz; do
  header=$(od -An -tx1 -N10 "$stage/usr/share/$file" | tr -d ' \n')
  [[ $header == 1f8b0800000000000203 ]] || fail "$file: not compressed with gzip -9n ($header)"
done
for page in Lu lu-console; do
  warnings=$(zcat "$stage/usr/share/man/man1/$page.1.gz" | groff -man -ww -z 2>&1)
  [[ -z $warnings ]] || fail "manual page $page: $warnings"
done
# The changelog is in the Debian format and names this version; the copyright file is in the
# machine-readable format, for this version's licence.
zcat "$stage/usr/share/doc/lu/changelog.gz" >"$stage/changelog"
logged=$(dpkg-parsechangelog -l "$stage/changelog" -S Version)
[[ $logged == "$version" ]] || fail "changelog: latest version $logged, the build's $version"
head -n 1 "$stage/usr/share/doc/lu/copyright" |
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "copyright: not in the machine-readable format"
grep -qx 'License: Expat' "$stage/usr/share/doc/lu/copyright" || fail "copyright: no Expat licence"
grep -q '<project_license>MIT</project_license>' "$stage/usr/share/metainfo/$id.metainfo.xml" ||
  fail "metainfo: the project licence is not MIT"

# The package, made under a loose umask: its modes must not depend on the builder's.
(cd "$stage" && umask 0002 && cpack --config "$build/CPackConfig.cmake" -B "$stage/package" \
  >/dev/null)
deb=$(ls "$stage"/package/*.deb)
contents=$(dpkg-deb --contents "$deb")
for file in bin/Lu bin/lu-console share/man/man1/Lu.1.gz share/man/man1/lu-console.1.gz \
  share/doc/lu/copyright share/doc/lu/changelog.gz; do
  grep -q " \./usr/$file$" <<<"$contents" || fail "package: no /usr/$file"
done
# Owners and modes: root everywhere; directories and programs 0755, every other file 0644.
awk '$2 != "root/root" { print "owner:", $0; bad = 1 }
     /^d/ && $1 != "drwxr-xr-x" { print "mode:", $0; bad = 1 }
     /^-/ && $6 ~ /^\.\/usr\/bin\// && $1 != "-rwxr-xr-x" { print "mode:", $0; bad = 1 }
     /^-/ && $6 !~ /^\.\/usr\/bin\// && $1 != "-rw-r--r--" { print "mode:", $0; bad = 1 }
     /^[^d-]/ { print "not a file or directory:", $0; bad = 1 }
     END { exit bad }' <<<"$contents" || fail "package: wrong owners or modes"
grep -q "libqt6widgets6" <<<"$(dpkg-deb --field "$deb" Depends)" || fail "package: no Qt in Depends"
[[ $(dpkg-deb --field "$deb" Recommends) == qt6-translations-l10n ]] ||
  fail "package: Qt's translations not recommended"
description=$(dpkg-deb --field "$deb" Description)
(($(wc -l <<<"$description") > 5)) || fail "package: no extended description"

# What the package holds, as installed: stripped programs, a valid entry and metainfo.
dpkg-deb -x "$deb" "$stage/root"
for program in Lu lu-console; do
  sections=$(readelf -SW "$stage/root/usr/bin/$program")
  ! grep -qE '\.debug_|\.symtab' <<<"$sections" || fail "package: $program is not stripped"
done
desktop-file-validate "$stage/root/usr/share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic "$stage/root/usr/share/metainfo/$id.metainfo.xml" \
  >/dev/null || fail "metainfo: appstreamcli validate failed"

# lintian, from scripts/setup.sh: any error fails; warnings are shown.
command -v lintian >/dev/null || fail "lintian is not installed (scripts/setup.sh installs it)"
lintian --tag-display-limit 0 "$deb" >"$stage/lintian" 2>&1 || true  # its status: errors
report=$(grep -v '^running with root privileges' "$stage/lintian" || true)
[[ -z $report ]] || echo "$report"
! grep -q '^E:' <<<"$report" || fail "lintian: errors in $(basename "$deb")"
echo "installed and packaged: $(basename "$deb"), $(stat -c %s "$deb") bytes"
