#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian packages of a build folder with CPack, unpacks each into a scratch folder as
# dpkg would install it, and checks it: the desktop entry, its icons and the AppStream metainfo are
# there and name each other; the declared dependencies hold the libraries and fonts, and Qt's
# Wayland platform is recommended; the installed program starts offscreen to its first painted
# window; on Xvfb its window class is the desktop entry's StartupWMClass. The validators run where
# they are installed.
# Usage: check_packages.sh <build folder> <scratch folder> <first-paint preload library>
#                          <icon sizes, e.g. "16 22 32">
# The programs are the ones the build folder lists (tools/program_list.sh); each installed program
# must paint the window that the build's own program paints.
set -euo pipefail
build=$1
scratch=$2
probe=$3
read -r -a icon_sizes <<<"${4-}"
[ ${#icon_sizes[@]} -gt 0 ] || { echo "check_packages.sh: no icon sizes given" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../tools/program_list.sh"
. "$here/../../tools/preload_path.sh"
mapfile -t names < <(program_names "$build")
[ ${#names[@]} -gt 0 ] || exit 1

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

. "$here/../../tools/virtual_display.sh"

# What a program paints first, offscreen: "painted on offscreen: <caption of its window>".
first_paint() {  # program file, file for its error output
  (cd "$scratch" && env -u DISPLAY QT_QPA_PLATFORM=offscreen LD_PRELOAD="$probe" \
     timeout 120 "$1" 2>"$2")
}

# The id of the top-level window with the given caption on the X display, once it is there.
window_with_caption() {  # caption
  xwininfo -root -tree 2>/dev/null | grep -F "\"$1\"" | awk '{print $1}' | head -n 1 | grep .
}

# The WM_CLASS of the top-level window with the given caption; a loaded machine may take long to
# bring the window up.
window_class() {  # caption
  wait_for 60 "a window captioned $1" window_with_caption "$1" || return 1
  xprop -id "$(window_with_caption "$1")" WM_CLASS
}

link_dir=$(mktemp -d /tmp/check_packages.XXXXXX)
trap 'rm -rf "$link_dir"' EXIT
probe=$(preload_path "$probe" "$link_dir")
on_x=false
if command -v Xvfb >/dev/null && command -v xprop >/dev/null && command -v xwininfo >/dev/null; then
  open_virtual_display 1024x768x24
  on_x=true
fi
trap 'close_virtual_display; rm -rf "$link_dir"' EXIT

for name in "${names[@]}"; do
  # The package and the installed program bear the same name.
  package=$(program_installed_name "$build" "$name")
  program=$package
  expected=$(first_paint "$(program_file "$build" "$name")" "$scratch/$package.build.stderr") ||
    fail "$name: the build's program did not start"
  caption=${expected#painted on offscreen: }
  [ -n "$caption" ] && [ "$caption" != "$expected" ] ||
    fail "$name: the build's program painted '$expected', no window with a caption"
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
  for needed in libqt6widgets6 fonts-liberation2 fonts-dejavu-core qt6-translations-l10n; do
    grep -q "\b$needed\b" <<<"$depends" || fail "$package: Depends lacks $needed: $depends"
  done
  recommends=$(dpkg-deb -f "$deb" Recommends)
  grep -q "\bqt6-wayland\b" <<<"$recommends" ||
    fail "$package: Recommends lacks qt6-wayland: $recommends"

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
    shown=$(first_paint "$binary" "$scratch/$package.stderr") || fail "$package: did not start"
    [ "$shown" = "$expected" ] || fail "$package: first paint was '$shown', not '$caption'"
    echo "offscreen: $shown"
  fi

  if $on_x && [ -x "$binary" ]; then
    "$binary" >/dev/null 2>&1 &
    pids+=($!)
    class=$(window_class "$caption") || true
    [ "$class" = "WM_CLASS(STRING) = \"$program\", \"$program\"" ] ||
      fail "$package: window class '$class', StartupWMClass $program"
    echo "on Xvfb: $class"
    kill "${pids[-1]}" 2>/dev/null || true
  fi
done

if [ "$failures" -ne 0 ]; then
  echo "$failures package checks failed"
  exit 1
fi
echo "All package checks passed."
