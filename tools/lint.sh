#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The house rules, checked: every C++ file of the tree formatted as .clang-format says, and the
# programs' sources free of the clang-tidy findings .clang-tidy lists. Both are checked with the
# tools of Debian 12 (LLVM 14), which the committed style and checks were written for; another
# version formats and finds differently, so there the check says so and passes.
#   tools/lint.sh BUILD    (BUILD: a build folder configured with CMAKE_EXPORT_COMPILE_COMMANDS)
set -euo pipefail
build=$1
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

major() { "$1" --version | sed -n 's/.*version \([0-9]*\).*/\1/p' | head -n1; }

if [ "$(major clang-format)" != 14 ]; then
  echo "lint: clang-format $(major clang-format) is not the style's version 14: formatting not checked"
else
  mapfile -t sources < <(git ls-files '*.cpp' '*.h')
  if ! clang-format --dry-run -Werror "${sources[@]}"; then
    echo "lint: files drift from .clang-format; clang-format -i them" >&2
    exit 1
  fi
fi

if [ "$(major clang-tidy)" != 14 ]; then
  echo "lint: clang-tidy $(major clang-tidy) is not the checks' version 14: findings not checked"
  exit 0
fi
if [ ! -f "$build/compile_commands.json" ]; then
  echo "lint: $build has no compile_commands.json (configure with -DCMAKE_EXPORT_COMPILE_COMMANDS=ON)" >&2
  exit 1
fi
# The programs' own code; the tests, benchmarks and fuzz targets are held to the warnings alone.
# clang-tidy counts the warnings it suppressed in Qt's headers on every file; only findings show.
git ls-files 'shared/*.cpp' 'predictor/*.cpp' 'calculator/*.cpp' 'fatpercent/*.cpp' |
  xargs -P"$(nproc)" -n4 clang-tidy -p "$build" --quiet 2> >(grep -v ' warnings\? generated\.$' >&2)
echo "lint: formatted as .clang-format says, no clang-tidy findings"
