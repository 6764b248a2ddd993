# SPDX-License-Identifier: MIT
# Sourced by run and the cross build. Qt's SVG icon engine, with which the build renders the
# programs' icons: part of libqt6svg6 up to Debian 12, a package of its own from Debian 13 on.
#   svg_icon_engine_package [":arm64"]
svg_icon_engine_package() {
  local release=""
  [ -r /etc/os-release ] && release=$(. /etc/os-release && echo "${VERSION_ID%%.*}")
  case "$release" in
    '' | *[!0-9]*) echo "qt6-svg-plugins${1-}" ;;  # testing and unstable carry no number
    *) if [ "$release" -le 12 ]; then echo "libqt6svg6${1-}"; else echo "qt6-svg-plugins${1-}"; fi ;;
  esac
}
