# SPDX-License-Identifier: MIT
# Cross build for 64-bit ARM Linux with Debian's cross compiler (g++-aarch64-linux-gnu) against
# the arm64 libraries of a multiarch system (qt6-base-dev:arm64, libmpfr-dev:arm64, ...).
#   cmake -S . -B build/aarch64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
# Tests run through qemu-user, so ctest needs no binfmt registration.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# The arm64 packages live in the host's own /usr, under the multiarch folders; the compiler
# already searches them. Programs (moc, rcc, rsvg-convert) are the host's.
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# Qt's build tools run on the host; Debian installs them arch-independently under /usr/lib/qt6.
set(QT_HOST_PATH /usr CACHE PATH "Where the host's Qt tools are installed")

# ctest and try_run start aarch64 programs through the user-mode emulator. It takes the loader
# and C library from the multiarch /lib (libc6:arm64, which Qt pulls in), not from the cross
# compiler's /usr/aarch64-linux-gnu with -L: that C library can be a different build than the
# one the loader's cache finds next to Qt, and the mix hangs at the first thread.
find_program(SUITE_QEMU_AARCH64 NAMES qemu-aarch64-static qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${SUITE_QEMU_AARCH64})
