#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# tools/same_packages.sh against packers whose answer is known, in place of cpack: a package
# whose folders take their mode from the umask, and one whose file takes its time from the time
# zone (as a build that leaves them to the packer's machine would), must be reported as
# different, since the second pack runs under another umask and time zone; a package that is the
# same bytes wherever it is packed must be reported as the same.
# Usage: same_packages_control.sh TOOLS_DIR
set -uo pipefail
tools=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/build-a" "$work/build-b"

# "cpack -G DEB -B OUT": a small .deb in OUT, made as PROBE_PACKER says.
cat >"$work/bin/cpack" <<'PACKER'
#!/usr/bin/env bash
set -euo pipefail
while [ $# -gt 0 ]; do [ "$1" = -B ] && out=$2; shift; done
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/data/usr/share/doc/probe" "$out"
printf 'probe\n' >"$tree/data/usr/share/doc/probe/copyright"
# The umask packer leaves the folders' modes to the umask, the zone packer dates the file by the
# local time; otherwise both are fixed.
if [ "${PROBE_PACKER-}" != umask ]; then
  chmod 755 "$tree/data/usr" "$tree/data/usr/share" "$tree/data/usr/share/doc" \
    "$tree/data/usr/share/doc/probe"
fi
chmod 644 "$tree/data/usr/share/doc/probe/copyright"
if [ "${PROBE_PACKER-}" = zone ]; then
  touch -d '2024-01-01 12:00' "$tree/data/usr/share/doc/probe/copyright"
else
  touch -d @1700000000 "$tree/data/usr/share/doc/probe/copyright"
fi
touch -d @1700000000 "$tree/data/usr" "$tree/data/usr/share" "$tree/data/usr/share/doc" \
  "$tree/data/usr/share/doc/probe"
tar --sort=name --owner=0 --group=0 --numeric-owner -C "$tree/data" -cf "$tree/data.tar" usr
printf 'Package: probe\n' >"$tree/control"
chmod 644 "$tree/control"
tar --owner=0 --group=0 --numeric-owner --mtime=@1700000000 -C "$tree" -cf "$tree/control.tar" control
printf '2.0\n' >"$tree/debian-binary"
(cd "$tree" && ar rcD "$out/probe_1.0_amd64.deb" debian-binary control.tar data.tar)
PACKER
chmod +x "$work/bin/cpack"

check() {  # packer, expected exit code, expected line
  local output status
  output=$(cd "$work" && umask 0022 && TZ=UTC PROBE_PACKER=$1 PATH="$work/bin:$PATH" \
             bash "$tools/same_packages.sh" build-a build-b 2>&1)
  status=$?
  if [ "$status" -ne "$2" ] || ! grep -q "$3" <<<"$output"; then
    echo "FAIL: with the $1 packer same_packages.sh ended with $status (expected $2 and '$3'):"
    echo "$output"
    return 1
  fi
  echo "-- $1 packer: '$3', as expected"
}

failures=0
check umask 1 "FAIL: probe_1.0_amd64.deb differs" || failures=$((failures + 1))
check zone 1 "FAIL: probe_1.0_amd64.deb differs" || failures=$((failures + 1))
check fixed 0 "Both builds give the same packages." || failures=$((failures + 1))
[ "$failures" -eq 0 ]
