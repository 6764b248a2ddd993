#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian packages of a build folder with CPack, unpacks each into a scratch folder as
# dpkg would install it, and checks it: the desktop entry, its icons and the AppStream metainfo are
# there and name each other; the declared dependencies hold the libraries and fonts; the installed
# program starts offscreen to its first painted window; on Xvfb its window class is the desktop
# entry's StartupWMClass. The validators run where they are installed.
# Usage: check_packages.sh <build folder> <scratch folder> <first-paint preload library>
set -euo pipefail
build=$1
scratch=$2
probe=$3
icon_sizes=(16 22 24 32 48 64 128 256)

# Package, program file, and the caption of its main window.
programs=(
  "kronvala|kronvala|Beregn mulige løbetider..."
  "tallimo|tallimo|\"Lommeregneren\""
  "gorvane|gorvane|Beregning af fedtprocent"
)

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

rm -rf "$scratch"
mkdir -p "$scratch"
if ! (cd "$build" && cpack -G DEB -B "$scratch/debs" >"$scratch/cpack.log" 2>&1); then
  cat "$scratch/cpack.log"
  echo "FAIL: cpack"
  exit 1
fi

# The value of a key in the [Desktop Entry] group.
desktop_value() {  # file, key
  sed -n "s/^$2=//p" "$1" | head -n 1
}

# The pixel size of a PNG, as "WxH".
png_size() {  # file
  local header
  header=$(od -An -tu1 -j16 -N8 "$1" | tr -s ' ')
  read -r w1 w2 w3 w4 h1 h2 h3 h4 <<<"$header"
  echo "$(((w1 << 24) + (w2 << 16) + (w3 << 8) + w4))x$(((h1 << 24) + (h2 << 16) + (h3 << 8) + h4))"
}

xvfb_pid=
program_pids=()
cleanup() {
  for p in "${program_pids[@]}"; do kill "$p" 2>/dev/null || true; done
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT

# The WM_CLASS of the top-level window with the given caption, read on the X display.
window_class() {  # caption
  local id=
  for _ in $(seq 50); do
    id=$(xwininfo -root -tree 2>/dev/null | grep -F "\"$1\"" | awk '{print $1}' | head -n 1)
    [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] && xprop -id "$id" WM_CLASS
}

display=
if command -v Xvfb >/dev/null && command -v xprop >/dev/null && command -v xwininfo >/dev/null; then
  number=$((200 + RANDOM % 700))
  while [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
  display=:$number
  Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do
    [ -S "/tmp/.X11-unix/X$number" ] && break
    sleep 0.1
  done
fi

for entry in "${programs[@]}"; do
  IFS='|' read -r package program caption <<<"$entry"
  debs=("$scratch"/debs/"${package}"_*.deb)
  if [ ! -f "${debs[0]}" ]; then
    fail "$package: no package built"
    continue
  fi
  deb=${debs[0]}
  root=$scratch/$package
  dpkg-deb -x "$deb" "$root"
  echo "== $(basename "$deb")"

  depends=$(dpkg-deb -f "$deb" Depends)
  for needed in libqt6widgets6 libqt6svg6 fonts-liberation2 fonts-dejavu-core qt6-translations-l10n; do
    grep -q "\b$needed\b" <<<"$depends" || fail "$package: Depends lacks $needed: $depends"
  done

  binary=$root/usr/bin/$program
  [ -x "$binary" ] || fail "$package: no executable usr/bin/$program"

  entries=("$root"/usr/share/applications/*.desktop)
  if [ ${#entries[@]} -ne 1 ] || [ ! -f "${entries[0]}" ]; then
    fail "$package: not exactly one desktop entry"
    continue
  fi
  desktop=${entries[0]}
  id=$(basename "$desktop" .desktop)
  [ "$(desktop_value "$desktop" Exec)" = "$program" ] || fail "$id: Exec is not $program"
  [ "$(desktop_value "$desktop" TryExec)" = "$program" ] || fail "$id: TryExec is not $program"
  [ "$(desktop_value "$desktop" StartupWMClass)" = "$program" ] ||
    fail "$id: StartupWMClass is not $program"
  icon=$(desktop_value "$desktop" Icon)
  [ "$icon" = "$id" ] || fail "$id: Icon is '$icon', not the id"

  hicolor=$root/usr/share/icons/hicolor
  [ -f "$hicolor/scalable/apps/$icon.svg" ] || fail "$id: no scalable icon"
  for size in "${icon_sizes[@]}"; do
    png=$hicolor/${size}x${size}/apps/$icon.png
    if [ ! -f "$png" ]; then
      fail "$id: no ${size} px icon"
    elif [ "$(png_size "$png")" != "${size}x${size}" ]; then
      fail "$id: the ${size} px icon is $(png_size "$png")"
    fi
  done

  metainfo=$root/usr/share/metainfo/$id.metainfo.xml
  if [ ! -f "$metainfo" ]; then
    fail "$id: no metainfo"
  else
    grep -qF "<id>$id</id>" "$metainfo" || fail "$id: metainfo id differs"
    grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
      fail "$id: metainfo does not launch $id.desktop"
    grep -qF "<binary>$program</binary>" "$metainfo" ||
      fail "$id: metainfo does not provide $program"
    if command -v appstreamcli >/dev/null; then
      appstreamcli validate --no-net --no-color "$metainfo" || fail "$id: appstreamcli validate"
    fi
  fi
  if command -v desktop-file-validate >/dev/null; then
    messages=$(desktop-file-validate "$desktop" 2>&1) || true
    [ -z "$messages" ] || fail "$id: desktop-file-validate: $messages"
  fi
  for doc in copyright changelog.gz; do
    [ -f "$root/usr/share/doc/$package/$doc" ] || fail "$package: no usr/share/doc/$package/$doc"
  done

  # Started from the unpacked tree, with the system's Qt, to its first painted window.
  if [ -x "$binary" ]; then
    shown=$(cd "$scratch" && env -u DISPLAY QT_QPA_PLATFORM=offscreen LD_PRELOAD="$probe" \
              timeout 30 "$binary" 2>"$scratch/$package.stderr") || fail "$package: did not start"
    [ "$shown" = "painted: $caption" ] || fail "$package: first paint was '$shown', not '$caption'"
    echo "offscreen: $shown"
  fi

  if [ -n "$xvfb_pid" ] && [ -x "$binary" ]; then
    env -u QT_QPA_PLATFORM DISPLAY="$display" "$binary" >/dev/null 2>&1 &
    program_pids+=($!)
    class=$(DISPLAY=$display window_class "$caption") || true
    [ "$class" = "WM_CLASS(STRING) = \"$program\", \"$program\"" ] ||
      fail "$package: window class '$class', StartupWMClass $program"
    echo "on Xvfb: $class"
    kill "${program_pids[-1]}" 2>/dev/null || true
  fi
done

if [ "$failures" -ne 0 ]; then
  echo "$failures package checks failed"
  exit 1
fi
echo "All package checks passed."
