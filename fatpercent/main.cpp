// SPDX-License-Identifier: MIT
#include "fatpercent/gorvane_info.h"
#include "shared/shell/startup.h"

// The program info is built before Run starts, and Run's result becomes the exit code.
int main(int argc, char** argv) {
  return shell::Run(argc, argv, fatpercent::GorvaneInfo());
}
