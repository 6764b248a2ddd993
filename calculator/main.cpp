// SPDX-License-Identifier: MIT
#include "calculator/tallimo_info.h"
#include "shared/shell/startup.h"

int main(int argc, char** argv) {
  return shell::Run(argc, argv, calculator::TallimoInfo());
}
