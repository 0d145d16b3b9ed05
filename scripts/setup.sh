#!/usr/bin/env bash
# Installs the Debian packages that are missing from a set:
#   scripts/setup.sh          everything: the build, every test, the cross builds, the web page
#                             and the benchmarks (what scripts/test.sh and the other scripts use)
#   scripts/setup.sh run      only what building and starting the window program needs
#                             (scripts/run.sh): compiler, CMake, Qt 6 Widgets, GL headers, a font
#   scripts/setup.sh --list [run]    prints the set, one package a line; installs nothing
#   scripts/setup.sh --check [run]   succeeds when every package of the set is installed
set -euo pipefail

# What `cmake -DBUILD_TESTING=OFF` needs for the window program and lu-console, and what the
# program needs to start: qt6-base-dev brings Qt's libraries, its platform plugins and the GL
# headers its CMake files look for; fontconfig finds no font without a font package.
run_packages=(
  cmake g++ make
  qt6-base-dev libgl-dev fonts-dejavu-core
)
# The rest of everything: GoogleTest (which the configure needs when BUILD_TESTING is ON), the
# test tools, the packaging checks, the benchmarks and the cross builds.
more_packages=(
  pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev liblapack-dev
  clang libclang-rt-dev clang-format-14
  qt6-translations-l10n python3 time xvfb xauth openbox wmctrl xdotool xclip x11-utils x11-apps netpbm locales
  orca speech-dispatcher-espeak-ng espeak-ng dbus-daemon at-spi2-core procps
  appstream desktop-file-utils dpkg-dev binutils valgrind groff-base lintian faketime
  g++-mingw-w64-x86-64-posix wine64 fonts-wine nsis
  g++-aarch64-linux-gnu qemu-user
  emscripten nodejs chromium poppler-utils
)

mode=install set=full
case ${1:-} in
--list | --check) mode=${1#--} set=${2:-full} ;;
*) set=${1:-full} ;;
esac
case $set in
run) packages=("${run_packages[@]}") ;;
full)
  packages=("${run_packages[@]}" "${more_packages[@]}")
  # npm comes with some builds of nodejs; Debian's own package only where it does not.
  command -v npm >/dev/null || packages+=(npm)
  ;;
*)
  echo "usage: scripts/setup.sh [--list | --check] [run]" >&2
  exit 2
  ;;
esac

if [[ $mode == list ]]; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
if [[ $mode == check ]]; then
  ((${#missing[@]} == 0))
  exit
fi

as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(sudo)

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
fi

[[ $set == full ]] || exit 0
# A comma locale, for the tests of the decimal separator, and a Turkish one, whose case rules
# differ for the letter i.
for name in pt_BR tr_TR; do
  if ! locale -a 2>/dev/null | grep -qi "^$name\.utf-\?8$"; then
    "${as_root[@]}" localedef -i "$name" -f UTF-8 "$name.UTF-8"
  fi
done
