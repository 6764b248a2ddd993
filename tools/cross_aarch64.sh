#!/bin/bash
# SPDX-License-Identifier: MIT
# The suite on 64-bit ARM without ARM hardware: cross-built with Debian's g++-aarch64-linux-gnu
# against the multiarch arm64 Qt, its tests run under qemu-user, and the texts of one large seeded
# run compared byte for byte with the ones the x86-64 build writes.
#   tools/cross_aarch64.sh CROSS_BUILD_DIR HOST_BUILD_DIR
# HOST_BUILD_DIR is a configured native build with tests; its print_texts is built here.
# The arm64 packages come from Debian's own mirrors, which carry every architecture. Ubuntu keeps
# arm64 on another server (ports.ubuntu.com) that its amd64 sources do not name, so adding the
# architecture there would break apt-get update; the check then stops with the reason.
# Every test runs under qemu-user except those that start another program with QProcess, whose
# clone flags Debian 12's qemu-user refuses ("fork failure: Invalid argument"): the text settings
# test (a child per locale) and the X clipboard test that reads the copy with xclip. (The GUI
# monkey's supervisor, the command-line test and the test of Qt's texts, which start programs
# too, are not even made in a cross build: the monkey's passes run directly.) The
# package test stays native too: it checks the packages' files, which no processor changes.
# All of them run in the native builds.
set -Eeuo pipefail
. "$(dirname "$0")/svg_icon_engine.sh"

root=$(cd "$(dirname "$0")/.." && pwd)
cross_dir=$1
host_dir=$2
jobs=$(nproc)
skipped_tests='^tst_text_settings$|^tst_string_grid_x11$|^package_contents$'

step=""
step_started=$SECONDS
begin() {
  finish
  step=$1
  step_started=$SECONDS
  echo "== aarch64: $step"
}
finish() {
  [ -z "$step" ] || echo "== aarch64: $step took $((SECONDS - step_started)) s"
}
trap '[ -z "$step" ] || echo "aarch64 check FAILED: $step" >&2' ERR

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

# Debian's own packages only: the cross compiler, the emulator, and the arm64 builds of what the
# suite links. Multi-Arch packages must match their amd64 versions, so apt may upgrade a few
# host libraries along the way.
install_cross_packages() {
  local packages=(g++-aarch64-linux-gnu qemu-user-static
                  qt6-base-dev:arm64 "$(svg_icon_engine_package :arm64)"
                  libmpfr-dev:arm64 libgmp-dev:arm64)
  if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    "${sudo[@]}" dpkg --add-architecture arm64
  fi
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Whether apt can get arm64 packages: it already has them, or the system is Debian.
arm64_sources_known() {
  dpkg-query -W -f='${Status}' qt6-base-dev:arm64 2>/dev/null | grep -q 'ok installed' && return
  local id=""
  [ -r /etc/os-release ] && id=$(. /etc/os-release && echo "${ID-}")
  [ "$id" = debian ]
}
if ! arm64_sources_known; then
  echo "aarch64 check impossible here: the arm64 packages are not in this system's package" \
       "sources (Debian's mirrors have them)" >&2
  exit 1
fi

begin "install the cross compiler, qemu-user and the arm64 libraries"
install_cross_packages

begin "configure and build for aarch64"
cmake -S "$root" -B "$cross_dir" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/aarch64-linux-gnu.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DSUITE_BENCHMARKS=OFF >/dev/null
cmake --build "$cross_dir" -j"$jobs"

begin "run the tests under qemu-user (skipped: $skipped_tests)"
cross_texts=$cross_dir/tests/cross_arch/texts.txt
rm -f "$cross_texts"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$cross_dir" --output-on-failure -j"$jobs" \
  -E "$skipped_tests"

begin "compare the texts of x86-64 and aarch64"
cmake --build "$host_dir" -j"$jobs" --target print_texts
host_texts=$cross_dir/texts-$(uname -m).txt
"$host_dir/tests/cross_arch/print_texts" "$host_texts"
if ! cmp "$host_texts" "$cross_texts"; then
  diff "$host_texts" "$cross_texts" | head -n 20 >&2 || true
  false
fi
echo "$(wc -l <"$host_texts") lines, the same bytes on $(uname -m) and aarch64"
finish
