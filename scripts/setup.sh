#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the benchmarks need, where missing.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev libgl-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev liblapack-dev
  clang libclang-rt-dev clang-format-14
  python3 time xvfb xauth openbox wmctrl xdotool xclip x11-utils x11-apps netpbm locales
  appstream desktop-file-utils dpkg-dev binutils valgrind groff-base
  g++-mingw-w64-x86-64-posix wine64 fonts-wine nsis
  g++-aarch64-linux-gnu qemu-user
  emscripten nodejs chromium
)
# npm comes with some builds of nodejs; Debian's own package only where it does not.
command -v npm >/dev/null || packages+=(npm)

as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(sudo)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
fi

# A comma locale, for the tests of the decimal separator, and a Turkish one, whose case rules
# differ for the letter i.
for name in pt_BR tr_TR; do
  if ! locale -a 2>/dev/null | grep -qi "^$name\.utf-\?8$"; then
    "${as_root[@]}" localedef -i "$name" -f UTF-8 "$name.UTF-8"
  fi
done
