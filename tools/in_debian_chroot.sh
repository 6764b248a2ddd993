#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command of this checkout on a fresh Debian system of another release, as a new user's
# machine would run it: a minimal system (debootstrap's minbase, so that nothing is taken for
# granted from a fuller image) with a clone of this checkout's HEAD in /root/suite, as root.
#   tools/in_debian_chroot.sh trixie ./run test
# Needs root (debootstrap, mount, chroot). Between runs on one machine it keeps the bare system
# as a tarball and the packages apt downloads, in SUITE_CHROOT_CACHE (/var/cache/suite-chroot);
# each run unpacks a new system and installs into it as a new machine would, from that cache.
set -euo pipefail
release=$1
shift
root=$(cd "$(dirname "$0")/.." && pwd)
cache=${SUITE_CHROOT_CACHE:-/var/cache/suite-chroot}
mirror=http://deb.debian.org/debian

if [ "$(id -u)" -ne 0 ]; then
  echo "in_debian_chroot.sh: needs root (debootstrap, mount and chroot)" >&2
  exit 1
fi
if ! command -v debootstrap >/dev/null; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap
fi

mkdir -p "$cache/archives-$release/partial"
base=$cache/$release-minbase.tar
system=$(mktemp -d "${TMPDIR:-/var/tmp}/suite-$release.XXXXXX")
mounted=()
cleanup() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -R "${mounted[i]}" 2>/dev/null || true; done
  rm -rf --one-file-system "$system"
}
trap cleanup EXIT

if [ ! -f "$base" ]; then
  echo "== $release: a minimal system (debootstrap)"
  debootstrap --variant=minbase "$release" "$system" "$mirror" >/dev/null
  tar --numeric-owner -C "$system" -cf "$base.part" .
  mv "$base.part" "$base"
else
  tar --numeric-owner -C "$system" -xf "$base"
fi
chmod 755 "$system"  # the system's root, which apt's own user must be able to enter

mount_into() {  # path in the system, mount's other arguments...
  local path=$system$1
  shift
  mount "$@" "$path"
  mounted+=("$path")
}
mount_into /proc -t proc proc
mount_into /sys -t sysfs sysfs
mount_into /dev --rbind /dev
mount --make-rslave "$system/dev"
mount_into /var/cache/apt/archives --bind "$cache/archives-$release"
cp /etc/resolv.conf "$system/etc/resolv.conf"
git clone --quiet "$root" "$system/root/suite"

echo "== $release: $* (Debian $(cat "$system/etc/debian_version"))"
chroot "$system" /usr/bin/env -i HOME=/root TERM=dumb LANG=C.UTF-8 \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  bash -c 'cd /root/suite && exec "$@"' bash "$@"
