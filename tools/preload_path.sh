# SPDX-License-Identifier: MIT
# Sourced by the scripts that preload a library of the build into the programs. The dynamic
# linker splits LD_PRELOAD at blanks and colons, with no way to escape them, so a library whose
# path holds one is preloaded through a link in a folder of the caller's, made under /tmp.
#   preload=$(preload_path "$library" "$folder")
preload_path() {  # library, folder for the link
  local library
  library=$(realpath "$1")
  case $library in
    *[[:space:]:]*)
      ln -sf "$library" "$2/preload.so"
      echo "$2/preload.so"
      ;;
    *) echo "$library" ;;
  esac
}
