#!/usr/bin/env bash
# Installs the build into a staging folder, checks its files and their validation, and makes the
# Debian package: check_install.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1 id=$2
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

cmake --install "$build" --prefix "$stage/usr" >/dev/null
for file in bin/Lu bin/lu-console share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
            share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/48x48/apps/$id.png \
            share/man/man1/Lu.1 share/man/man1/lu-console.1; do
  [[ -f $stage/usr/$file ]] || { echo "missing: $file"; exit 1; }
done
desktop-file-validate "$stage/usr/share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic "$stage/usr/share/metainfo/$id.metainfo.xml"
# The window's class (Qt takes it from the program's file name) ties it to the entry.
grep -qx "StartupWMClass=Lu" "$stage/usr/share/applications/$id.desktop"
for page in Lu lu-console; do
  warnings=$(groff -man -ww -z "$stage/usr/share/man/man1/$page.1" 2>&1)
  [[ -z $warnings ]] || { echo "manual page $page: $warnings"; exit 1; }
done

(cd "$stage" && cpack --config "$build/CPackConfig.cmake" -B "$stage/package" >/dev/null)
deb=$(ls "$stage"/package/*.deb)
contents=$(dpkg-deb --contents "$deb")
grep -q "usr/bin/Lu$" <<<"$contents"
grep -q "usr/bin/lu-console$" <<<"$contents"
grep -q "usr/share/man/man1/Lu.1$" <<<"$contents"
grep -q "usr/share/man/man1/lu-console.1$" <<<"$contents"
grep -q "libqt6widgets6" <<<"$(dpkg-deb --field "$deb" Depends)"
echo "installed and packaged: $(basename "$deb")"
